#include "shell/Bildschirm.h"
#include "shell/Spiel.h"

namespace qw {

// The piece falls from the top row one row per frame down to the row the
// board gave with the move: above the topmost piece, never in a gap. The
// board takes the move only after the fall, so the piece is not yet drawn
// at rest while it falls.
void Spiel::SteinEinwerfen(Zug zug) {
  auto t = platform_.Milliseconds();
  platform_.StartSound(medien_.Einwurfklang);

  for (int zeile = Oberste; zeile >= zug.zeile; --zeile) {
    platform_.Clear();
    SchalterZeichnen();
    platform_.DrawImage(medien_.SteinBild, bildschirm::SteinX(zug.spalte), bildschirm::SteinY(zeile),
                        Nummer(brett_.SpielerAmZug()) - 1);
    // The board picture covers the falling piece but for the holes.
    SpielfeldZeichnen();
    // Each step is timed from just before the previous present, so the time
    // spent drawing counts towards the 40 ms.
    for (auto jetzt = platform_.Milliseconds(); jetzt - t < bildschirm::FallschrittMs;
         jetzt = platform_.Milliseconds()) {
      platform_.Delay(static_cast<int>(bildschirm::FallschrittMs - (jetzt - t)));
    }
    t = platform_.Milliseconds();
    platform_.Present();
  }
  brett_.Einwerfen(zug);

  const Ausgang ergebnis = brett_.Spielausgang();
  if (ergebnis != Ausgang::SpielLaeuft) SpielendeZeigen(ergebnis);
}

// Drawn over the last frame of the fall, without clearing, so the final
// position stays visible under the band. Afterwards the side that did not
// make the last move begins the new game.
void Spiel::SpielendeZeigen(Ausgang ergebnis) {
  platform_.SetDrawColor(Black);
  platform_.FillRect(bildschirm::BandX, bildschirm::BandY, bildschirm::BandBreite, bildschirm::BandHoehe);

  struct Ansage {
    const char* text;
    Color farbe;
    bool siegklang;
  };
  const Ansage ansage = ergebnis == Ausgang::RotGewinnt ? Ansage{"Rot hat gesiegt!", bildschirm::Rot, true}
                        : ergebnis == Ausgang::GelbGewinnt
                            ? Ansage{"Gelb hat gesiegt!", bildschirm::Gelb, true}
                            : Ansage{"Kein Sieger: Remis!", bildschirm::Gruen, false};
  platform_.SetDrawColor(ansage.farbe);
  platform_.DrawString(ansage.text, bildschirm::ErgebnisX, bildschirm::ErgebnisY);
  if (ansage.siegklang) platform_.StartSound(medien_.Siegklang);

  platform_.SetDrawColor(White);
  platform_.DrawString(bildschirm::Aufforderung, bildschirm::AufforderungX, bildschirm::AufforderungY);
  platform_.Present();

  // Keys pressed during the fall do not count; clicks made during the wait are forgotten.
  platform_.WaitKey();
  platform_.FlushKeys();
  platform_.FlushMouse();
  brett_.SpielfeldLeeren();
}

}  // namespace qw
