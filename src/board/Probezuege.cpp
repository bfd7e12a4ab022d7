#include <cassert>

#include "board/Laufzeitfehler.h"
#include "board/Spielbrett.h"

namespace qw {

// Searches downward from the top for the topmost piece: a piece above a gap
// therefore lands above it, unlike Spalteprobeweisefuellen, which fills the gap.
int Spielbrett::Einwurfzeile(Spalte spalte) const {
  if (SpalteVoll(spalte)) return -1;
  int r = Oberste - 1;
  while (r >= 0 && spielfeld_[spalte][r] == Farbe::Leer) --r;
  return r + 1;
}

Landezeilen Spielbrett::Einwurfzeilen() const {
  Landezeilen landezeile{};
  for (const Spalte c : AlleSpalten) landezeile[c] = Einwurfzeile(c);
  return landezeile;
}

// Searches upward for the lowest empty cell.
void Spielbrett::Spalteprobeweisefuellen(Spalte spalte) {
  assert(spalte >= 0 && spalte < Spaltenzahl);
  if (SpalteVoll(spalte)) {
    throw Laufzeitfehler(
        "Beim 'Spalteprobeweisefuellen' soll eine bereits volle Spalte erneut befuellt werden!");
  }
  int r = 0;
  while (r < Oberste && spielfeld_[spalte][r] != Farbe::Leer) ++r;
  spielfeld_[spalte][r] = spielerAmZug_;
}

}  // namespace qw
