#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board/Spielbrett.h"
#include "positionfile/Stellungsdatei.h"

namespace qw::cli {

// The position line, written and read here only:
//
//   1. Six groups of seven digits, separated by '/': row 5 (the top) first,
//      row 0 (the bottom) last, each group column 0 to 6 from left to right,
//      as a player sees the board.
//   2. A digit is a cell: 0 empty, 1 red, 2 yellow.
//   3. One space, then the side to move: 1 red, 2 yellow.
//   4. Nothing else; a CR at the end (a Windows line end) is ignored.
//
//   0000000/0000000/0000000/0000000/0000000/0001000 2
//
// Returns an empty string and fills `stellung`, or says what is wrong.
std::string ZeileLesen(std::string_view zeile, Stellung& stellung);

// Whether the opponent may be asked to move here: no piece above an empty
// cell and at least one empty cell. An empty string, or what is wrong.
std::string StellungPruefen(const Stellung& stellung);

// The line for a board, without a line end.
std::string ZeileSchreiben(const Feld& feld, Farbe amZug);

}  // namespace qw::cli
