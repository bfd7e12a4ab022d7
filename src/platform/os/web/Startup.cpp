// Start-up in the browser.

#include "platform/os/Startup.h"

#include <SDL.h>
#include <emscripten.h>

namespace qw {

// The browser always has a screen, and no compose table for SDL to read; SDL
// draws into the page's canvas (#canvas) and takes the keys from the whole
// page, so that a key ends the wait after a result wherever the page has its
// focus.
VideoStart StartVideo() {
  return SDL_Init(SDL_INIT_VIDEO) == 0 ? VideoStart::Started : VideoStart::Failed;
}

namespace {

// The JavaScript below is no C++ to clang-format, which would split "=>" and "!==".
// clang-format off
// The browser paints the page only in a frame of its own, once the game has
// given it its turn; a picture the game has presented is not on the screen
// before. Resolves after that frame.
EM_ASYNC_JS(void, WaitForPaintedFrame, (), {
  await new Promise((resolve) => {
    // A hidden page paints no frames: the time limit stands in for them.
    const limit = setTimeout(resolve, 200);
    requestAnimationFrame(() => setTimeout(() => {
      clearTimeout(limit);
      resolve();
    }, 0));
  });
});
// clang-format on

}  // namespace

// The sound device is opened after the first picture (SoundMixer.h), but
// opening it makes the browser's audio (an AudioContext, up to half a second
// in a headless Chromium) before the browser has painted that picture: so
// it waits for the painted frame. The browser's audio writes nothing to
// standard error. It starts suspended until the player first clicks or
// presses a key (the browsers' rule against pages that play sound by
// themselves); SDL resumes it then.
void OpenSoundDevice(const std::function<void()>& open) {
  WaitForPaintedFrame();
  open();
}

}  // namespace qw
