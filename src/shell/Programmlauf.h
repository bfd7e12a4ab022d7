#pragma once

#include <functional>

#include "platform/Platform.h"

namespace qw {

// Runs the game and turns its two ways of ending early into an exit status:
// Programmende carries its own status; a Laufzeitfehler (a broken
// precondition inside the program) writes its message to standard error,
// exactly as given, and gives -1.
int Programmlauf(Platform& platform, const std::function<int()>& lauf);

}  // namespace qw
