#pragma once

// Dialogs and message boxes through zenity, a separate program: the game's
// window toolkit has no file dialog, and zenity gives the desktop's own.
// The argument vectors are built apart from running them, so that what we ask
// zenity for can be checked without a display.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qw {

// `window` is the X11 id of the game window, so that the dialog sits on top of
// it; 0 when there is none.
std::vector<std::string> MessageArguments(const std::string& caption, const std::string& text,
                                          std::uint64_t window);
std::vector<std::string> QuestionArguments(const std::string& caption, const std::string& text,
                                           std::uint64_t window);
std::vector<std::string> FileDialogArguments(const std::string& title, const std::string& extension,
                                             bool save, const std::string& initialFolder,
                                             std::uint64_t window);

struct ZenityResult {
  bool started = false;  // false: zenity could not be run at all (not installed)
  int status = -1;       // exit status; 0 = OK or a file was chosen
  std::string output;    // what it wrote to standard output
};

// Runs zenity with `arguments` (arguments[0] is the program, looked up in
// PATH; no shell is involved) and waits for it to end, calling `whileWaiting`
// about every 50 ms meanwhile so the caller can keep its window alive.
ZenityResult RunZenity(const std::vector<std::string>& arguments, const std::function<void()>& whileWaiting);

// The path the user chose in a file dialog, "" when they cancelled.
std::string ChosenPath(const ZenityResult& result);

}  // namespace qw
