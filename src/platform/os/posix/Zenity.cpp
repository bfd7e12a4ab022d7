#include "platform/os/posix/Zenity.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace qw {

namespace {

constexpr int PollMillis = 50;
constexpr int CancelStatus = 1;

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
    const int spawned = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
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

std::string FailureText(const ZenityResult& result) {
  if (!result.started) return "Das Programm zenity konnte nicht gestartet werden.";
  if (result.tooLong) return "Das Programm zenity hat eine zu lange Antwort gegeben.";
  if (result.status < 0) return "Das Programm zenity ist abgestuerzt.";
  return "Das Programm zenity ist mit dem Status " + std::to_string(result.status) + " beendet worden.";
}

}  // namespace qw
