// The desktop's scale on X11: GDK_SCALE or the X server's Xft.dpi resource
// (DesktopFactor.h).

#include "platform/os/DisplayScale.h"

#include <X11/Xlib.h>

#include <cstdlib>

#include "platform/os/posix/DesktopFactor.h"
#include "platform/os/posix/X11Window.h"

namespace qw {

namespace {

// The X server's resources as its connection received them: no round trip.
const char* ResourcesOf(SDL_Window* window) {
  Display* display = X11WindowOf(window).display;
  return display ? XResourceManagerString(display) : nullptr;
}

}  // namespace

DisplayScale DisplayScaleOf(SDL_Window* window) {
  DisplayScale scale;
  scale.factor = DesktopFactor(std::getenv("GDK_SCALE"), ResourcesOf(window));
  const PixelSize frame = UsualFrame(scale.factor);
  scale.frameWidth = frame.width;
  scale.frameHeight = frame.height;
  return scale;
}

}  // namespace qw
