/*
 * Runs MeaningOf over a table of mouse and key presses and checks which of them count as a click,
 * as a key or as nothing.
 */
#include "platform/sdl/Presses.h"

#include <gtest/gtest.h>

namespace qw {
namespace {

TEST(Presses, OnlyAFreshLeftPressOrAFreshKeyCounts) {
  struct Fall {
    const char* was;
    PressSource source;
    int button;
    bool repeat;
    bool ignoringClicks;
    PressMeaning meaning;
  };
  // Only button 1 may give Click; 2, 3 and 4 are ignored even while clicks are accepted. The
  // ignoringClicks flag drops a left press but lets a fresh key through, while repeat alone is
  // enough to drop a key.
  const Fall faelle[] = {
      {"left button", PressSource::MouseButton, 1, false, false, PressMeaning::Click},
      {"middle button", PressSource::MouseButton, 2, false, false, PressMeaning::Ignored},
      {"right button", PressSource::MouseButton, 3, false, false, PressMeaning::Ignored},
      {"side button", PressSource::MouseButton, 4, false, false, PressMeaning::Ignored},
      {"left button during a dialog", PressSource::MouseButton, 1, false, true, PressMeaning::Ignored},
      {"fresh key", PressSource::Key, 0, false, false, PressMeaning::Key},
      {"repeat of a held key", PressSource::Key, 0, true, false, PressMeaning::Ignored},
      {"fresh key while clicks are dropped", PressSource::Key, 0, false, true, PressMeaning::Key},
  };
  for (const Fall& fall : faelle) {
    EXPECT_EQ(MeaningOf(fall.source, fall.button, fall.repeat, fall.ignoringClicks), fall.meaning)
        << fall.was;
  }
}

}  // namespace
}  // namespace qw
