/*
 * Asks SDL for a window's native handles and passes on only X11 ones.
 */
#include "platform/os/posix/X11Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace qw {

X11Window X11WindowOf(SDL_Window* window) {
  if (!window) return {};
  SDL_SysWMinfo info;
  // SDL reads this version during the query, so it must be set first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, static_cast<std::uint64_t>(info.info.x11.window)};
}

}  // namespace qw
