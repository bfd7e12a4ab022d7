#include "board/Fenster.h"
#include "shell/Bildschirm.h"
#include "shell/Spiel.h"

namespace qw {

// The piece falls from the top row one row per step down to the row the
// board gave with the move: above the topmost piece, never in a gap. The
// board takes the move only after the fall, so the piece is not yet drawn
// at rest while it falls.
void Spiel::SteinEinwerfen(Zug zug) {
  fall_.emplace(Fall{zug, Oberste, platform_.Milliseconds()});
  phase_ = Phase::Fallen;
  platform_.StartSound(medien_.Einwurfklang);
}

// Each row is shown FallschrittMs after the one before, the time spent
// drawing included. The browser's frames come every 16 or 17 ms, so a row
// is due a step after the previous one was due, not after it was shown: the
// steps stay 40 ms on average. A row later than a whole step (a busy machine,
// a hidden page) starts the schedule anew instead of rushing to catch up.
void Spiel::Fallschritt() {
  const std::int64_t seit = platform_.Milliseconds() - fall_->gezeigt;
  if (seit < bildschirm::FallschrittMs) {
    platform_.Delay(static_cast<int>(bildschirm::FallschrittMs - seit));
    return;
  }
  fall_->gezeigt = seit < 2 * bildschirm::FallschrittMs ? fall_->gezeigt + bildschirm::FallschrittMs
                                                        : platform_.Milliseconds();

  platform_.Clear();
  SchalterZeichnen();
  platform_.DrawImage(medien_.SteinBild, bildschirm::SteinX(fall_->zug.spalte),
                      bildschirm::SteinY(fall_->zeile), Nummer(brett_.SpielerAmZug()) - 1);
  // The board picture covers the falling piece but for the holes.
  SpielfeldZeichnen();
  platform_.Present();
  if (fall_->zeile-- > fall_->zug.zeile) return;

  const Zug zug = fall_->zug;
  const int seite = Nummer(brett_.SpielerAmZug());
  brett_.Einwerfen(zug);
  fall_.reset();
  phase_ = Phase::Spielen;
  platform_.Report(
      {.kind = GameEvent::Kind::PieceLanded, .side = seite, .column = zug.spalte, .row = zug.zeile});
  const Ausgang ergebnis = brett_.Spielausgang();
  if (ergebnis != Ausgang::SpielLaeuft) SpielendeZeigen(ergebnis, zug);
}

// Drawn over the last frame of the fall, without clearing, so the final
// position stays visible under the band. Keys pressed during the fall do not
// count.
void Spiel::SpielendeZeigen(Ausgang ergebnis, Zug letzter) {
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
  platform_.FlushKeys();
  phase_ = Phase::Ergebnis;

  // The line the last piece completed; a line elsewhere (from a loaded
  // position) is not named.
  GameEvent ende{.kind = GameEvent::Kind::GameOver};
  if (ergebnis != Ausgang::Remis) {
    ende.side = static_cast<int>(ergebnis);
    if (const auto linie = LinieDurch(brett_.Spielfeld(), letzter.spalte, letzter.zeile)) {
      for (int k = 0; k < Linienlaenge; ++k) ende.line.push_back({linie->SpalteVon(k), linie->ZeileVon(k)});
    }
  }
  platform_.Report(ende);
}

// The result stays until a key is pressed; clicks made meanwhile are
// forgotten. Then the side that did not make the last move begins the new
// game.
void Spiel::ErgebnisAbwarten() {
  if (!platform_.KeyPressed()) {
    // Nothing is drawn: the picture stays, and the desktop game sleeps
    // until an event comes.
    platform_.Present();
    return;
  }
  platform_.FlushMouse();
  brett_.SpielfeldLeeren();
  phase_ = Phase::Spielen;
  NeuesSpiel();
}

}  // namespace qw
