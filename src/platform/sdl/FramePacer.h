#pragma once

// When a presented frame may be shown: at most 60 frames a second.
//
// Each frame is due 1000/60 ms after the previous frame's due time, so the
// rate holds on average even though the process sleeps in whole milliseconds.
// A frame that comes after its due time is shown at once, and the schedule
// starts again from that moment: after a slow frame (a dialog, the opponent
// thinking) the next frames are paced again instead of rushing to catch up.

#include <cstdint>

namespace qw {

class FramePacer {
 public:
  static constexpr std::int64_t PeriodMicros = 1'000'000 / 60;

  // The frame asked for at `nowMicros` is to be shown after waiting this many
  // microseconds (0 = at once). Each call schedules one frame.
  std::int64_t WaitBefore(std::int64_t nowMicros) {
    const std::int64_t due = started_ ? lastDue_ + PeriodMicros : nowMicros;
    started_ = true;
    if (nowMicros >= due) {
      lastDue_ = nowMicros;
      return 0;
    }
    lastDue_ = due;
    return due - nowMicros;
  }

 private:
  bool started_ = false;
  std::int64_t lastDue_ = 0;
};

}  // namespace qw
