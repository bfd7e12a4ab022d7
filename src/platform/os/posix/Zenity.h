#pragma once

// Dialogs and message boxes through zenity, a separate program: the game's
// window toolkit has no file dialog, and zenity gives the desktop's own.
// The argument vectors are built apart from running them, so that what we ask
// zenity for can be checked without a display. POSIX only: it spawns and
// reaps a child process.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Platform.h"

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

struct ZenityResult {
  bool started = false;  // false: zenity could not be run at all (not installed)
  int status = -1;       // exit status; -1 when it was ended by a signal
  std::string output;    // what it wrote to standard output
  bool tooLong = false;  // it wrote more than any answer can be, and was ended
};

// The longest answer taken: a path of the longest length the system allows,
// and its line end. A program that writes more is ended and its answer
// refused, so that it cannot fill the game's memory.
inline constexpr std::size_t MaxZenityOutput = 4096 + 1;

// How a dialog ended. Only zenity's own cancel status (1: "Cancel", Escape,
// the close box) means the user cancelled; any other status is a failure of
// the dialog program (an option it does not know ends it with 255, a crash
// with a signal, a timeout with 5), never passed off as the user's answer.
enum class ZenityOutcome { Ok, Cancelled, Failed, Missing };
ZenityOutcome OutcomeOf(const ZenityResult& result);

// Runs zenity with `arguments` (arguments[0] is the program, looked up in
// PATH; no shell is involved) and waits for it to end, calling `whileWaiting`
// about every 50 ms meanwhile so the caller can keep its window alive. The
// child starts with default signal handling, nothing blocked, and only
// standard input, output and error open, in DialogEnvironment(). If
// `whileWaiting` throws, the child is ended and reaped before the exception
// goes on. The wait does not depend on the signal handling the game was
// started with: an ignored SIGCHLD (which would reap the child unseen) is
// made the default while the child runs. A signal that would end the game
// (SIGTERM, SIGINT, SIGHUP, unless ignored) ends the child first, then the
// game, as it would have without a dialog.
ZenityResult RunZenity(const std::vector<std::string>& arguments, const std::function<void()>& whileWaiting);

// The installed zenity's version, asked once per run; `whileWaiting` as for
// RunZenity.
ZenityVersion InstalledZenityVersion(const std::function<void()>& whileWaiting);

// The path the user chose in a file dialog; "" unless the outcome is Ok.
std::string ChosenPath(const ZenityResult& result);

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

// A line for standard error saying why a dialog failed.
std::string FailureText(const ZenityResult& result);

}  // namespace qw
