#pragma once

// Sleeping until the window system has something for the game: an idle game
// wakes a few times a second instead of sixty, and a click or a key is taken
// the moment it arrives.

struct SDL_Window;

namespace qw {

// Returns when SDL has an event waiting or one is on its way to it, or after
// `milliseconds` at the latest. Takes no event: the caller's next look at
// SDL's queue does.
void WaitForEvents(SDL_Window* window, int milliseconds);

// Sleeps that long. The browser never lets a page sleep: there the game's
// frame ends instead, and the next comes with the browser's.
void Sleep(int milliseconds);

}  // namespace qw
