#include "board/Spielbrett.h"

namespace qw {

namespace {

// Four cells form a line when the first is a piece and the other three match it.
struct Fenster {
  int spalte, zeile, dSpalte, dZeile;
};

Farbe Linie(const Feld& feld, Fenster f) {
  const Farbe erste = feld[f.spalte][f.zeile];
  if (erste == Farbe::Leer) return Farbe::Leer;
  for (int k = 1; k < 4; ++k) {
    if (feld[f.spalte + k * f.dSpalte][f.zeile + k * f.dZeile] != erste) return Farbe::Leer;
  }
  return erste;
}

}  // namespace

// The scan order is part of the rules: the opponent's trial positions can hold
// lines of both colours, and the first line met here decides.
Ausgang Spielbrett::Spielausgang() const {
  // 1. Horizontal, column by column, bottom row first.
  for (int c = 0; c <= 3; ++c) {
    for (int r = 0; r <= 5; ++r) {
      if (auto farbe = Linie(Spielfeld, {c, r, 1, 0}); farbe != Farbe::Leer) return SiegVon(farbe);
    }
  }
  // 2. Vertical; a column whose top cell is taken counts as full.
  int volleSpalten = 0;
  for (int c = 0; c <= 6; ++c) {
    for (int r = 0; r <= 2; ++r) {
      if (auto farbe = Linie(Spielfeld, {c, r, 0, 1}); farbe != Farbe::Leer) return SiegVon(farbe);
    }
    if (SpalteVoll(c)) ++volleSpalten;
  }
  // 3. Diagonals: at each start the rising one first, then the falling one,
  //    which reports the colour of its top-left cell.
  for (int c = 0; c <= 3; ++c) {
    for (int r = 0; r <= 2; ++r) {
      if (auto farbe = Linie(Spielfeld, {c, r, 1, 1}); farbe != Farbe::Leer) return SiegVon(farbe);
      if (auto farbe = Linie(Spielfeld, {c, r + 3, 1, -1}); farbe != Farbe::Leer) return SiegVon(farbe);
    }
  }
  // 4. No line: a draw once all seven columns are full.
  return volleSpalten == Spaltenzahl ? Ausgang::Remis : Ausgang::SpielLaeuft;
}

}  // namespace qw
