#pragma once

// The game's media and example positions lie beside its executable, wherever
// it was installed or unpacked, and it may be started from anywhere.

#include <string>

namespace qw {

// Makes the executable's folder the working directory; a failure is noted on
// standard error and the game goes on where it was started.
void EnterProgramFolder();

// The working directory, "." when the system cannot tell.
std::string WorkingFolder();

}  // namespace qw
