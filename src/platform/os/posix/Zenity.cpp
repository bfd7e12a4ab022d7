#include "platform/os/posix/Zenity.h"

#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace qw {

namespace {

constexpr int PollMillis = 50;
constexpr int CancelStatus = 1;

// The character type the dialog program gets where the game's locale is not
// UTF-8: the one UTF-8 locale that every current C library has built in.
constexpr const char* Utf8Locale = "C.UTF-8";

// The entry "NAME=value" of NAME; nullptr when it is not there.
const std::string* EntryOf(const std::vector<std::string>& environment, const std::string& name) {
  for (const std::string& entry : environment) {
    if (entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 && entry[name.size()] == '=')
      return &entry;
  }
  return nullptr;
}

// The value of NAME; "" when it is not there.
std::string ValueOf(const std::vector<std::string>& environment, const std::string& name) {
  const std::string* entry = EntryOf(environment, name);
  return entry ? entry->substr(name.size() + 1) : "";
}

bool IsLocaleVariable(const std::string& entry) {
  return entry.rfind("LC_", 0) == 0 || entry.rfind("LANG=", 0) == 0;
}

// A signal that ends the game, noted while a dialog runs (see DialogSignals).
volatile std::sig_atomic_t endingSignal = 0;

extern "C" void NoteEndingSignal(int signal) {
  endingSignal = signal;
}

// The signal handling that a dialog needs, for as long as it runs, whatever
// the game inherited. An ignored SIGCHLD lets the system reap the child by
// itself, and its end would look like a crash: it is the default meanwhile.
// A signal that ends the game (a logout, `kill`) is noted instead, so that
// the child can be ended first; the destructor then gives the signal back to
// the game's own handling, which ends the game as before.
class DialogSignals {
 public:
  DialogSignals() {
    endingSignal = 0;
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    if (::sigaction(SIGCHLD, nullptr, &childBefore_) == 0 &&
        (childBefore_.sa_handler == SIG_IGN || (childBefore_.sa_flags & SA_NOCLDWAIT) != 0)) {
      childChanged_ = ::sigaction(SIGCHLD, &standard, nullptr) == 0;
    }
    struct sigaction note {};
    note.sa_handler = NoteEndingSignal;
    sigemptyset(&note.sa_mask);
    for (int i = 0; i < EndingCount; ++i) {
      // Ignored stays ignored (nohup); a handler of the game's own stays its.
      struct sigaction before {};
      changed_[i] = ::sigaction(Ending[i], nullptr, &before) == 0 && before.sa_handler == SIG_DFL &&
                    ::sigaction(Ending[i], &note, nullptr) == 0;
    }
  }
  ~DialogSignals() {
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    for (int i = 0; i < EndingCount; ++i) {
      if (changed_[i]) ::sigaction(Ending[i], &standard, nullptr);
    }
    if (childChanged_) ::sigaction(SIGCHLD, &childBefore_, nullptr);
    if (endingSignal != 0) ::raise(endingSignal);
  }
  DialogSignals(const DialogSignals&) = delete;
  DialogSignals& operator=(const DialogSignals&) = delete;

  static bool EndRequested() { return endingSignal != 0; }

 private:
  static constexpr int EndingCount = 3;
  static constexpr int Ending[EndingCount] = {SIGTERM, SIGINT, SIGHUP};
  bool changed_[EndingCount] = {};
  struct sigaction childBefore_ {};
  bool childChanged_ = false;
};

void AddAttach(std::vector<std::string>& arguments, std::uint64_t window, ZenityVersion version) {
  if (window != 0 && version.UsesAttach()) arguments.push_back("--attach=" + std::to_string(window));
}

// "txt" -> "*.[tT][xX][tT]": the file chooser's patterns match case by case.
std::string AnyCasePattern(const std::string& extension) {
  std::string pattern = "*.";
  for (const char c : extension) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter) {
      pattern += c;
      continue;
    }
    const char lower = c >= 'a' ? c : static_cast<char>(c - 'A' + 'a');
    pattern += {'[', lower, static_cast<char>(lower - 'a' + 'A'), ']'};
  }
  return pattern;
}

// A file descriptor, closed on every way out.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }
  int Get() const { return fd_; }
  bool Open() const { return fd_ >= 0; }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

