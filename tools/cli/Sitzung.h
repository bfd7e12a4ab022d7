#pragma once

#include "board/Spielbrett.h"
#include "opponent/Gegner.h"

namespace qw::cli {

// The tool's one state, as the game has it at start: an empty board with red
// to move, every opponent table 0 and the random generator at its first
// value. It lives for the whole run, so whatever carries over from one call of
// BesteSpalte to the next in the game carries over here too.
struct Sitzung {
  Sitzung();

  Spielbrett brett;
  Gegner gegner;
};

}  // namespace qw::cli
