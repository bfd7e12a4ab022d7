// The desktop's scale on X11: GDK_SCALE or the X server's Xft.dpi resource
// (DesktopFactor.h).

#include "platform/os/DisplayScale.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/os/posix/DesktopFactor.h"

namespace qw {

namespace {

// The window manager draws the frame only once the window is shown, too late
// to choose its size: what the usual ones draw at an unscaled desktop, a title
// bar and thin borders, stands in for it, enlarged with the desktop.
constexpr int UsualFrameWidth = 8;
constexpr int UsualFrameHeight = 40;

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
  const int frameScale = std::max(1, static_cast<int>(std::floor(scale.factor + 0.5)));
  scale.frameWidth = UsualFrameWidth * frameScale;
  scale.frameHeight = UsualFrameHeight * frameScale;
  return scale;
}

}  // namespace qw
