#include "shell/Spiel.h"

#include "shell/Bildschirm.h"
#include "shell/Programmende.h"

namespace qw {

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

  while (!platform_.CloseRequested()) Frame();
  return 0;
}

void Spiel::Frame() {
  platform_.Clear();
  SpielfeldZeichnen();
  SchalterZeichnen();
  EingabeBearbeiten();
  platform_.Present();
}

void Spiel::MedienLaden() {
  // Without any one of them the game can neither show the board nor play a move.
  auto pruefen = [this](bool geladen, const char* pfad) {
    if (geladen) return;
    const std::string meldung =
        std::string("Die Mediendatei \"") + pfad +
        "\" fehlt oder kann nicht gelesen werden.\nOhne sie kann das Spiel nicht laufen.";
    platform_.WriteError(meldung + "\n");
    platform_.ShowMessage(meldung);
    throw Programmende{1};
  };
  medien_.BrettBild = platform_.LoadPicture("media/Brett.png");
  pruefen(medien_.BrettBild.Valid(), "media/Brett.png");
  medien_.SchalterBild = platform_.LoadPicture("media/Schalter.jpg");
  pruefen(medien_.SchalterBild.Valid(), "media/Schalter.jpg");
  medien_.SteinBild =
      platform_.LoadPictureStrip("media/Stein.jpg", bildschirm::SteinGroesse, bildschirm::SteinGroesse, 0, 2);
  pruefen(medien_.SteinBild.Valid(), "media/Stein.jpg");
  medien_.Einwurfklang = platform_.LoadSound("media/Einwurfklang.ogg");
  pruefen(medien_.Einwurfklang.Valid(), "media/Einwurfklang.ogg");
  medien_.Siegklang = platform_.LoadSound("media/Siegklang.ogg");
  pruefen(medien_.Siegklang.Valid(), "media/Siegklang.ogg");
}

}  // namespace qw
