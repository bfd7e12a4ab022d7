/*
 * Turns a board into text and a colour into an English word for the command line tool.
 */
#include "Brettbild.h"

namespace qw::cli {

std::string Brettbild(const Feld& feld, const std::string& einzug) {
  std::string bild = einzug;
  bild += "   0 1 2 3 4 5 6\n";
  // Row 0 is the bottom of the board, so counting down puts the top row first.
  for (int zeile = Oberste; zeile >= 0; --zeile) {
    bild += einzug;
    bild += static_cast<char>('0' + zeile);
    bild += ' ';
    for (int spalte = 0; spalte < Spaltenzahl; ++spalte) {
      const Farbe zelle = feld[spalte][zeile];
      bild += ' ';
      bild += zelle == Farbe::Leer ? '.' : zelle == Farbe::Rot ? 'R' : zelle == Farbe::Gelb ? 'Y' : '?';
    }
    bild += '\n';
  }
  return bild;
}

// Any value but red or yellow, Leer included, yields "nobody".
const char* Farbname(Farbe farbe) {
  return farbe == Farbe::Rot ? "red" : farbe == Farbe::Gelb ? "yellow" : "nobody";
}

}  // namespace qw::cli
