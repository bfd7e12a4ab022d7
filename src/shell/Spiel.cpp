#include "shell/Spiel.h"

#include <utility>

#include "shell/Befehle.h"
#include "shell/Bildschirm.h"

namespace qw {

namespace {

// The media, relative to the game's folder.
constexpr const char* BrettDatei = "media/Brett.png";
constexpr const char* SchalterDatei = "media/Schalter.jpg";
constexpr const char* SteinDatei = "media/Stein.jpg";
constexpr const char* EinwurfklangDatei = "media/Einwurfklang.ogg";
constexpr const char* SiegklangDatei = "media/Siegklang.ogg";

}  // namespace

Spiel::Spiel(Platform& platform, std::string startdatei)
    : platform_(platform),
      // "PC spielt" on a full board can only follow a loaded position; the
      // opponent reports it and the game ends after the message.
      gegner_(brett_, [this](const std::string& meldung) { Verabschieden(meldung, 0); }),
      startdatei_(std::move(startdatei)) {}

std::optional<int> Spiel::Schritt() {
  if (phase_ == Phase::Anfang) Starten();
  platform_.TakeAnswers();
  if (phase_ != Phase::Vorbei && platform_.CloseRequested()) {
    status_ = 0;
    phase_ = Phase::Vorbei;
  }
  switch (phase_) {
    case Phase::Anfang:
    case Phase::Vorbei:
      break;
    case Phase::Spielen:
      Durchlauf();
      // The file from the command line comes after the first picture, so
      // that a message about it stands beside the game's window.
      if (!startdatei_.empty()) LadenAus(platform_, brett_, std::exchange(startdatei_, {}));
      break;
    case Phase::Fallen:
      Fallschritt();
      break;
    case Phase::Ergebnis:
      ErgebnisAbwarten();
      break;
    case Phase::Abschied:
      // The last picture stays under the message; nothing is drawn.
      platform_.Present();
      break;
  }
  // A desktop dialog answers within the frame that showed it.
  if (phase_ == Phase::Vorbei) return status_;
  return std::nullopt;
}

void Spiel::Starten() {
  phase_ = Phase::Spielen;
  // The order matters to nobody but the player's eyes: the title is on the
  // window from its first appearance, and the clear colour is set before the
  // first frame. The opponent's tables and the board already exist, all zero.
  platform_.SetTitle(bildschirm::Titel);
  platform_.OpenWindow(bildschirm::Breite, bildschirm::Hoehe);
  platform_.SetAlphaBlending();
  platform_.SetClearColor(bildschirm::Hintergrund);
  MedienLaden();
  if (phase_ == Phase::Spielen) NeuesSpiel();
}

void Spiel::NeuesSpiel() {
  platform_.Report({.kind = GameEvent::Kind::NewGame, .side = Nummer(brett_.SpielerAmZug())});
}

void Spiel::Durchlauf() {
  platform_.Clear();
  SpielfeldZeichnen();
  SchalterZeichnen();
  EingabeBearbeiten();
  // A move's fall draws its own frames from the next one on: its first row
  // is due a step after the click, over the picture the player already sees.
  if (phase_ == Phase::Spielen) platform_.Present();
}

void Spiel::Verabschieden(const std::string& meldung, int status) {
  phase_ = Phase::Abschied;
  platform_.ShowMessage(meldung, [this, status] {
    status_ = status;
    phase_ = Phase::Vorbei;
  });
}

void Spiel::MedienLaden() {
  // Without any one of them the game can neither show the board nor play a
  // move: each is checked as soon as it is loaded, and the first that fails
  // ends the game. The platform's reason (missing, damaged, too large) goes
  // on a line of its own.
  auto geladen = [this](auto ergebnis, const char* pfad, auto& griff) {
    griff = ergebnis.handle;
    if (griff.Valid()) return true;
    std::string meldung =
        std::string("Die Mediendatei \"") + pfad + "\" fehlt oder kann nicht gelesen werden.\n";
    if (ergebnis.failure) meldung += ergebnis.failure.reason + "\n";
    meldung += "Ohne sie kann das Spiel nicht laufen.";
    platform_.WriteError(meldung + "\n");
    Verabschieden(meldung, 1);
    return false;
  };
  geladen(platform_.LoadPicture(BrettDatei), BrettDatei, medien_.BrettBild) &&
      geladen(platform_.LoadPicture(SchalterDatei), SchalterDatei, medien_.SchalterBild) &&
      geladen(
          platform_.LoadPictureStrip(SteinDatei, bildschirm::SteinGroesse, bildschirm::SteinGroesse, 0, 2),
          SteinDatei, medien_.SteinBild) &&
      geladen(platform_.LoadSound(EinwurfklangDatei), EinwurfklangDatei, medien_.Einwurfklang) &&
      geladen(platform_.LoadSound(SiegklangDatei), SiegklangDatei, medien_.Siegklang);
}

}  // namespace qw
