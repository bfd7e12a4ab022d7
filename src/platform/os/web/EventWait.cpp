// The waits in the browser, which never lets a page sleep: the game's frame
// ends instead, and the browser calls the next one when it paints its next
// frame (Startup.cpp's RunFrames). Events reach SDL's queue in between.

#include "platform/os/EventWait.h"

namespace qw {

void WaitForEvents(SDL_Window*, int) {}

void Sleep(int) {}

}  // namespace qw
