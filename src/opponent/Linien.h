#pragma once

// Internal to the opponent: a quick look for four in a row through one cell.

#include "board/Spielbrett.h"

namespace qw {

// Whether the piece at (spalte, zeile) lies in a line of four or more of its
// own colour, in any of the four directions.
//
// On a board that held no line before one or two cells were set, every line
// on it runs through one of those cells. The opponent uses this to answer what
// Spielausgang would say about such a board without scanning all 69 windows;
// where lines of both colours could meet, it still asks Spielausgang, whose
// scan order then decides.
inline bool VierDurch(const Feld& feld, int spalte, int zeile) {
  const Farbe farbe = feld[spalte][zeile];
  constexpr int Richtungen[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
  for (const auto& richtung : Richtungen) {
    int anzahl = 1;
    for (int sinn = -1; sinn <= 1; sinn += 2) {
      const int dc = sinn * richtung[0];
      const int dr = sinn * richtung[1];
      int c = spalte + dc;
      int r = zeile + dr;
      while (c >= 0 && c < Spaltenzahl && r >= 0 && r < Zeilenzahl && feld[c][r] == farbe) {
        ++anzahl;
        c += dc;
        r += dr;
      }
    }
    if (anzahl >= 4) return true;
  }
  return false;
}

}  // namespace qw
