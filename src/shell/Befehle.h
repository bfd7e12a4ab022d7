#pragma once

#include "board/Spielbrett.h"
#include "platform/Platform.h"

namespace qw {

// Both commands go on as the player answers their dialogs, which in the
// browser is some frames later; they return as soon as the first dialog is
// shown.
//
// "Speichern": asks for a file name in the save dialog and writes the position
// there, ".txt" appended when the name lacks it. The old file is replaced only
// once the new one is completely on disk; a failure is shown in a message box.
// A cancelled dialog does nothing.
void Speichern(Platform& platform, const Spielbrett& brett);

// "Laden": asks for a file in the open dialog and makes the position in it the
// current one. A file that cannot be opened, or whose contents the game
// refuses, leaves board and side to move as they were and is explained in a
// message box. A cancelled dialog does nothing.
void Laden(Platform& platform, Spielbrett& brett);

// The file given on the command line, loaded as "Laden" loads the file the
// player chose. A path that is no file is said out loud too.
void LadenAus(Platform& platform, Spielbrett& brett, const std::string& pfad);

}  // namespace qw
