// The desktop's scale on X11: GDK_SCALE or the X server's Xft.dpi resource
// (DesktopFactor.h).

#include "platform/os/DisplayScale.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdlib>

#include "platform/os/posix/DesktopFactor.h"

namespace qw {

namespace {

// The X server's resources as its connection received them: no round trip.
const char* ResourcesOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return XResourceManagerString(info.info.x11.display);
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
