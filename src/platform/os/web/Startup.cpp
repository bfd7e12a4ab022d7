// Start-up in the browser.

#include "platform/os/Startup.h"

#include <SDL.h>

namespace qw {

// The browser has no compose table for SDL to read; SDL draws into the
// page's canvas (#canvas) and takes the keys from the whole page, so that a
// key ends the wait after a result wherever the page has its focus.
bool StartVideo() {
  return SDL_Init(SDL_INIT_VIDEO) == 0;
}

// The browser's audio writes nothing to standard error. It starts suspended
// until the player first clicks or presses a key (the browsers' rule against
// pages that play sound by themselves); SDL resumes it then.
void OpenSoundDevice(const std::function<void()>& open) {
  open();
}

}  // namespace qw
