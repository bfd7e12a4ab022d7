#include "board/Fenster.h"
#include "board/Spielbrett.h"

namespace qw {

// The scan order is part of the rules: the opponent's trial positions can hold
// lines of both colours, and the first line met here decides.
Ausgang Spielbrett::Spielausgang() const {
  constexpr int LetzteStartspalte = Spaltenzahl - Linienlaenge;
  constexpr int LetzteStartzeile = Zeilenzahl - Linienlaenge;
  // 1. Horizontal, column by column, bottom row first.
  for (int c = 0; c <= LetzteStartspalte; ++c) {
    for (int r = 0; r < Zeilenzahl; ++r) {
      if (auto farbe = Linie(spielfeld_, {c, r, 1, 0}); farbe != Farbe::Leer) return SiegVon(farbe);
    }
  }
  // 2. Vertical; a column whose top cell is taken counts as full.
  int volleSpalten = 0;
  for (int c = 0; c < Spaltenzahl; ++c) {
    for (int r = 0; r <= LetzteStartzeile; ++r) {
      if (auto farbe = Linie(spielfeld_, {c, r, 0, 1}); farbe != Farbe::Leer) return SiegVon(farbe);
    }
    if (SpalteVoll(ZuSpalte(c))) ++volleSpalten;
  }
  // 3. Diagonals: at each start the rising one first, then the falling one,
  //    which begins at its top-left cell.
  for (int c = 0; c <= LetzteStartspalte; ++c) {
    for (int r = 0; r <= LetzteStartzeile; ++r) {
      if (auto farbe = Linie(spielfeld_, {c, r, 1, 1}); farbe != Farbe::Leer) return SiegVon(farbe);
      if (auto farbe = Linie(spielfeld_, {c, r + Linienlaenge - 1, 1, -1}); farbe != Farbe::Leer) {
        return SiegVon(farbe);
      }
    }
  }
  // 4. No line: a draw once all seven columns are full.
  return volleSpalten == Spaltenzahl ? Ausgang::Remis : Ausgang::SpielLaeuft;
}

}  // namespace qw
