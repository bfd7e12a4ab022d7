#pragma once

// The Windows handle of an SDL window, looked up here alone for the calls
// that need it beside SDL: the dialogs' owner, the monitor's DPI.

#include <windows.h>

struct SDL_Window;

namespace qw {

// nullptr when there is no window yet.
HWND WindowHandleOf(SDL_Window* window);

}  // namespace qw
