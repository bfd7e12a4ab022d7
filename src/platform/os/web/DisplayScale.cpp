// The desktop's scale in the browser: none for the game's window. The page
// itself enlarges the canvas by whole numbers to the browser window and the
// screen's pixel density (page.js), so SDL's window keeps the game's own
// size and the page's scaling is the only one.

#include "platform/os/DisplayScale.h"

namespace qw {

DisplayScale DisplayScaleOf(SDL_Window*) {
  return {};
}

}  // namespace qw
