#include "platform/windows/WindowsDialogs.h"

#include <windows.h>
// commdlg.h needs windows.h first.
#include <commdlg.h>

#include <vector>

#include "platform/windows/Utf16.h"

namespace qw {

namespace {

std::string Fehlertext(const char* was, DWORD fehler) {
  return std::string(was) + " (Windows-Fehler " + std::to_string(fehler) + ").";
}

// Windows labels the buttons of a yes/no box in its own language; the game's
// question has "Ja" and "Nein" on every system, as on Linux. A hook on this
// thread renames them when the box becomes active, before it is drawn, and
// removes itself. The "&" makes J and N answer from the keyboard.
thread_local HHOOK knopfHaken = nullptr;

LRESULT CALLBACK KnoepfeBeschriften(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && knopfHaken) {
    const HWND box = reinterpret_cast<HWND>(wParam);
    ::SetDlgItemTextW(box, IDYES, L"&Ja");
    ::SetDlgItemTextW(box, IDNO, L"&Nein");
    ::UnhookWindowsHookEx(knopfHaken);
    knopfHaken = nullptr;
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

FileDialogRequest MakeFileDialogRequest(const std::string& title, const std::string& extension, bool save,
                                        const std::string& initialFolder) {
  FileDialogRequest request;
  request.title = Utf16(title);
  const std::wstring muster = L"*." + Utf16(extension);
  request.filter = muster + L'\0' + muster + L'\0' + L'\0';
  // The game joins folders with "/"; older parts of the dialog take only "\".
  request.initialFolder = Utf16(initialFolder);
  for (wchar_t& zeichen : request.initialFolder) {
    if (zeichen == L'/') zeichen = L'\\';
  }
  while (request.initialFolder.size() > 1 && request.initialFolder.back() == L'\\' &&
         request.initialFolder[request.initialFolder.size() - 2] != L':')
    request.initialFolder.pop_back();
  // OFN_NOCHANGEDIR: without it the dialog would make the chosen file's folder
  // the working directory, and media and examples would no longer be found.
  request.flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
  request.flags |= save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST;
  return request;
}

DialogOutcome ChooseFile(HWND__* owner, const std::string& title, const std::string& extension, bool save,
                         const std::string& initialFolder) {
  const FileDialogRequest request = MakeFileDialogRequest(title, extension, save, initialFolder);
  // Room for the longest path Windows allows, not just MAX_PATH.
  std::vector<wchar_t> name(32768, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = request.filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = static_cast<DWORD>(name.size());
  dialog.lpstrInitialDir = request.initialFolder.c_str();
  dialog.lpstrTitle = request.title.c_str();
  dialog.Flags = request.flags;
  const BOOL gewaehlt = save ? ::GetSaveFileNameW(&dialog) : ::GetOpenFileNameW(&dialog);
  if (gewaehlt) return {Utf8(name.data()), ""};
  // Cancel and failure both return FALSE; only a failure leaves an error code.
  const DWORD fehler = ::CommDlgExtendedError();
  if (fehler == 0) return {};
  return {"", Fehlertext("Die Dateiauswahl von Windows laesst sich nicht oeffnen", fehler)};
}

std::string ShowMessageBox(HWND__* owner, const std::string& caption, const std::string& text) {
  if (::MessageBoxW(owner, Utf16(text).c_str(), Utf16(caption).c_str(), MB_OK | MB_ICONINFORMATION) == 0)
    return Fehlertext("Die Meldung laesst sich nicht anzeigen", ::GetLastError());
  return "";
}

YesNoOutcome AskYesNoBox(HWND__* owner, const std::string& caption, const std::string& question) {
  // Without the hook the box still asks, with Windows' own labels.
  knopfHaken = ::SetWindowsHookExW(WH_CBT, KnoepfeBeschriften, nullptr, ::GetCurrentThreadId());
  const int antwort =
      ::MessageBoxW(owner, Utf16(question).c_str(), Utf16(caption).c_str(), MB_YESNO | MB_ICONINFORMATION);
  const DWORD fehler = ::GetLastError();
  if (knopfHaken) {
    ::UnhookWindowsHookEx(knopfHaken);
    knopfHaken = nullptr;
  }
  if (antwort == 0) return {false, Fehlertext("Die Frage laesst sich nicht anzeigen", fehler)};
  return {antwort == IDYES, ""};
}

}  // namespace qw
