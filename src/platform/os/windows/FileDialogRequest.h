#pragma once

// What Windows' common file dialog is asked for, built apart from showing it
// so that it can be checked without a display. Texts pass as UTF-8 and become
// UTF-16 only here.

#include <string>

#include "platform/Platform.h"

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

FileDialogRequest MakeFileDialogRequest(const std::string& title, const FileType& type, bool save,
                                        const std::string& initialFolder);

}  // namespace qw
