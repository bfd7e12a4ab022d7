#pragma once

namespace qw {

// Thrown to end the program with an exit status (after the full-board message,
// or when a media file is missing). main() catches it, so the platform is shut
// down in order on the way out.
struct Programmende {
  int status;
};

}  // namespace qw
