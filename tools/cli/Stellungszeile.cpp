/*
 * Converts between a position line and a board, and checks whether a board can be played on. Text
 * and board run in opposite directions: the line starts with the top row, while the board is
 * indexed by column, then row, with row 0 at the bottom. ZeileLesen checks only the form; floating
 * pieces and a full board are left to StellungPruefen.
 */
#include "Stellungszeile.h"

#include "Text.h"

namespace qw::cli {

namespace {

// Each row takes seven digits and a separator, except that the last has none: 6 * 8 - 1 = 47.
constexpr std::size_t Brettlaenge = Zeilenzahl * (Spaltenzahl + 1) - 1;  // 47
constexpr std::size_t Zeilenlaenge = Brettlaenge + 2;                    // 49

}  // namespace

std::string ZeileLesen(std::string_view zeile, Stellung& stellung) {
  if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
  // The exact length is checked first, which keeps every fixed index below within the line.
  if (zeile.size() != Zeilenlaenge) {
    return Text("expected six groups of seven digits separated by '/', a space and the side to move (",
                Zeilenlaenge, " characters), got ", zeile.size(), " characters");
  }
  Stellung gelesen;
  for (int gruppe = 0; gruppe < Zeilenzahl; ++gruppe) {
    const int zeilennummer = Oberste - gruppe;
    for (int spalte = 0; spalte < Spaltenzahl; ++spalte) {
      // Group 5, column 3 is character 5 * 8 + 3 = 43 and lands in row 0, the middle of the bottom
      // row.
      const char zeichen = zeile[gruppe * (Spaltenzahl + 1) + spalte];
      if (zeichen < '0' || zeichen > '2') {
        return Text("row ", zeilennummer, ", column ", spalte, ": '", zeichen,
                    "' is not a cell (0 empty, 1 red, 2 yellow)");
      }
      gelesen.Spielfeld[spalte][zeilennummer] = static_cast<Farbe>(zeichen - '0');
    }
    const std::size_t trenner = gruppe * (Spaltenzahl + 1) + Spaltenzahl;
    // The last group is followed by the space, which is checked after the loop.
    if (gruppe < Oberste && zeile[trenner] != '/') {
      return Text("expected '/' after row ", zeilennummer);
    }
  }
  if (zeile[Brettlaenge] != ' ') return "expected one space between the board and the side to move";
  const char seite = zeile[Brettlaenge + 1];
  if (seite != '1' && seite != '2') {
    return Text("the side to move must be 1 (red) or 2 (yellow), not '", seite, "'");
  }
  gelesen.SpielerAmZug = static_cast<Farbe>(seite - '0');
  // Assigned only once everything has passed, so a refused line leaves the caller's position
  // unchanged.
  stellung = gelesen;
  return {};
}

std::string StellungPruefen(const Stellung& stellung) {
  bool voll = true;
  for (int spalte = 0; spalte < Spaltenzahl; ++spalte) {
    // Row 0 rests on the floor and has no cell below it to check.
    for (int zeile = 1; zeile < Zeilenzahl; ++zeile) {
      if (SteinSchwebt(stellung.Spielfeld, spalte, zeile)) {
        return Text("column ", spalte, " has a piece in row ", zeile, " above an empty cell");
      }
    }
    // With no gaps in a column, an empty top cell is enough to show that there is still room.
    if (stellung.Spielfeld[spalte][Oberste] == Farbe::Leer) voll = false;
  }
  if (voll) return "the board is full";
  return {};
}

std::string ZeileSchreiben(const Feld& feld, Farbe amZug) {
  std::string zeile;
  zeile.reserve(Zeilenlaenge);
  for (int zeilennummer = Oberste; zeilennummer >= 0; --zeilennummer) {
    for (int spalte = 0; spalte < Spaltenzahl; ++spalte) {
      zeile += static_cast<char>('0' + Nummer(feld[spalte][zeilennummer]));
    }
    if (zeilennummer > 0) zeile += '/';
  }
  zeile += ' ';
  zeile += static_cast<char>('0' + Nummer(amZug));
  return zeile;
}

}  // namespace qw::cli
