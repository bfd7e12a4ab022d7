// The desktop's scale in the browser: none for the game's window. The page
// itself enlarges the canvas by whole numbers to the browser window and the
// screen's pixel density (page.js), so SDL's window keeps the game's own
// size and the page's scaling is the only one. The page learns that size
// here, from the window just made at it: the game is the one place that
// knows its picture.

#include "platform/os/DisplayScale.h"

#include <SDL.h>
#include <emscripten.h>

namespace qw {

namespace {

// The JavaScript below is no C++ to clang-format, which would split "=>" and "!==".
// clang-format off
EM_JS(void, PlacePicture, (int width, int height), {
  if (Module.qwPage) Module.qwPage.place(width, height);
});
// clang-format on

}  // namespace

DisplayScale DisplayScaleOf(SDL_Window* window) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  PlacePicture(width, height);
  return {};
}

}  // namespace qw
