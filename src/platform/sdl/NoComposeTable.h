#pragma once

// While SDL starts its video on X11, the input method it opens reads the
// system's compose table: thousands of lines of key sequences for typing
// accented letters, parsed at every start, which took a good part of the
// game's start-up. The game takes no typed text (a key only ever ends a
// wait), so while it lives this gives SDL an empty table. The player's own
// setting is back in place when it goes, before any dialog is started.

#include <optional>
#include <string>

namespace qw {

class NoComposeTable {
 public:
  NoComposeTable();
  ~NoComposeTable();
  NoComposeTable(const NoComposeTable&) = delete;
  NoComposeTable& operator=(const NoComposeTable&) = delete;

 private:
  std::optional<std::string> before_;  // the player's XCOMPOSEFILE, if set
};

}  // namespace qw
