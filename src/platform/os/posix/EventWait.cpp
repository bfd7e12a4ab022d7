// The wait on X11: a poll on the connection to the X server.
//
// SDL_WaitEventTimeout would do the same, but SDL 2.26 wakes its own wait by
// sending a message to the window over a second connection to the server.
// The server may take that message after the window has been destroyed, at
// the close, and Xlib ends the process for the error. A poll needs no
// message: whatever the server sends on the game's connection ends it.

#include "platform/os/EventWait.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>

#include "platform/os/posix/X11Window.h"

namespace qw {

void WaitForEvents(SDL_Window* window, int milliseconds) {
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
  Display* display = X11WindowOf(window).display;
  if (!display) {
    // Another window system: look again soon, as a game loop would.
    SDL_Delay(static_cast<Uint32>(std::clamp(milliseconds, 0, 10)));
    return;
  }
  // Events that Xlib has read already are no longer on the connection.
  if (XPending(display) > 0) return;
  pollfd connection{.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0};
  poll(&connection, 1, milliseconds);
}

void Sleep(int milliseconds) {
  if (milliseconds > 0) SDL_Delay(static_cast<Uint32>(milliseconds));
}

}  // namespace qw
