#pragma once

// Which presses of the mouse and the keyboard the game hears of. Plain code
// without SDL, so that the filters can be tested without a window.

namespace qw {

// Buttons as the window system numbers them (SDL and X11 alike).
inline constexpr int LeftButton = 1;

enum class PressSource { MouseButton, Key };
enum class PressMeaning { Ignored, Click, Key };

// A mouse press is a click only for the left button, and not while a dialog
// or the wait for a key holds the input. A held key repeats; only its first,
// fresh press counts.
constexpr PressMeaning MeaningOf(PressSource source, int button, bool repeat, bool ignoringClicks) {
  if (source == PressSource::MouseButton) {
    return button == LeftButton && !ignoringClicks ? PressMeaning::Click : PressMeaning::Ignored;
  }
  return repeat ? PressMeaning::Ignored : PressMeaning::Key;
}

}  // namespace qw
