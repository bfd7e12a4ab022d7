#pragma once

// The sentences that only Linux says beyond those about files
// (os/ErrorWords.h): those of its dialogs through zenity, and of SDL's own
// box where zenity fails. Their words are in ErrorWords.cpp with the others
// of this system.

#include <string>

#include "platform/os/posix/ChildProcess.h"

namespace qw {

// Why zenity gave no answer, for standard error.
std::string ZenityFailureText(const ProgramResult& result);

// Said in a message box when the file dialog cannot be had: zenity is not
// installed, or it failed.
extern const char* const ZenityMissingText;
extern const char* const ZenityFailedText;

// zenity answered a name that the game cannot take as the player's: said in
// a message box, and the note on standard error.
extern const char* const UnusableNameText;
extern const char* const UnusableNameNote;

// The open dialog let a name through that names no file.
std::string NoSuchFileText(const std::string& path);

// For standard error when SDL's own box, the fallback, cannot be shown
// either; `reason` is SDL's.
std::string MessageNotShownText(const std::string& reason);
std::string QuestionNotShownText(const std::string& reason);

}  // namespace qw
