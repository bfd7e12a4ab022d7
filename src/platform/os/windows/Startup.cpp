// Start-up on Windows.

#include "platform/os/Startup.h"

#include <SDL.h>

namespace qw {

// Windows has no compose table for SDL's video to read: SDL starts as it is.
bool StartVideo() {
  return SDL_Init(SDL_INIT_VIDEO) == 0;
}

// Windows' sound drivers write nothing to standard error: nothing to silence.
void OpenSoundDevice(const std::function<void()>& open) {
  open();
}

}  // namespace qw
