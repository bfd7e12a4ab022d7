// Message boxes and file dialogs, shown by zenity over the game window.
//
// While a dialog is open the game waits for it, but keeps taking events from
// its own window: an uncovered window is repainted and a close request is
// kept. Presses of the mouse made meanwhile are dropped, so a click that was
// meant for the dialog does not act on the board afterwards.

#include <SDL.h>

#include <filesystem>

#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/X11Window.h"
#include "platform/sdl/Zenity.h"

namespace qw {

namespace {

constexpr const char* ZenityMissing =
    "Die Dateiauswahl braucht das Programm zenity,\n"
    "das hier nicht installiert ist. Unter Debian:\n"
    "sudo apt-get install zenity";

constexpr const char* DialogFailed =
    "Die Dateiauswahl konnte nicht geoeffnet werden:\n"
    "das Programm zenity ist mit einem Fehler beendet worden.\n"
    "Es wurde nichts gespeichert und nichts geladen.";

}  // namespace

std::uint64_t SdlPlatform::WindowId() {
  return X11WindowOf(window_);
}

ZenityResult SdlPlatform::RunDialog(const std::vector<std::string>& arguments) {
  ignoreClicks_ = true;
  ZenityResult result = RunZenity(arguments, [this] { PumpEvents(); });
  DropClicksFromDialog();
  return result;
}

void SdlPlatform::DropClicksFromDialog() {
  ignoreClicks_ = true;
  PumpEvents();
  ignoreClicks_ = false;
}

void SdlPlatform::ShowMessage(const std::string& text) {
  const ZenityResult result = RunDialog(MessageArguments(title_, text, WindowId(), InstalledZenityVersion()));
  // Closing the box any way the user can (OK, Escape, the close box) is fine.
  const ZenityOutcome outcome = OutcomeOf(result);
  if (outcome == ZenityOutcome::Ok || outcome == ZenityOutcome::Cancelled) return;
  // zenity is missing or failed: the message also goes to standard error, so
  // it is not lost even when SDL's own, plainer box cannot be shown either.
  WriteError(FailureText(result) + "\n" + title_ + ": " + text + "\n");
  ignoreClicks_ = true;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title_.c_str(), text.c_str(), window_) != 0) {
    WriteError(std::string("Auch SDL konnte die Meldung nicht zeigen: ") + SDL_GetError() + "\n");
  }
  DropClicksFromDialog();
}

bool SdlPlatform::AskYesNo(const std::string& question) {
  const ZenityResult result =
      RunDialog(QuestionArguments(title_, question, WindowId(), InstalledZenityVersion()));
  switch (OutcomeOf(result)) {
    case ZenityOutcome::Ok:
      return true;
    case ZenityOutcome::Cancelled:
      return false;
    case ZenityOutcome::Failed:
    case ZenityOutcome::Missing:
      break;
  }
  // SDL's own box asks instead; closing it counts as "Nein". When that cannot
  // be shown either, the answer is "Nein", which changes nothing.
  WriteError(FailureText(result) + "\n" + title_ + ": " + question + "\n");
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Nein"},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Ja"},
  };
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window_, title_.c_str(), question.c_str(),
                               SDL_arraysize(buttons),     buttons, nullptr};
  int answer = 0;
  ignoreClicks_ = true;
  if (SDL_ShowMessageBox(&box, &answer) != 0) {
    WriteError(std::string("Auch SDL konnte die Frage nicht zeigen, die Antwort ist \"Nein\": ") +
               SDL_GetError() + "\n");
    answer = 0;
  }
  DropClicksFromDialog();
  return answer == 1;
}

std::string SdlPlatform::FileDialog(const std::string& title, const std::string& extension, bool save,
                                    const std::string& initialFolder) {
  std::string folder = initialFolder;
  for (;;) {
    const ZenityResult result =
        RunDialog(FileDialogArguments(title, extension, save, folder, WindowId(), InstalledZenityVersion()));
    switch (OutcomeOf(result)) {
      case ZenityOutcome::Missing:
        ShowMessage(ZenityMissing);
        return "";
      case ZenityOutcome::Failed:
        // Not the player's cancel: say that the dialog failed.
        WriteError(FailureText(result) + "\n");
        ShowMessage(DialogFailed);
        return "";
      case ZenityOutcome::Cancelled:
        return "";
      case ZenityOutcome::Ok:
        break;
    }
    const std::string path = ChosenPath(result);
    if (save || path.empty() || KindOf(path) == PathKind::File) return path;
    // The open dialog lets a name typed into its location field through even
    // when there is no such file. Offer existing files only: ask again, in
    // the folder the user was looking at.
    const std::string parent = std::filesystem::path(path).parent_path().string();
    if (KindOf(parent) == PathKind::Folder) folder = parent + "/";
  }
}

}  // namespace qw
