#pragma once

// Four in a row, found one way: a window of four cells is a line when one
// colour fills it. The judge, the opponent's quick look through one cell and
// its threat lists all go through these windows.

#include <optional>

#include "board/Spielbrett.h"

namespace qw {

inline constexpr int Linienlaenge = 4;

// Four cells in a line: cell 0 at (spalte, zeile), each next one a step of
// (dSpalte, dZeile) further.
struct Fenster {
  int spalte, zeile, dSpalte, dZeile;

  constexpr int SpalteVon(int k) const { return spalte + k * dSpalte; }
  constexpr int ZeileVon(int k) const { return zeile + k * dZeile; }
  constexpr bool Senkrecht() const { return dSpalte == 0; }
  constexpr bool AufDemBrett() const {
    const int letzte = Linienlaenge - 1;
    return spalte >= 0 && spalte < Spaltenzahl && zeile >= 0 && zeile < Zeilenzahl &&
           SpalteVon(letzte) >= 0 && SpalteVon(letzte) < Spaltenzahl && ZeileVon(letzte) >= 0 &&
           ZeileVon(letzte) < Zeilenzahl;
  }
};

// The windows on the board: in each row, in each column, and on the diagonals
// rising to either side.
inline constexpr int Fensterzahl = Zeilenzahl * (Spaltenzahl - Linienlaenge + 1) +
                                   Spaltenzahl * (Zeilenzahl - Linienlaenge + 1) +
                                   2 * (Spaltenzahl - Linienlaenge + 1) * (Zeilenzahl - Linienlaenge + 1);
static_assert(Fensterzahl == 69);

// The colour that fills all four cells of the window, else Leer.
constexpr Farbe Linie(const Feld& feld, const Fenster& f) {
  const Farbe erste = feld[f.spalte][f.zeile];
  if (erste == Farbe::Leer) return Farbe::Leer;
  for (int k = 1; k < Linienlaenge; ++k) {
    if (feld[f.SpalteVon(k)][f.ZeileVon(k)] != erste) return Farbe::Leer;
  }
  return erste;
}

// The first line of four through the piece at (spalte, zeile), in the order
// horizontal, vertical, rising, falling; none when the piece lies in no line.
constexpr std::optional<Fenster> LinieDurch(const Feld& feld, int spalte, int zeile) {
  constexpr int Richtungen[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
  for (const auto& richtung : Richtungen) {
    // The windows of this direction whose cell k is this one.
    for (int k = 0; k < Linienlaenge; ++k) {
      const Fenster f{spalte - k * richtung[0], zeile - k * richtung[1], richtung[0], richtung[1]};
      if (f.AufDemBrett() && Linie(feld, f) != Farbe::Leer) return f;
    }
  }
  return std::nullopt;
}

// Whether the piece at (spalte, zeile) lies in a line of four of its own
// colour: some window through the cell is a line.
//
// On a board that held no line before one or two cells were set, every line
// on it runs through one of those cells. The opponent uses this to answer what
// Spielausgang would say about such a board without looking at all windows;
// where lines of both colours could meet, it still asks Spielausgang, whose
// scan order then decides.
constexpr bool VierDurch(const Feld& feld, int spalte, int zeile) {
  return LinieDurch(feld, spalte, zeile).has_value();
}

}  // namespace qw
