#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "board/Spielbrett.h"
#include "opponent/Gegner.h"
#include "platform/Platform.h"
#include "shell/Medien.h"

namespace qw {

// The whole game: the board, the opponent and the media, living for the
// whole run, on top of the platform. The game runs frame by frame: whoever
// drives it (a loop on the desktop, the browser's frames in a page) calls
// Schritt() until it returns the exit status. A falling piece, the wait for a
// key after a result and an open dialog are states of the game that last
// over many frames, so no frame ever waits for the player.
class Spiel {
 public:
  // `startdatei`: a position file to load once the first picture is shown,
  // as "Laden" would; none when empty.
  explicit Spiel(Platform& platform, std::string startdatei = {});
  // The opponent keeps pointers to this game and its board: a copy would
  // leave its opponent playing on the original.
  Spiel(const Spiel&) = delete;
  Spiel& operator=(const Spiel&) = delete;

  // One frame. The first opens the window and loads the media; the others
  // carry on with whatever the game is doing. Returns the exit status once
  // the game is over (the window closed, or a message that ends the game
  // answered), nothing while it goes on.
  std::optional<int> Schritt();

  // The board and its pieces, with the board picture drawn over them.
  void SpielfeldZeichnen();
  // The seven buttons and their labels.
  void SchalterZeichnen();

  // True from a move until its piece has come to rest.
  bool SteinFaellt() const { return phase_ == Phase::Fallen; }

  Spielbrett& Brett() { return brett_; }
  const Medien& Bilder() const { return medien_; }

 private:
  // What the game is doing from one frame to the next.
  enum class Phase {
    Anfang,    // the window is not open yet
    Spielen,   // the board waits for a click
    Fallen,    // a piece falls, one row at a time
    Ergebnis,  // a result is shown until a key is pressed
    Abschied,  // a message that ends the game waits for its answer
    Vorbei,    // over: Schritt() returns status_
  };
  // A piece on its way down: the move, the row it is drawn in next, and when
  // the row before it was shown.
  struct Fall {
    Zug zug;
    int zeile;
    std::int64_t gezeigt;
  };

  void Starten();
  void MedienLaden();
  // The whole screen drawn anew from the board, the side to move and the
  // pointer, with what a click there sets off.
  void Durchlauf();
  // Pointer feedback for this frame and whatever a click selects.
  void EingabeBearbeiten();
  void Schalterbefehl(int schalter);
  // One real move, as the board gave it (ZugIn): the sound and the start of
  // the fall. The rest follows frame by frame.
  void SteinEinwerfen(Zug zug);
  void Fallschritt();
  void SpielendeZeigen(Ausgang ergebnis, Zug letzter);
  // The board is empty: a new game begins with the side to move.
  void NeuesSpiel();
  void ErgebnisAbwarten();
  // Shows `meldung`; once it is answered the game ends with `status`.
  void Verabschieden(const std::string& meldung, int status);

  Platform& platform_;
  Spielbrett brett_;
  Gegner gegner_;
  Medien medien_;
  Phase phase_ = Phase::Anfang;
  std::optional<Fall> fall_;  // while Fallen
  int status_ = 0;
  std::string startdatei_;  // until it is loaded
};

}  // namespace qw
