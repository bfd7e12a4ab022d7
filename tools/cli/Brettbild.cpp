#include "Brettbild.h"

namespace qw::cli {

std::string Brettbild(const Feld& feld, const std::string& einzug) {
  std::string bild = einzug;
  bild += "   0 1 2 3 4 5 6\n";
  for (int zeile = Oberste; zeile >= 0; --zeile) {
    bild += einzug;
    bild += static_cast<char>('0' + zeile);
    bild += ' ';
    for (int spalte = 0; spalte < Spaltenzahl; ++spalte) {
      const std::uint8_t zelle = feld[spalte][zeile];
      bild += ' ';
      bild += zelle == Leer ? '.' : zelle == Rot ? 'R' : zelle == Gelb ? 'Y' : '?';
    }
    bild += '\n';
  }
  return bild;
}

const char* Farbname(std::uint8_t farbe) {
  return farbe == Rot ? "red" : farbe == Gelb ? "yellow" : "nobody";
}

}  // namespace qw::cli
