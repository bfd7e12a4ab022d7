/*
 * Gets a window's native handle from SDL, or nullptr if there is none.
 */
#include "platform/os/windows/WindowHandle.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace qw {

HWND WindowHandleOf(SDL_Window* window) {
  if (!window) return nullptr;
  SDL_SysWMinfo info;
  // SDL checks this version before it fills in the rest, so it must be set first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS) return nullptr;
  return info.info.win.window;
}

}  // namespace qw
