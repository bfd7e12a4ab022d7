#pragma once

// How much the desktop enlarges what it shows, as each system tells it: the
// factor that WindowScale.h turns into the window's whole-number scale.

struct SDL_Window;

namespace qw {

struct DisplayScale {
  // 1 on an unscaled desktop, 2 on one that shows everything twice as large.
  double factor = 1.0;
  // What the window system draws around the window's client area (title bar
  // and borders, both sides together), in pixels, at this desktop's scale.
  int frameWidth = 0, frameHeight = 0;
};

// For `window`, made but not yet shown: the desktop it will open on.
DisplayScale DisplayScaleOf(SDL_Window* window);

}  // namespace qw
