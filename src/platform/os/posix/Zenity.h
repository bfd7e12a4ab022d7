#pragma once

// Dialogs and message boxes through zenity, a separate program: the game's
// window toolkit has no file dialog, and zenity gives the desktop's own.
// Here are zenity's words: which arguments and environment it gets, and how
// its answers and exit statuses are read. The argument vectors are built
// apart from running them (ChildProcess.h), so that what we ask zenity for
// can be checked without a display.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/os/posix/ChildProcess.h"

namespace qw {

// What a zenity of this major version understands. zenity 4 takes --attach
// and --confirm-overwrite only as deprecated no-ops and warns about them (its
// save dialog always asks before replacing a file); 0 = not known, treated as
// the older zenity, which needs --confirm-overwrite to ask at all.
struct ZenityVersion {
  int major = 0;
  bool UsesAttach() const { return major < 4; }
  bool UsesConfirmOverwrite() const { return major < 4; }
};

// The major version in the first line of `zenity --version`; 0 when it is not
// a number.
int ZenityMajorFrom(const std::string& versionOutput);

// `window` is the X11 id of the game window, so that the dialog sits on top of
// it; 0 when there is none.
std::vector<std::string> MessageArguments(const std::string& caption, const std::string& text,
                                          std::uint64_t window, ZenityVersion version);
std::vector<std::string> QuestionArguments(const std::string& caption, const std::string& text,
                                           std::uint64_t window, ZenityVersion version);
// The filter shows the type's name with its extension ("Spielsituationen
// (*.txt)") and offers the extension in any case: a file saved as "a.TXT" is
// kept under that name and must be offered for loading too.
std::vector<std::string> FileDialogArguments(const std::string& title, const FileType& type, bool save,
                                             const std::string& initialFolder, std::uint64_t window,
                                             ZenityVersion version);

// The longest answer taken: a path of the longest length the system allows,
// and its line end. A zenity that writes more is ended and its answer
// refused.
inline constexpr std::size_t MaxZenityOutput = 4096 + 1;

// How a dialog ended. Only zenity's own cancel status (1: "Cancel", Escape,
// the close box) means the user cancelled; any other status is a failure of
// the dialog program (an option it does not know ends it with 255, a crash
// with a signal, a timeout with 5), never passed off as the user's answer.
enum class ZenityOutcome { Ok, Cancelled, Failed, Missing };
ZenityOutcome OutcomeOf(const ProgramResult& result);

// Runs zenity with `arguments` (arguments[0] is the program) as RunProgram
// does, in DialogEnvironment() of the game's own, taking at most
// MaxZenityOutput bytes of answer.
ProgramResult RunZenity(const std::vector<std::string>& arguments, const std::function<void()>& whileWaiting);

// The installed zenity's version, asked once per run; `whileWaiting` as for
// RunZenity.
ZenityVersion InstalledZenityVersion(const std::function<void()>& whileWaiting);

// The path the user chose in a file dialog; "" unless the outcome is Ok.
std::string ChosenPath(const ProgramResult& result);

// Whether a file dialog's answer names a file as the player chose it: an
// absolute path of valid UTF-8 on one line. zenity answers "(null)" for a
// file whose name is not UTF-8.
bool IsUsablePath(const std::string& path);

// The environment entries ("NAME=value") the dialog program starts with. The
// locale variables decide the character set it writes names in; a locale
// other than UTF-8 (LANG=C, or none at all, as under cron or sudo) turns an
// umlaut the player typed into "?", and two names into one. So where the
// game's own locale does not speak UTF-8, the dialog program's character type is C.UTF-8; its language
// (LC_MESSAGES and the rest) stays the player's.
std::vector<std::string> DialogEnvironment(const std::vector<std::string>& environment);

// The locale that decides the character set: LC_ALL, else LC_CTYPE, else
// LANG, the first that is set and not empty; "" when none is.
std::string CharacterLocale(const std::vector<std::string>& environment);

// True when this system has the locale and its character set is UTF-8.
bool SpeaksUtf8(const std::string& locale);

}  // namespace qw
