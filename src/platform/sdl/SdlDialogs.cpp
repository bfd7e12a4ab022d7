// Message boxes and file dialogs: the system's own (os/Dialogs.h), modal to
// the game window.
//
// While a dialog is open the game keeps taking events from its own window:
// an uncovered window is repainted and a close request is kept. Presses of
// the mouse made meanwhile are dropped, also those still queued when the
// dialog closes, so a click meant for the dialog does not act on the board.

#include "platform/os/Dialogs.h"
#include "platform/sdl/SdlPlatform.h"

namespace qw {

void SdlPlatform::WhileDialogOpen(const std::function<void(const DialogOwner&)>& show) {
  ignoreClicks_ = true;
  show(DialogOwner{window_, title_, [this] { PumpEvents(); }, [this] { return closeRequested_; }});
  PumpEvents();
  ignoreClicks_ = false;
}

void SdlPlatform::ShowMessage(const std::string& text) {
  WhileDialogOpen([&](const DialogOwner& owner) { ShowMessageBox(owner, text); });
}

bool SdlPlatform::AskYesNo(const std::string& question) {
  bool yes = false;
  WhileDialogOpen([&](const DialogOwner& owner) { yes = AskYesNoBox(owner, question); });
  return yes;
}

std::string SdlPlatform::FileDialog(const std::string& title, const FileType& type, bool save,
                                    const std::string& initialFolder) {
  std::string path;
  WhileDialogOpen(
      [&](const DialogOwner& owner) { path = ChooseFile(owner, title, type, save, initialFolder); });
  return path;
}

}  // namespace qw
