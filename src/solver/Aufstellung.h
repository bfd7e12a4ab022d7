#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/Spielbrett.h"
#include "solver/Bitstellung.h"

namespace qw {

// A position the solver can search, or why the input is none. The messages
// are the command-line tool's, in English, without the line they came from.
struct Aufstellung {
  std::optional<Bitstellung> stellung;
  std::string fehler;
  explicit operator bool() const { return stellung.has_value(); }
};

// A move string as players and solvers write games: the columns played from
// the empty board, 1 the leftmost, red first ("4453"; empty for the empty
// board). Refused: any other character, a move into a full column, and a
// game that is won by the end of the string.
Aufstellung AusZugfolge(std::string_view zuege);

// A board with the side to move, as a position file or the tool's position
// line holds it. Refused: a piece above an empty cell, a board with four in a
// row, and counts of pieces that alternate moves cannot give (the side to
// move has as many pieces as the other, or one fewer). A full board is a
// draw, and no refusal.
Aufstellung AusFeld(const Feld& feld, Farbe amZug);

// A whole game as a move string, each column written from `links`, the
// character of the leftmost column: '1' as players write games, '0' as
// selfplay prints them. The game may end with a win or a full board; a move
// after that end is refused, and so is anything AusZugfolge refuses.
struct Partie {
  std::vector<Bitstellung> stellungen;  // the position before each move
  std::vector<Spalte> spalten;          // the column of each move
  Ausgang ausgang = Ausgang::SpielLaeuft;
  std::string fehler;
};
Partie PartieLesen(std::string_view zuege, char links = '1');
// The same from a position that AusFeld takes, with columns from '1'.
Partie PartieLesen(const Feld& feld, Farbe amZug, std::string_view zuege);

}  // namespace qw
