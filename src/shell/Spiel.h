#pragma once

#include <cstdint>

#include "board/Spielbrett.h"
#include "opponent/Gegner.h"
#include "platform/Platform.h"
#include "shell/Medien.h"

namespace qw {

// The whole game: the board, the opponent and the media, living for the
// whole run, on top of the platform. One thread runs all of it; a move or a
// command runs to its end inside one pass of the main loop.
class Spiel {
 public:
  explicit Spiel(Platform& platform);
  // The opponent keeps pointers to this game and its board: a copy would
  // leave its opponent playing on the original.
  Spiel(const Spiel&) = delete;
  Spiel& operator=(const Spiel&) = delete;

  // Opens the window, loads the media and runs the main loop until the window
  // is closed. Returns the exit status, 0. Runs at most once.
  int Starten();

  // One pass of the main loop: the whole screen is drawn anew from the board,
  // the side to move and the pointer, then presented.
  void Durchlauf();

  // The board and its pieces, with the board picture drawn over them.
  void SpielfeldZeichnen();
  // The seven buttons and their labels.
  void SchalterZeichnen();
  // Pointer feedback for this frame and whatever a click selects.
  void EingabeBearbeiten();
  // One real move, as the board gave it (ZugIn): the falling piece, the
  // switch of sides, the end of a game.
  void SteinEinwerfen(Zug zug);

  Spielbrett& Brett() { return brett_; }
  const Medien& Bilder() const { return medien_; }

 private:
  void MedienLaden();
  void SpielendeZeigen(Ausgang ergebnis);
  void Schalterbefehl(int schalter);

  Platform& platform_;
  Spielbrett brett_;
  Gegner gegner_;
  Medien medien_;
  bool gestartet_ = false;
};

}  // namespace qw
