// The wait on Windows: SDL's own. It wakes itself with a message posted to
// the window, which is simply dropped once the window is gone.

#include "platform/os/EventWait.h"

#include <SDL.h>

namespace qw {

void WaitForEvents(SDL_Window*, int milliseconds) {
  SDL_WaitEventTimeout(nullptr, milliseconds);
}

void Sleep(int milliseconds) {
  if (milliseconds > 0) SDL_Delay(static_cast<Uint32>(milliseconds));
}

}  // namespace qw
