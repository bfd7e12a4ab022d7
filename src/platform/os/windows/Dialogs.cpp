// Message boxes and file dialogs of Windows itself, owned by the game window
// so that they stay modal to it.
//
// While one is open, Windows runs its own message loop: the game window is
// disabled, so it gets no clicks, and SDL keeps its events (a close request,
// an uncovered window) for the game to see afterwards.

#include "platform/os/Dialogs.h"

#include <windows.h>
// commdlg.h needs windows.h first.
#include <commdlg.h>

#include <iostream>
#include <vector>

#include "platform/ErrorText.h"
#include "platform/os/windows/ErrorWords.h"
#include "platform/os/windows/FileDialogRequest.h"
#include "platform/os/windows/Utf16.h"
#include "platform/os/windows/WindowHandle.h"

namespace qw {

namespace {

// The game window's handle, the owner of every box; nullptr before the
// window is open (the box is then a window of its own).
HWND OwnerWindow(const DialogOwner& owner) {
  return WindowHandleOf(owner.window);
}

void WriteError(const std::string& text) {
  std::cerr << text << std::flush;
}

// Windows labels the buttons of a yes/no box in its own language; the game's
// question has "Ja" and "Nein" on every system, as on Linux. A hook on this
// thread renames them when the box becomes active, before it is drawn, and
// removes itself. The "&" makes J and N answer from the keyboard.
thread_local HHOOK buttonHook = nullptr;

LRESULT CALLBACK LabelButtons(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && buttonHook) {
    const HWND box = reinterpret_cast<HWND>(wParam);
    ::SetDlgItemTextW(box, IDYES, Utf16(std::string("&") + YesAnswer).c_str());
    ::SetDlgItemTextW(box, IDNO, Utf16(std::string("&") + NoAnswer).c_str());
    ::UnhookWindowsHookEx(buttonHook);
    buttonHook = nullptr;
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

void MessageNow(const DialogOwner& owner, const std::string& text) {
  if (::MessageBoxW(OwnerWindow(owner), Utf16(text).c_str(), Utf16(owner.caption).c_str(),
                    MB_OK | MB_ICONINFORMATION) != 0)
    return;
  // A message that cannot be shown is at least written down.
  WriteError(MessageNotShownText(::GetLastError()) + "\n" + text + "\n");
}

bool QuestionNow(const DialogOwner& owner, const std::string& question) {
  // Without the hook the box still asks, with Windows' own labels.
  buttonHook = ::SetWindowsHookExW(WH_CBT, LabelButtons, nullptr, ::GetCurrentThreadId());
  const int answer = ::MessageBoxW(OwnerWindow(owner), Utf16(question).c_str(), Utf16(owner.caption).c_str(),
                                   MB_YESNO | MB_ICONINFORMATION);
  const DWORD error = ::GetLastError();
  if (buttonHook) {
    ::UnhookWindowsHookEx(buttonHook);
    buttonHook = nullptr;
  }
  // A question that cannot be asked is answered no: nothing gets replaced.
  if (answer == 0) {
    WriteError(QuestionNotShownText(error) + "\n" + question + "\n");
    return false;
  }
  return answer == IDYES;
}

std::string FileNow(const DialogOwner& owner, const std::string& title, const FileType& type, bool save,
                    const std::string& initialFolder) {
  const FileDialogRequest request = MakeFileDialogRequest(title, type, save, initialFolder);
  // Room for the longest path Windows allows, not just MAX_PATH.
  std::vector<wchar_t> name(32768, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = OwnerWindow(owner);
  dialog.lpstrFilter = request.filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = static_cast<DWORD>(name.size());
  dialog.lpstrInitialDir = request.initialFolder.c_str();
  dialog.lpstrTitle = request.title.c_str();
  dialog.Flags = request.flags;
  const BOOL chosen = save ? ::GetSaveFileNameW(&dialog) : ::GetOpenFileNameW(&dialog);
  if (chosen) return Utf8(name.data());
  // Cancel and failure both return FALSE; only a failure leaves an error code.
  const DWORD error = ::CommDlgExtendedError();
  if (error != 0) MessageNow(owner, FileDialogFailedText(error));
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
