// Message boxes and file dialogs: the system's own (os/Dialogs.h), modal to
// the game window.
//
// While a dialog is open the game keeps taking events from its own window:
// an uncovered window is repainted and a close request is kept. Presses of
// the mouse made meanwhile are dropped, also those still queued
// when the dialog closes, so a click meant for the dialog does not act on
// the board.

#include <utility>

#include "platform/os/Dialogs.h"
#include "platform/sdl/SdlPlatform.h"

namespace qw {

DialogOwner SdlPlatform::OpenDialog() {
  ignoreClicks_ = true;
  return DialogOwner{window_, title_, [this] { PumpEvents(); }, [this] { return closeRequested_; }};
}

void SdlPlatform::DialogClosed() {
  PumpEvents();
  ignoreClicks_ = false;
}

void SdlPlatform::ShowMessage(const std::string& text, std::function<void()> then) {
  ShowMessageBox(OpenDialog(), text, [this, then = std::move(then)] {
    DialogClosed();
    if (then) then();
  });
}

void SdlPlatform::AskYesNo(const std::string& question, std::function<void(bool yes)> then) {
  AskYesNoBox(OpenDialog(), question, [this, then = std::move(then)](bool yes) {
    DialogClosed();
    then(yes);
  });
}

void SdlPlatform::FileDialog(const std::string& title, const FileType& type, bool save,
                             const std::string& initialFolder,
                             std::function<void(const std::string& path)> then) {
  ChooseFile(OpenDialog(), title, type, save, initialFolder,
             [this, then = std::move(then)](const std::string& path) {
               DialogClosed();
               then(path);
             });
}

void SdlPlatform::TakeAnswers() {
  qw::TakeAnswers();
}

}  // namespace qw
