// Start-up on Windows.

#include "platform/os/Startup.h"

#include <SDL.h>

namespace qw {

// Windows always has its desktop, and no compose table for SDL's video to
// read: SDL starts as it is.
VideoStart StartVideo() {
  return SDL_Init(SDL_INIT_VIDEO) == 0 ? VideoStart::Started : VideoStart::Failed;
}

// Windows' sound drivers write nothing to standard error: nothing to silence.
void OpenSoundDevice(const std::function<void()>& open) {
  open();
}

int RunFrames(const std::function<std::optional<int>()>& frame) {
  for (;;) {
    if (const std::optional<int> status = frame()) return *status;
  }
}

}  // namespace qw
