#pragma once

// The one name of the game's temporary files: a save writes its new contents
// beside the target under this name and renames it over the target.
//
//   .quarzwiesel-<process id>-<count>.tmp
//
// Hidden, and short whatever the target's name is: a target whose name is
// near the file system's limit must not fail for the temporary one's. A
// later save can tell a leftover of the game's own by this name alone.

#include <string>
#include <string_view>

namespace qw {

// The name for the `count`th temporary file of process `process`.
std::string TempFileName(unsigned long process, unsigned count);

// True for a name that TempFileName makes, and nothing else.
bool IsTempFileName(std::string_view name);

}  // namespace qw
