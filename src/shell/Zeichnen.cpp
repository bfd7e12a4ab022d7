#include "shell/Bildschirm.h"
#include "shell/Spiel.h"

namespace qw {

void Spiel::SpielfeldZeichnen() {
  // A column is drawn from the bottom up to its first empty cell: a piece
  // above a gap (only a hand-edited file can make one) stays invisible.
  for (int spalte = 0; spalte < Spaltenzahl; ++spalte) {
    for (int zeile = 0; zeile < Zeilenzahl && brett_.Spielfeld()[spalte][zeile] != Farbe::Leer; ++zeile) {
      platform_.DrawImage(medien_.SteinBild, bildschirm::SteinX(spalte), bildschirm::SteinY(zeile),
                          Nummer(brett_.Spielfeld()[spalte][zeile]) - 1);
    }
  }
  // The board picture goes over the pieces; they show through its holes.
  platform_.DrawImage(medien_.BrettBild, bildschirm::BrettX, bildschirm::BrettY, 0);
}

void Spiel::SchalterZeichnen() {
  for (int i = 0; i < bildschirm::Schalterzahl; ++i) {
    platform_.DrawImage(medien_.SchalterBild, bildschirm::SchalterX, bildschirm::SchalterY(i), 0);
  }
  platform_.SetDrawColor(Black);
  for (const auto& beschriftung : bildschirm::Beschriftungen) {
    platform_.DrawString(beschriftung.text, beschriftung.x, beschriftung.y);
  }
  // Images are drawn untinted only while the draw colour is white.
  platform_.SetDrawColor(White);
}

}  // namespace qw
