// Start-up and the frames in the browser.

#include "platform/os/Startup.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace qw {

// The browser always has a screen, and no compose table for SDL to read; SDL
// draws into the page's canvas (#canvas) and takes the keys from the whole
// page, so that a key ends the wait after a result wherever the page has its
// focus.
VideoStart StartVideo() {
  return SDL_Init(SDL_INIT_VIDEO) == 0 ? VideoStart::Started : VideoStart::Failed;
}

namespace {

void RunLater(void* open) {
  const std::unique_ptr<std::function<void()>> later(static_cast<std::function<void()>*>(open));
  (*later)();
}

void Frame(void* frame) {
  const auto& run = *static_cast<const std::function<std::optional<int>()>*>(frame);
  if (const std::optional<int> status = run()) {
    emscripten_cancel_main_loop();
    // The page shows that the game is over (page.js's onExit).
    std::exit(*status);
  }
}

}  // namespace

// The sound device is opened after the first picture (SoundMixer.h), but
// opening it makes the browser's audio (an AudioContext, up to half a second
// in a headless Chromium) before the browser has painted that picture: so
// it is opened in the browser's next frame, once that picture is on the
// screen. The browser's audio writes nothing to standard error. It starts
// suspended until the player first clicks or presses a key (the browsers'
// rule against pages that play sound by themselves); SDL resumes it then.
void OpenSoundDevice(const std::function<void()>& open) {
  emscripten_async_call(RunLater, new std::function<void()>(open), -1);
}

// The first frame comes at once, so that the first picture does not wait
// for the browser's next frame; then the browser calls the game once before
// each frame it paints (requestAnimationFrame). emscripten_set_main_loop_arg
// does not return: it leaves main() without unwinding it, so the game and
// the platform that main() made stay where they are for the frames.
int RunFrames(const std::function<std::optional<int>()>& frame) {
  void* game = const_cast<std::function<std::optional<int>()>*>(&frame);
  Frame(game);
  emscripten_set_main_loop_arg(Frame, game, 0, true);
  return 0;
}

}  // namespace qw
