// The wait in the browser. The page's events (the pointer, a press, a key)
// only arrive while the game gives the browser its turn, so the wait hands
// it over (under ASYNCIFY the wasm stack is put aside meanwhile) until one of
// them has come, or the time is up.

#include "platform/os/EventWait.h"

#include <SDL.h>
#include <emscripten.h>

namespace qw {

namespace {

// The JavaScript below is no C++ to clang-format, which would split "=>" and "!==".
// clang-format off
// SDL's own listeners on the canvas and the page put each event into SDL's
// queue; these listeners, which run beside them, only end the wait. The
// promise is kept after SDL's listener has run (the timeout of 0), so that
// the event is in SDL's queue when the game looks.
EM_ASYNC_JS(void, WaitForPageEvent, (int milliseconds), {
  await new Promise((resolve) => {
    const kinds = ["mousedown", "mouseup", "mousemove", "keydown", "keyup", "resize", "visibilitychange"];
    let timer = 0;
    const done = () => {
      clearTimeout(timer);
      for (const kind of kinds) window.removeEventListener(kind, wake, true);
      resolve();
    };
    const wake = () => setTimeout(done, 0);
    for (const kind of kinds) window.addEventListener(kind, wake, true);
    timer = setTimeout(done, milliseconds);
  });
});
// clang-format on

}  // namespace

void WaitForEvents(SDL_Window*, int milliseconds) {
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
  WaitForPageEvent(milliseconds > 0 ? milliseconds : 0);
}

}  // namespace qw
