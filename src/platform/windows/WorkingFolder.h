#pragma once

// The working directory on Windows: the game's media and example positions lie
// beside its executable, wherever it was unpacked, and it is started from
// anywhere (a shortcut, the Explorer, a console in another folder).

#include <string>

namespace qw {

// Makes the executable's folder the working directory. Returns "" or the
// reason it failed.
std::string EnterExecutableFolder();

// The working directory as UTF-8 with backslashes; "." when Windows cannot tell.
std::string CurrentFolder();

}  // namespace qw
