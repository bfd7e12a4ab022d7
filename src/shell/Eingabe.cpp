#include <optional>

#include "shell/Befehle.h"
#include "shell/Bildschirm.h"
#include "shell/Spiel.h"

namespace qw {

// The press count is asked for exactly once per call, on whichever side the
// pointer is: several presses since the last frame act as one.
void Spiel::EingabeBearbeiten() {
  const int x = platform_.MouseX();

  if (x > bildschirm::SchalterseiteBisX) {
    // The board side: the piece of the side to move hovers over the column,
    // a full one included; a click there is simply spent.
    const Spalte spalte = bildschirm::SpalteUnter(x);
    platform_.DrawImage(medien_.SteinBild, bildschirm::SteinX(spalte), bildschirm::SchwebeY,
                        Nummer(brett_.SpielerAmZug()) - 1);
    if (platform_.LeftClicks() > 0) {
      if (const std::optional<Zug> zug = brett_.ZugIn(spalte)) SteinEinwerfen(*zug);
    }
    return;
  }

  // The button side: a frame of four bars around the button under the pointer.
  const int schalter = bildschirm::SchalterUnter(platform_.MouseY());
  const int oben = bildschirm::RahmenOben(schalter);
  platform_.SetDrawColor(bildschirm::Rahmenfarbe);
  for (const auto& balken : bildschirm::Rahmenbalken) {
    platform_.FillRect(balken.x, oben + balken.dy, balken.breite, balken.hoehe);
  }
  platform_.SetDrawColor(White);

  if (platform_.LeftClicks() == 0) return;
  Schalterbefehl(schalter);
}

void Spiel::Schalterbefehl(int schalter) {
  switch (schalter) {
    case 0: {  // "PC spielt": the computer plays one move for the side to move.
      if (const std::optional<Zug> zug = brett_.ZugIn(gegner_.BesteSpalte())) {
        SteinEinwerfen(*zug);
      } else {
        platform_.FlushMouse();
      }
      break;
    }
    case 1:
      Speichern(platform_, brett_);
      break;
    case 2:
      Laden(platform_, brett_);
      break;
    case 3:  // "Neu": the side to move stays and begins the new game.
      brett_.SpielfeldLeeren();
      NeuesSpiel();
      break;
    case 4:
    case 5:
    case 6:
      platform_.ShowMessage(bildschirm::Hinweis, [this] { platform_.FlushMouse(); });
      break;
    default:  // above the window, possible only while a button is held down
      break;
  }
}

}  // namespace qw
