#pragma once

#include <cstdint>
#include <string>

#include "board/Spielbrett.h"

namespace qw::cli {

// The board as text, top row first, as a player sees it in the window:
//
//      0 1 2 3 4 5 6
//   5  . . . . . . .
//   ...
//   0  . . . R Y . .
//
// R red, Y yellow, . empty; anything else (never on a valid board) as '?'.
// Every line starts with `einzug` and ends with a line end.
std::string Brettbild(const Feld& feld, const std::string& einzug = "  ");

// "red" or "yellow".
const char* Farbname(Farbe farbe);

}  // namespace qw::cli
