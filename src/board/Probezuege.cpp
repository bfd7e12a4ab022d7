#include <cassert>

#include "board/Laufzeitfehler.h"
#include "board/Spielbrett.h"

namespace qw {

// Searches downward from the top for the topmost piece: a piece above a gap
// therefore lands above it, unlike Spalteprobeweisefuellen, which fills the gap.
int Spielbrett::Einwurfzeile(int spalte) const {
  if (SpalteVoll(spalte)) return -1;
  int r = Oberste - 1;
  while (r >= 0 && spielfeld_[spalte][r] == Farbe::Leer) --r;
  return r + 1;
}

Landezeilen Spielbrett::Einwurfzeilen() const {
  Landezeilen landezeile{};
  for (int c = 0; c < Spaltenzahl; ++c) landezeile[c] = Einwurfzeile(c);
  return landezeile;
}

// Searches upward for the lowest empty cell.
void Spielbrett::Spalteprobeweisefuellen(std::uint8_t spalte) {
  assert(spalte < Spaltenzahl);
  if (SpalteVoll(spalte)) {
    throw Laufzeitfehler(
        "Beim 'Spalteprobeweisefuellen' soll eine bereits volle Spalte erneut befuellt werden!");
  }
  int r = 0;
  while (r < Oberste && spielfeld_[spalte][r] != Farbe::Leer) ++r;
  spielfeld_[spalte][r] = spielerAmZug_;
}

}  // namespace qw
