#pragma once

// What a system needs done around the start of SDL's parts, so that the
// window comes up quickly and standard error keeps only the game's messages.

#include <functional>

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

}  // namespace qw