// The dialog program while it runs. The owner polls it without blocking, so
// the game's window goes on repainting; if the owner is left by an exception,
// the child is killed and reaped, so no zombie stays behind.
class ChildProcess {
 public:
  ChildProcess() = default;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }

  // Starts the program with standard output into `outputFd` and standard
  // error to /dev/null (GTK's chatter about accessibility buses and the like).
  // The game's signal handling and blocked signals are not the child's
  // business, nor any descriptor of the game's beyond the first three.
  bool Start(const std::vector<std::string>& arguments, int outputFd) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    environment = DialogEnvironment(environment);
    std::vector<char*> envp;
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t nothing;
    sigemptyset(&nothing);
    posix_spawnattr_setsigmask(&attributes, &nothing);
    sigset_t everything;
    sigfillset(&everything);
    sigdelset(&everything, SIGKILL);
    sigdelset(&everything, SIGSTOP);
    posix_spawnattr_setsigdefault(&attributes, &everything);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    pid_ = pid;
    return true;
  }

  // True once the child has ended; its exit status is then in `status`
  // (-1 after a signal).
  bool Ended(int& status) {
    int raw = 0;
    pid_t got = 0;
    do {
      got = ::waitpid(pid_, &raw, WNOHANG);
    } while (got < 0 && errno == EINTR);
    if (got == 0) return false;
    pid_ = -1;
    status = got > 0 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return true;
  }

 private:
  pid_t pid_ = -1;
};

// Appends what the pipe holds now, but never much beyond the longest answer;
// false once it is closed or broken.
bool TakeOutput(int fd, std::string& output) {
  char buffer[4096];
  while (output.size() <= MaxZenityOutput) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      output.append(buffer, static_cast<std::size_t>(got));
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    return got < 0 && errno == EAGAIN;
  }
  return true;
}

}  // namespace

int ZenityMajorFrom(const std::string& versionOutput) {
  int major = 0;
  std::size_t i = 0;
  while (i < versionOutput.size() && versionOutput[i] >= '0' && versionOutput[i] <= '9' && major < 1000) {
    major = major * 10 + (versionOutput[i] - '0');
    ++i;
  }
  return i > 0 && (i == versionOutput.size() || versionOutput[i] == '.' || versionOutput[i] == '\n') ? major
                                                                                                     : 0;
}

std::vector<std::string> MessageArguments(const std::string& caption, const std::string& text,
                                          std::uint64_t window, ZenityVersion version) {
  // --no-markup: the text is shown as it stands, "<" and "&" included;
  // the "--name=value" form keeps a text that starts with "-" one value.
  std::vector<std::string> arguments{"zenity", "--info", "--no-markup", "--title=" + caption,
                                     "--text=" + text};
  AddAttach(arguments, window, version);
  return arguments;
}

std::vector<std::string> QuestionArguments(const std::string& caption, const std::string& text,
                                           std::uint64_t window, ZenityVersion version) {
  std::vector<std::string> arguments{
      "zenity",         "--question",    "--no-markup",        "--title=" + caption,
      "--text=" + text, "--ok-label=Ja", "--cancel-label=Nein"};
  AddAttach(arguments, window, version);
  return arguments;
}

std::vector<std::string> FileDialogArguments(const std::string& title, const FileType& type, bool save,
                                             const std::string& initialFolder, std::uint64_t window,
                                             ZenityVersion version) {
  // A --filename that ends in "/" opens that folder and presets no name. A
  // filter is "NAME | PATTERN": the dialog shows the name, not the pattern.
  std::vector<std::string> arguments{
      "zenity", "--file-selection", "--title=" + title, "--filename=" + initialFolder,
      "--file-filter=" + type.name + " (*." + type.extension + ") | " + AnyCasePattern(type.extension)};
  if (save) {
    arguments.push_back("--save");
    if (version.UsesConfirmOverwrite()) arguments.push_back("--confirm-overwrite");
  }
  AddAttach(arguments, window, version);
  return arguments;
}

ZenityOutcome OutcomeOf(const ZenityResult& result) {
  if (!result.started) return ZenityOutcome::Missing;
  if (result.tooLong) return ZenityOutcome::Failed;
  if (result.status == 0) return ZenityOutcome::Ok;
  if (result.status == CancelStatus) return ZenityOutcome::Cancelled;
  return ZenityOutcome::Failed;
}

