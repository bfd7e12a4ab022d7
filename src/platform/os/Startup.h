#pragma once

// What a system needs done around the start of SDL's parts, so that the
// window comes up quickly and standard error keeps only the game's messages.

#include <functional>

namespace qw {

// Starts SDL's video as this system wants it; false when SDL cannot start
// (SDL_GetError says why).
bool StartVideo();

// Runs `open`, which looks for a sound device, as this system wants it.
void OpenSoundDevice(const std::function<void()>& open);

}  // namespace qw
