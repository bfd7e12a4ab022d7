#pragma once

// Small helpers that build boards for tests from readable strings.

#include <optional>
#include <stdexcept>
#include <string_view>

#include "board/Spielbrett.h"

namespace qw::test {

// Rows from the top (row 5) down to row 0, separated by '/', each row column 0
// first, as players read the board: "0000000/0000000/0000000/0000000/0000000/0001000".
inline Spielbrett BrettAus(std::string_view zeilen, Farbe amZug = Farbe::Rot) {
  if (zeilen.size() != 6 * 8 - 1) throw std::invalid_argument("six rows of seven cells expected");
  Feld feld = {};
  for (int i = 0; i < Zeilenzahl; ++i) {
    const int zeile = Oberste - i;
    for (int spalte = 0; spalte < Spaltenzahl; ++spalte) {
      const char zeichen = zeilen[i * 8 + spalte];
      feld[spalte][zeile] = static_cast<Farbe>(zeichen - '0');
    }
  }
  Spielbrett brett;
  brett.Aufstellen(feld, amZug);
  return brett;
}

// Plays the columns of a move string ("3344") from an empty board, red first;
// `links` is the digit of the leftmost column.
inline Spielbrett BrettNachZuegen(std::string_view zuege, char links = '0') {
  Spielbrett brett;
  for (char zeichen : zuege) {
    const std::optional<Zug> zug = brett.ZugIn(ZuSpalte(zeichen - links));
    if (!zug) throw std::invalid_argument("a move off the board or into a full column");
    brett.Einwerfen(*zug);
  }
  return brett;
}

}  // namespace qw::test