ZenityResult RunZenity(const std::vector<std::string>& arguments, const std::function<void()>& whileWaiting) {
  ZenityResult result;
  int ends[2];
  if (arguments.empty() || ::pipe2(ends, O_CLOEXEC) != 0) return result;
  Descriptor readEnd(ends[0]);
  Descriptor writeEnd(ends[1]);
  // Made before the child and undone after it is reaped.
  const DialogSignals signals;
  // Only our end waits for nothing; the child's standard output stays blocking.
  ::fcntl(readEnd.Get(), F_SETFL, ::fcntl(readEnd.Get(), F_GETFL) | O_NONBLOCK);

  ChildProcess child;
  if (!child.Start(arguments, writeEnd.Get())) return result;
  result.started = true;
  writeEnd.Close();

  // Read while it runs; look at it every 50 ms so that the caller's window
  // stays alive, and stop once it has ended (a grandchild that kept the pipe
  // open does not hold us up).
  for (;;) {
    int ready = 0;
    if (readEnd.Open()) {
      pollfd readable{readEnd.Get(), POLLIN, 0};
      ready = ::poll(&readable, 1, PollMillis);
      if (ready > 0 && !TakeOutput(readEnd.Get(), result.output)) readEnd.Close();
    } else {
      ::poll(nullptr, 0, PollMillis);
    }
    // The game is being ended: the child goes first (ChildProcess), then
    // the game (DialogSignals).
    if (DialogSignals::EndRequested()) {
      result.status = -1;
      return result;
    }
    if (child.Ended(result.status)) {
      if (readEnd.Open()) TakeOutput(readEnd.Get(), result.output);
      result.tooLong = result.output.size() > MaxZenityOutput;
      return result;
    }
    // Ending the child on the way out (ChildProcess) also ends the flood.
    if (result.output.size() > MaxZenityOutput) {
      result.tooLong = true;
      result.status = -1;
      return result;
    }
    if (ready <= 0 && whileWaiting) whileWaiting();
  }
}

ZenityVersion InstalledZenityVersion(const std::function<void()>& whileWaiting) {
  static const ZenityVersion version{[&] {
    const ZenityResult result = RunZenity({"zenity", "--version"}, whileWaiting);
    return OutcomeOf(result) == ZenityOutcome::Ok ? ZenityMajorFrom(result.output) : 0;
  }()};
  return version;
}

std::string ChosenPath(const ZenityResult& result) {
  if (OutcomeOf(result) != ZenityOutcome::Ok) return "";
  std::string path = result.output;
  if (!path.empty() && path.back() == '\n') path.pop_back();
  return path;
}

bool IsUsablePath(const std::string& path) {
  if (path.empty() || path.front() != '/') return false;
  // UTF-8 as the standard has it: no overlong forms, no surrogates, nothing
  // beyond U+10FFFF; no line breaks or NULs inside.
  for (std::size_t i = 0; i < path.size();) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(path[at]); };
    const unsigned char lead = byte(i);
    if (lead == '\n' || lead == '\0') return false;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the byte after the lead
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (i + length > path.size()) return false;
    if (byte(i + 1) < low || byte(i + 1) > high) return false;
    for (int k = 2; k < length; ++k) {
      if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return false;
    }
    i += length;
  }
  return true;
}

std::string CharacterLocale(const std::vector<std::string>& environment) {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const std::string value = ValueOf(environment, name);
    if (!value.empty()) return value;
  }
  return "";
}

bool SpeaksUtf8(const std::string& locale) {
  if (locale.empty()) return false;  // the C locale of ASCII
  const locale_t opened = ::newlocale(LC_CTYPE_MASK, locale.c_str(), static_cast<locale_t>(nullptr));
  if (opened == static_cast<locale_t>(nullptr)) return false;  // not on this system: the C locale
  const bool utf8 = std::strcmp(::nl_langinfo_l(CODESET, opened), "UTF-8") == 0;
  ::freelocale(opened);
  return utf8;
}

std::vector<std::string> DialogEnvironment(const std::vector<std::string>& environment) {
  if (SpeaksUtf8(CharacterLocale(environment))) return environment;
  // LC_ALL would override LC_CTYPE: what it said for every category goes to
  // LANG, the fallback of all of them, and only the character type changes.
  const std::string all = ValueOf(environment, "LC_ALL");
  std::vector<std::string> changed;
  for (const std::string& entry : environment) {
    if (entry.rfind("LC_CTYPE=", 0) == 0) continue;
    if (!all.empty() && IsLocaleVariable(entry)) continue;
    if (entry.rfind("LC_ALL=", 0) == 0) continue;  // set but empty: as if unset
    changed.push_back(entry);
  }
  if (!all.empty()) changed.push_back("LANG=" + all);
  changed.push_back(std::string("LC_CTYPE=") + Utf8Locale);
  return changed;
}

std::string FailureText(const ZenityResult& result) {
  if (!result.started) return "Das Programm zenity konnte nicht gestartet werden.";
  if (result.tooLong) return "Das Programm zenity hat eine zu lange Antwort gegeben.";
  if (result.status < 0) return "Das Programm zenity ist abgestuerzt.";
  return "Das Programm zenity ist mit dem Status " + std::to_string(result.status) + " beendet worden.";
}

}  // namespace qw
