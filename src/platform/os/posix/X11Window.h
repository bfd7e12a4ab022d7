#pragma once

// The X11 id of an SDL window, for zenity's --attach. Kept apart because the
// X11 headers define macros (None, Status, ...) that clash with the game's names.

#include <cstdint>

struct SDL_Window;

namespace qw {

// 0 when the window is not an X11 window (Wayland, no window yet).
std::uint64_t X11WindowOf(SDL_Window* window);

}  // namespace qw
