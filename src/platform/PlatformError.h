#pragma once

#include <stdexcept>
#include <string>

namespace qw {

// The platform cannot give the game what it needs to run at all: no display,
// no window, nothing to draw into. The message is for the player, in the
// game's language, ends with a line end, and belongs on standard error; there
// is no window to show it in.
class PlatformError : public std::runtime_error {
 public:
  explicit PlatformError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace qw
