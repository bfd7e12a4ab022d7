#pragma once

// Running another program as a child process and waiting for it while the
// game goes on: start it with its arguments and environment, read what it
// writes, see how it ended. Nothing here knows which program it runs or what
// its answers mean (zenity's are read in Zenity.h). POSIX only: it spawns
// and reaps the child.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace qw {

struct ProgramResult {
  bool started = false;  // false: the program could not be run at all (not installed)
  int status = -1;       // exit status; -1 when it was ended by a signal
  std::string output;    // what it wrote to standard output
  bool tooLong = false;  // it wrote more than the caller takes, and was ended
};

// Runs arguments[0] (looked up in the game's PATH; no shell is involved) with
// `arguments` and `environment` ("NAME=value" entries), and waits for it to
// end, calling `whileWaiting` about every 50 ms meanwhile so the caller can
// keep its window alive. What it writes to standard output is taken up to
// `longestOutput` bytes; a program that writes more is ended, with tooLong
// set and at most one byte more kept, so that it cannot fill the game's
// memory. Its standard error goes to /dev/null.
//
// The child starts with default signal handling, nothing blocked, and only
// standard input, output and error open. If `whileWaiting` throws, the child
// is ended and reaped before the exception goes on. The wait does not depend
// on the signal handling the game was started with: an ignored SIGCHLD
// (which would reap the child unseen) is made the default while the child
// runs. A signal that would end the game (SIGTERM, SIGINT, SIGHUP, unless
// ignored) ends the child first, then the game, as it would have without a
// child.
ProgramResult RunProgram(const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment, std::size_t longestOutput,
                         const std::function<void()>& whileWaiting);

// The game's own environment, as "NAME=value" entries, as it is now.
std::vector<std::string> CurrentEnvironment();

}  // namespace qw
