#pragma once

// Where the player's positions live. A build folder and a portable copy carry
// a marker file beside the executable and keep their positions there, exactly
// as shipped. An installed game has no marker: its folder belongs to the
// system (root could write there, a player cannot), so its positions live in
// the player's own data folder. Deciding by the marker and not by a write test
// keeps root's game, and the tests that run as root, on the same path as
// everybody else's.

#include <string>

#include "platform/Platform.h"

namespace qw {

// The marker beside the executable of a build folder or a portable copy.
inline constexpr const char* PortableMarker = "portable.txt";

// `programFolder` is the executable's folder; `xdgDataHome` and `home` are the
// values of XDG_DATA_HOME and HOME, nullptr when unset. An installed game's
// folder is $XDG_DATA_HOME/quarzwiesel/Beispiel-Situationen (a relative
// XDG_DATA_HOME is ignored, as the XDG rules say, and ~/.local/share stands in).
// When it does not exist yet it is made, filled with copies of the shipped
// examples, and only then put in place, so it is filled exactly once, whole:
// later the player's own changes and deletions stand.
PositionFolder FindPositionsFolder(const std::string& programFolder, const char* xdgDataHome,
                                   const char* home);

}  // namespace qw
