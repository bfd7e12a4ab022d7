#pragma once

// Message boxes and file dialogs of Windows itself, owned by the game window
// so that they stay modal to it. Texts pass as UTF-8 and become UTF-16 only
// here. What the file dialog is asked for is built apart from showing it, so
// that it can be checked without a display.

#include <string>

struct HWND__;

namespace qw {

// The settings of a common file dialog, as Windows wants them.
struct FileDialogRequest {
  std::wstring title;
  // Pairs of a description and a pattern, each ending in NUL, the list ending
  // in a second NUL.
  std::wstring filter;
  // With backslashes and without the trailing one.
  std::wstring initialFolder;
  unsigned long flags = 0;  // OFN_...
};

FileDialogRequest MakeFileDialogRequest(const std::string& title, const std::string& extension, bool save,
                                        const std::string& initialFolder);

// A dialog that could not be shown is not a cancel: `failure` then says why.
struct DialogOutcome {
  std::string path;     // the chosen file; "" when the user cancelled
  std::string failure;  // "" unless the dialog itself failed
};

DialogOutcome ChooseFile(HWND__* owner, const std::string& title, const std::string& extension, bool save,
                         const std::string& initialFolder);

// Modal to `owner`, caption `caption`, information icon, OK. Returns "" or
// why the box could not be shown.
std::string ShowMessageBox(HWND__* owner, const std::string& caption, const std::string& text);

struct YesNoOutcome {
  bool yes = false;     // closing the box counts as no
  std::string failure;  // "" unless the box could not be shown
};

YesNoOutcome AskYesNoBox(HWND__* owner, const std::string& caption, const std::string& question);

}  // namespace qw
