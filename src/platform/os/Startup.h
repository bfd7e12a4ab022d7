#pragma once

// What a system needs done around the start of SDL's parts, so that the
// window comes up quickly and standard error keeps only the game's messages.

#include <functional>
#include <optional>

namespace qw {

enum class VideoStart {
  Started,
  NoDisplay,  // there is no window system to show a window on
  Failed,     // SDL cannot start: SDL_GetError says why
};

// Starts SDL's video as this system wants it.
VideoStart StartVideo();

// Runs `open`, which looks for a sound device, as this system wants it.
void OpenSoundDevice(const std::function<void()>& open);

// Calls `frame` once a frame until it gives the exit status: on the desktop
// in a loop, whose frames are paced by the game's presents, and in the
// browser once in each of the browser's frames. Returns that status on the
// desktop; in the browser it never returns and the page ends with it.
int RunFrames(const std::function<std::optional<int>()>& frame);

}  // namespace qw
