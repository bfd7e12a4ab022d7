// Start-up on Linux and other POSIX systems with X11.

#include "platform/os/Startup.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace qw {

namespace {

// While SDL starts its video on X11, the input method it opens reads the
// system's compose table: thousands of lines of key sequences for typing
// accented letters, parsed at every start. The game takes no typed text (a key
// only ever ends a wait), so SDL gets an empty table; the player's own setting
// is back before any dialog program starts. Measured: SDL_Init took 20-25 ms
// with the table, 12 ms without.
class NoComposeTable {
 public:
  NoComposeTable() {
    if (const char* value = std::getenv(Variable)) before_ = value;
    ::setenv(Variable, "/dev/null", 1);
  }
  ~NoComposeTable() {
    if (before_) {
      ::setenv(Variable, before_->c_str(), 1);
    } else {
      ::unsetenv(Variable);
    }
  }
  NoComposeTable(const NoComposeTable&) = delete;
  NoComposeTable& operator=(const NoComposeTable&) = delete;

 private:
  static constexpr const char* Variable = "XCOMPOSEFILE";  // read by Xlib when it opens an input method
  std::optional<std::string> before_;
};

// ALSA's library writes its complaints about a missing sound card straight to
// standard error, which belongs to the game's own messages (a missing media
// file, a fatal error). It is silenced while the sound device is looked for,
// and only when it can be given back afterwards.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ < 0) return;
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere >= 0) {
      ::dup2(nowhere, STDERR_FILENO);
      ::close(nowhere);
    }
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

// Without DISPLAY and WAYLAND_DISPLAY there is nothing to connect to, and SDL
// would only find that out by trying each window system in turn: on the way,
// Wayland's library writes its own complaint about XDG_RUNTIME_DIR to
// standard error, before the game can say in one line what is missing. A
// video driver named in SDL_VIDEODRIVER is the player's choice, and SDL's to
// try.
VideoStart StartVideo() {
  const auto set = [](const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
  };
  if (!set("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) return VideoStart::NoDisplay;
  const NoComposeTable noComposeTable;
  return SDL_Init(SDL_INIT_VIDEO) == 0 ? VideoStart::Started : VideoStart::Failed;
}

void OpenSoundDevice(const std::function<void()>& open) {
  const QuietStandardError quiet;
  open();
}

int RunFrames(const std::function<std::optional<int>()>& frame) {
  for (;;) {
    if (const std::optional<int> status = frame()) return *status;
  }
}

}  // namespace qw
