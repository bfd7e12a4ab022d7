#pragma once

// The sentences that only Windows says beyond those about files
// (os/ErrorWords.h): Windows' numbers for its faults, and those of its own
// boxes and dialogs. Their words are in ErrorWords.cpp with the others of
// this system.

#include <string>

namespace qw {

// "Windows-Fehler 5": a fault of which the game knows only Windows' number.
std::string WindowsErrorWords(long long error);

// A box or dialog of Windows that cannot be shown, with Windows' number.
std::string MessageNotShownText(long long error);
std::string QuestionNotShownText(long long error);
std::string FileDialogFailedText(long long error);

// For standard error: Windows does not say where the game's program is.
extern const char* const ProgramFolderUnknownText;

}  // namespace qw
