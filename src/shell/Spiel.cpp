#include "shell/Spiel.h"

#include "shell/Bildschirm.h"
#include "shell/Programmende.h"

namespace qw {

namespace {

// The pictures, relative to the game's folder.
constexpr const char* BrettDatei = "media/Brett.png";
constexpr const char* SchalterDatei = "media/Schalter.jpg";
constexpr const char* SteinDatei = "media/Stein.jpg";

}  // namespace

Spiel::Spiel(Platform& platform)
    : platform_(platform),
      // "PC spielt" on a full board can only follow a loaded position; the
      // opponent reports it and the game ends after the message.
      gegner_(brett_, [this](const std::string& meldung) {
        platform_.ShowMessage(meldung);
        throw Programmende{0};
      }) {}

int Spiel::Starten() {
  if (gestartet_) return 0;
  gestartet_ = true;

  // The order matters to nobody but the player's eyes: the title is on the
  // window from its first appearance, and the clear colour is set before the
  // first frame. The opponent's tables and the board already exist, all zero.
  platform_.SetTitle(bildschirm::Titel);
  platform_.OpenWindow(bildschirm::Breite, bildschirm::Hoehe);
  platform_.SetAlphaBlending();
  platform_.SetClearColor(bildschirm::Hintergrund);
  MedienLaden();

  while (!platform_.CloseRequested()) Durchlauf();
  return 0;
}

void Spiel::Durchlauf() {
  platform_.Clear();
  SpielfeldZeichnen();
  SchalterZeichnen();
  EingabeBearbeiten();
  platform_.Present();
}

void Spiel::MedienLaden() {
  // Without any one of them the game can neither show the board nor play a
  // move: each is checked as soon as it is loaded. The platform's reason
  // (missing, damaged, too large) goes on a line of its own.
  auto geprueft = [this](auto geladen, const char* pfad) {
    if (geladen.handle.Valid()) return geladen.handle;
    std::string meldung =
        std::string("Die Mediendatei \"") + pfad + "\" fehlt oder kann nicht gelesen werden.\n";
    if (geladen.failure) meldung += geladen.failure.reason + "\n";
    meldung += "Ohne sie kann das Spiel nicht laufen.";
    platform_.WriteError(meldung + "\n");
    platform_.ShowMessage(meldung);
    throw Programmende{1};
  };
  auto bild = [&](const char* pfad) { return geprueft(platform_.LoadPicture(pfad), pfad); };
  auto klang = [&](const char* pfad) { return geprueft(platform_.LoadSound(pfad), pfad); };

  medien_.BrettBild = bild(BrettDatei);
  medien_.SchalterBild = bild(SchalterDatei);
  medien_.SteinBild = geprueft(
      platform_.LoadPictureStrip(SteinDatei, bildschirm::SteinGroesse, bildschirm::SteinGroesse, 0, 2),
      SteinDatei);
  medien_.Einwurfklang = klang("media/Einwurfklang.ogg");
  medien_.Siegklang = klang("media/Siegklang.ogg");
}

}  // namespace qw
