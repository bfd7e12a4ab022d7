#include "board/Spielbrett.h"

#include <cassert>
#include <cstring>

namespace qw {

void Spielbrett::Aufstellen(const Feld& feld, Farbe amZug) {
  for (int spalte = 0; spalte < Spaltenzahl; ++spalte) {
    for (int zeile = 0; zeile < Zeilenzahl; ++zeile) spielfeld_[spalte][zeile] = feld[spalte][zeile];
  }
  spielerAmZug_ = amZug;
}

void Spielbrett::SpielfeldLeeren() {
  for (auto& spalte : spielfeld_) {
    for (auto& zelle : spalte) zelle = Farbe::Leer;
  }
}

std::uint8_t Spielbrett::AnzahlFreieFelder() const {
  std::uint8_t steine = 0;
  for (const auto& spalte : spielfeld_) {
    for (int zeile = 0; zeile < Zeilenzahl && spalte[zeile] != Farbe::Leer; ++zeile) ++steine;
  }
  return static_cast<std::uint8_t>(Felderzahl - steine);
}

void Spielbrett::SpielfeldSichern() {
  std::memcpy(spielfeldKopie_, spielfeld_, sizeof(Feld));
}

void Spielbrett::SpielfeldWiederherstellen() {
  std::memcpy(spielfeld_, spielfeldKopie_, sizeof(Feld));
}

// Searches downward from the top for the topmost piece: a piece above a gap
// therefore lands above it, unlike Spalteprobeweisefuellen, which fills the gap.
int Spielbrett::Einwurfzeile(Spalte spalte) const {
  if (SpalteVoll(spalte)) return -1;
  int r = Oberste - 1;
  while (r >= 0 && spielfeld_[spalte][r] == Farbe::Leer) --r;
  return r + 1;
}

// The one check of a move: whoever plays it (the window's click, "PC
// spielt", the command-line tool) asks here first and gets the row with it.
std::optional<Zug> Spielbrett::ZugIn(Spalte spalte) const {
  if (spalte < 0 || spalte >= Spaltenzahl) return std::nullopt;
  const int zeile = Einwurfzeile(spalte);
  if (zeile < 0) return std::nullopt;
  return Zug(spalte, zeile);
}

// The only place where a move of the game itself is written: the falling
// piece in the window and the command-line tool's games both end here.
void Spielbrett::Einwerfen(Zug zug) {
  assert(spielfeld_[zug.spalte][zug.zeile] == Farbe::Leer && "a move of another position");
  spielfeld_[zug.spalte][zug.zeile] = spielerAmZug_;
  spielerAmZug_ = AndereFarbe(spielerAmZug_);
}

void Spielbrett::SpielerWechseln() {
  const Farbe amZug = spielerAmZug_;
  spielerAmZug_ = gegenspieler_;
  gegenspieler_ = amZug;
}

}  // namespace qw
