#pragma once

// The X11 side of an SDL window, looked up here alone for everything that
// talks to the X server beside SDL: zenity's --attach, the wait on the
// connection, the desktop's resources. Kept apart because the X11 headers
// define macros (None, Status, ...) that clash with the game's names.

#include <cstdint>

struct SDL_Window;
struct _XDisplay;  // Xlib's Display

namespace qw {

struct X11Window {
  _XDisplay* display = nullptr;  // SDL's connection to the X server
  std::uint64_t id = 0;          // the window's X11 id
};

// Both empty when the window is not an X11 window (Wayland, no window yet).
X11Window X11WindowOf(SDL_Window* window);

}  // namespace qw
