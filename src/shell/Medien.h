#pragma once

#include "platform/Platform.h"

namespace qw {

// The five media files, loaded once at start and kept for the whole run.
struct Medien {
  Image BrettBild;     // the board, drawn over the pieces
  Image SchalterBild;  // the picture of every button
  Image SteinBild;     // frame 0 red piece, frame 1 yellow piece
  Sound Einwurfklang;  // a piece is dropped
  Sound Siegklang;     // a side has won
};

}  // namespace qw
