#pragma once

// The game's command line. The game takes one position file to start with,
// or nothing; it answers --help and --version without opening a window, and
// refuses anything else before the window system is even asked.

#include <string>
#include <string_view>
#include <vector>

namespace qw {

struct Befehlszeile {
  bool spielen = false;  // open the window and play
  std::string datei;     // with this position file loaded, if one was given
  int status = 0;        // otherwise the exit status,
  std::string ausgabe;   // what goes to standard output
  std::string fehler;    // and what to standard error
};

// `argumente` without the program's name.
Befehlszeile BefehlszeileLesen(const std::vector<std::string_view>& argumente);

}  // namespace qw
