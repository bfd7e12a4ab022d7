#include "board/Spielbrett.h"

#include <cassert>
#include <cstring>
#include <string>

#include "board/Laufzeitfehler.h"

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

// The only place where a move of the game itself is written: the falling
// piece in the window and the command-line tool's games both end here.
int Spielbrett::Einwerfen(Spalte spalte) {
  // Every caller checks first. One that forgot would write past the board,
  // so this holds in every build, not only where asserts do.
  if (spalte < 0 || spalte >= Spaltenzahl || SpalteVoll(spalte)) {
    throw Laufzeitfehler("Beim 'Einwerfen' soll in die Spalte " + std::to_string(spalte) +
                         " geworfen werden, die es nicht gibt oder die voll ist!");
  }
  const int zeile = Einwurfzeile(spalte);
  spielfeld_[spalte][zeile] = spielerAmZug_;
  spielerAmZug_ = AndereFarbe(spielerAmZug_);
  return zeile;
}

void Spielbrett::SpielerWechseln() {
  const Farbe amZug = spielerAmZug_;
  spielerAmZug_ = gegenspieler_;
  gegenspieler_ = amZug;
}

}  // namespace qw
