#include <cassert>

#include "board/Laufzeitfehler.h"
#include "board/Spielbrett.h"

namespace qw {

Landezeilen Spielbrett::Einwurfzeilen() const {
  Landezeilen landezeile{};
  for (const Spalte c : AlleSpalten) landezeile[c] = Einwurfzeile(c);
  return landezeile;
}

// Searches upward for the lowest empty cell: a gap is filled, unlike
// Einwurfzeile, which lands above the topmost piece.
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
