#pragma once

#include <stdexcept>
#include <string>

namespace qw {

// A broken precondition inside the program, never a user's mistake. Nothing
// in the game catches it: main writes the message to standard error, exactly
// as given and without a line end, and ends the process with status -1.
class Laufzeitfehler : public std::runtime_error {
 public:
  explicit Laufzeitfehler(const std::string& meldung) : std::runtime_error(meldung) {}
};

}  // namespace qw
