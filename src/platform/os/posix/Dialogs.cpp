// Message boxes and file dialogs, shown by zenity over the game window.
//
// While a dialog is open the game waits for it, but keeps taking events from
// its own window (the owner's keepAlive): an uncovered window is repainted
// and a close request is kept. Where zenity cannot be run or fails, a message
// or question falls back on SDL's own, plainer box.

#include "platform/os/Dialogs.h"

#include <SDL.h>

#include <filesystem>
#include <iostream>

#include "platform/ErrorText.h"
#include "platform/os/Files.h"
#include "platform/os/posix/ErrorWords.h"
#include "platform/os/posix/X11Window.h"
#include "platform/os/posix/Zenity.h"

namespace qw {

namespace {

// A dialog program that keeps answering with something that is no file is
// asked this many times in a row at most.
constexpr int MaxRounds = 10;

void WriteError(const std::string& text) {
  std::cerr << text << std::flush;
}

ProgramResult RunDialog(const DialogOwner& owner, const std::vector<std::string>& arguments) {
  return RunZenity(arguments, owner.keepAlive);
}

ZenityVersion Version(const DialogOwner& owner) {
  return InstalledZenityVersion(owner.keepAlive);
}

void MessageNow(const DialogOwner& owner, const std::string& text) {
  const ProgramResult result =
      RunDialog(owner, MessageArguments(owner.caption, text, X11WindowOf(owner.window).id, Version(owner)));
  // Closing the box any way the user can (OK, Escape, the close box) is fine.
  const ZenityOutcome outcome = OutcomeOf(result);
  if (outcome == ZenityOutcome::Ok || outcome == ZenityOutcome::Cancelled) return;
  // zenity is missing or failed: the message also goes to standard error, so
  // it is not lost even when SDL's own, plainer box cannot be shown either.
  WriteError(ZenityFailureText(result) + "\n" + owner.caption + ": " + text + "\n");
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, owner.caption.c_str(), text.c_str(),
                               owner.window) != 0) {
    WriteError(MessageNotShownText(SDL_GetError()) + "\n");
  }
}

bool QuestionNow(const DialogOwner& owner, const std::string& question) {
  const ProgramResult result = RunDialog(
      owner, QuestionArguments(owner.caption, question, X11WindowOf(owner.window).id, Version(owner)));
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
  WriteError(ZenityFailureText(result) + "\n" + owner.caption + ": " + question + "\n");
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, NoAnswer},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, YesAnswer},
  };
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                               owner.window,
                               owner.caption.c_str(),
                               question.c_str(),
                               SDL_arraysize(buttons),
                               buttons,
                               nullptr};
  int answer = 0;
  if (SDL_ShowMessageBox(&box, &answer) != 0) {
    WriteError(QuestionNotShownText(SDL_GetError()) + "\n");
    answer = 0;
  }
  return answer == 1;
}

std::string FileNow(const DialogOwner& owner, const std::string& title, const FileType& type, bool save,
                    const std::string& initialFolder) {
  std::string folder = initialFolder;
  for (int round = 0; round < MaxRounds; ++round) {
    // The player wants to leave: the game sees the request once this returns.
    if (owner.closeRequested && owner.closeRequested()) return "";
    const ProgramResult result = RunDialog(
        owner, FileDialogArguments(title, type, save, folder, X11WindowOf(owner.window).id, Version(owner)));
    switch (OutcomeOf(result)) {
      case ZenityOutcome::Missing:
        MessageNow(owner, ZenityMissingText);
        return "";
      case ZenityOutcome::Failed:
        // Not the player's cancel: say that the dialog failed.
        WriteError(ZenityFailureText(result) + "\n");
        MessageNow(owner, ZenityFailedText);
        return "";
      case ZenityOutcome::Cancelled:
        return "";
      case ZenityOutcome::Ok:
        break;
    }
    const std::string path = ChosenPath(result);
    // Never a save under a name the player did not choose, nor a load of a
    // file the player did not pick: say so, then ask again, in the same folder.
    if (!path.empty() && !IsUsablePath(path)) {
      WriteError(std::string(UnusableNameNote) + "\n");
      MessageNow(owner, UnusableNameText);
      continue;
    }
    if (save || path.empty() || KindOfPath(path) == PathKind::File) return path;
    // The open dialog lets a name typed into its location field through even
    // when there is no such file. Offer existing files only: say why, then
    // ask again, in the folder the user was looking at.
    MessageNow(owner, NoSuchFileText(path));
    const std::string parent = std::filesystem::path(path).parent_path().string();
    if (KindOfPath(parent) == PathKind::Folder) folder = parent + "/";
  }
  return "";
}

}  // namespace

// The system's dialogs are modal and block: each answer is there when the
// dialog closes.
void ShowMessageBox(const DialogOwner& owner, const std::string& text,
                    const std::function<void()>& answered) {
  MessageNow(owner, text);
  answered();
}

void AskYesNoBox(const DialogOwner& owner, const std::string& question,
                 const std::function<void(bool yes)>& answered) {
  answered(QuestionNow(owner, question));
}

void ChooseFile(const DialogOwner& owner, const std::string& title, const FileType& type, bool save,
                const std::string& initialFolder,
                const std::function<void(const std::string& path)>& answered) {
  answered(FileNow(owner, title, type, save, initialFolder));
}

void TakeAnswers() {}

}  // namespace qw
