// Message boxes and file dialogs of Windows itself, owned by the game window.
//
// While one is open, Windows runs its own message loop: the game window is
// disabled, so it gets no clicks, and SDL keeps its events (a close request,
// an uncovered window) for the game to see afterwards. Presses of the mouse
// that are still queued when the dialog closes are dropped, so a click meant
// for the dialog does not act on the board.

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/sdl/SdlPlatform.h"
#include "platform/windows/WindowsDialogs.h"

namespace qw {

namespace {

// The game window's handle, the owner of every box; nullptr before the
// window is open (the box is then a window of its own).
HWND GameWindow(SDL_Window* window) {
  if (!window) return nullptr;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS) return nullptr;
  return info.info.win.window;
}

}  // namespace

void SdlPlatform::DropClicksFromDialog() {
  ignoreClicks_ = true;
  PumpEvents();
  ignoreClicks_ = false;
}

void SdlPlatform::ShowMessage(const std::string& text) {
  ignoreClicks_ = true;
  const std::string failure = ShowMessageBox(GameWindow(window_), title_, text);
  DropClicksFromDialog();
  // A message that cannot be shown is at least written down.
  if (!failure.empty()) WriteError(failure + "\n" + text + "\n");
}

bool SdlPlatform::AskYesNo(const std::string& question) {
  ignoreClicks_ = true;
  const YesNoOutcome outcome = AskYesNoBox(GameWindow(window_), title_, question);
  DropClicksFromDialog();
  // A question that cannot be asked is answered no: nothing gets replaced.
  if (!outcome.failure.empty()) WriteError(outcome.failure + "\n" + question + "\n");
  return outcome.yes;
}

std::string SdlPlatform::FileDialog(const std::string& title, const std::string& extension, bool save,
                                    const std::string& initialFolder) {
  ignoreClicks_ = true;
  const DialogOutcome outcome = ChooseFile(GameWindow(window_), title, extension, save, initialFolder);
  DropClicksFromDialog();
  if (!outcome.failure.empty()) ShowMessage(outcome.failure);
  return outcome.path;
}

}  // namespace qw
