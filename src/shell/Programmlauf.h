#pragma once

#include <functional>
#include <optional>

#include "platform/Platform.h"

namespace qw {

// Runs one frame of the game and turns a failure inside it into the end of
// the game: a Laufzeitfehler (a broken precondition inside the program) or
// any other exception writes its message to standard error and gives -1.
// Otherwise gives what the frame gave: the exit status once the game is
// over, nothing while it goes on.
std::optional<int> Programmlauf(Platform& platform, const std::function<std::optional<int>()>& schritt);

}  // namespace qw
