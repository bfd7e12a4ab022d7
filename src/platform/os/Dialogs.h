#pragma once

// Message boxes, the yes/no question and the file dialogs, as each system
// shows them, modal to the game's window. Where a dialog blocks, the window
// is kept alive meanwhile by the owner's `keepAlive`, so that it repaints and
// a close request is kept for later.

#include <functional>
#include <string>

#include "platform/Platform.h"

struct SDL_Window;

namespace qw {

// The game window that a dialog belongs to.
struct DialogOwner {
  SDL_Window* window = nullptr;     // nullptr before the window is open
  std::string caption;              // the window's title, the caption of every box
  std::function<void()> keepAlive;  // takes the window's events, dropping clicks
  // True while the player has asked to close the game and the game has not
  // seen it yet; a dialog that would ask again gives up instead.
  std::function<bool()> closeRequested;
};

// Each shows its dialog and hands the player's answer to `answered`: the
// desktop's dialogs block, and call it before they return; the page's
// dialogs call it from a later TakeAnswers(), while the game's frames go on.
//
// Modal, with an OK button and an information icon; line breaks are kept. A
// box that cannot be shown leaves its text on standard error.
void ShowMessageBox(const DialogOwner& owner, const std::string& text, const std::function<void()>& answered);

// "Ja" or "Nein"; true for "Ja". A question that cannot be asked is answered
// "Nein", which changes nothing, and is noted on standard error.
void AskYesNoBox(const DialogOwner& owner, const std::string& question,
                 const std::function<void(bool yes)>& answered);

// The chosen path, or "" when the player cancelled. A dialog that cannot be
// shown is not passed off as a cancel: the player is told, and "" comes back.
// The save dialog asks before an existing file is chosen; the open dialog
// offers existing files only.
void ChooseFile(const DialogOwner& owner, const std::string& title, const FileType& type, bool save,
                const std::string& initialFolder,
                const std::function<void(const std::string& path)>& answered);

// Calls the `answered` of a dialog, or of a save kept by the page
// (Files.h), that has been answered since the last call; nothing where
// dialogs block.
void TakeAnswers();

}  // namespace qw
