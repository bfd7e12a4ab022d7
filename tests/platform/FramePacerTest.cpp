#include "platform/sdl/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace qw {
namespace {

constexpr std::int64_t P = FramePacer::PeriodMicros;

struct Step {
  std::int64_t now;   // when Present is called
  std::int64_t wait;  // how long it must wait
};

// Each row: a sequence of presents and the waits the pacer asks for.
TEST(FramePacer, SchedulesEachFrameAPeriodAfterThePreviousDueTime) {
  const std::vector<std::vector<Step>> cases = {
      // The first frame is shown at once.
      {{5000, 0}},
      // Frames asked for early wait for their due time: 60 a second.
      {{0, 0}, {0, P}, {P, P}, {2 * P + 100, P - 100}},
      // The due time counts, not the moment the wait ended: no drift.
      {{0, 0}, {P - 1, 1}, {P + 2, P - 2}},
      // A late frame does not wait, and the schedule starts again from it.
      {{0, 0}, {3 * P, 0}, {3 * P + 10, P - 10}},
      // Exactly on time: no wait.
      {{0, 0}, {P, 0}, {2 * P, 0}},
  };
  for (const auto& steps : cases) {
    FramePacer pacer;
    for (const Step& step : steps) {
      EXPECT_EQ(pacer.WaitBefore(step.now), step.wait) << "at " << step.now;
    }
  }
}

TEST(FramePacer, SixtyFramesTakeOneSecond) {
  FramePacer pacer;
  std::int64_t now = 0;
  for (int frame = 0; frame <= 60; ++frame) now += pacer.WaitBefore(now);
  EXPECT_NEAR(now, 1'000'000, 60);
}

}  // namespace
}  // namespace qw
