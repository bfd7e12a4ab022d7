#include "platform/os/posix/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

extern char** environ;

namespace qw {

namespace {

constexpr int PollMillis = 50;

// A signal that ends the game, noted while a child runs (see ChildSignals).
volatile std::sig_atomic_t endingSignal = 0;

extern "C" void NoteEndingSignal(int signal) {
  endingSignal = signal;
}

// The signal handling that a child needs, for as long as it runs, whatever
// the game inherited. An ignored SIGCHLD lets the system reap the child by
// itself, and its end would look like a crash: it is the default meanwhile.
// A signal that ends the game (a logout, `kill`) is noted instead, so that
// the child can be ended first; the destructor then gives the signal back to
// the game's own handling, which ends the game as before.
class ChildSignals {
 public:
  ChildSignals() {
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
  ~ChildSignals() {
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    for (int i = 0; i < EndingCount; ++i) {
      if (changed_[i]) ::sigaction(Ending[i], &standard, nullptr);
    }
    if (childChanged_) ::sigaction(SIGCHLD, &childBefore_, nullptr);
    if (endingSignal != 0) ::raise(endingSignal);
  }
  ChildSignals(const ChildSignals&) = delete;
  ChildSignals& operator=(const ChildSignals&) = delete;

  static bool EndRequested() { return endingSignal != 0; }

 private:
  static constexpr int EndingCount = 3;
  static constexpr int Ending[EndingCount] = {SIGTERM, SIGINT, SIGHUP};
  bool changed_[EndingCount] = {};
  struct sigaction childBefore_ {};
  bool childChanged_ = false;
};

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

// The child while it runs. The owner polls it without blocking, so the
// game's window goes on repainting; if the owner is left by an exception,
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
  // error to /dev/null (a dialog program's chatter about accessibility buses
  // and the like). The game's signal handling and blocked signals are not
  // the child's business, nor any descriptor of the game's beyond the first
  // three.
  bool Start(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
             int outputFd) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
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

// Appends what the pipe holds now, but never more than one byte beyond
// `longest`; false once it is closed or broken.
bool TakeOutput(int fd, std::size_t longest, std::string& output) {
  char buffer[4096];
  while (output.size() <= longest) {
    const std::size_t room = std::min(sizeof buffer - 1, longest - output.size()) + 1;
    const ssize_t got = ::read(fd, buffer, room);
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

ProgramResult RunProgram(const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment, std::size_t longestOutput,
                         const std::function<void()>& whileWaiting) {
  ProgramResult result;
  int ends[2];
  if (arguments.empty() || ::pipe2(ends, O_CLOEXEC) != 0) return result;
  Descriptor readEnd(ends[0]);
  Descriptor writeEnd(ends[1]);
  // Made before the child and undone after it is reaped.
  const ChildSignals signals;
  // Only our end waits for nothing; the child's standard output stays blocking.
  ::fcntl(readEnd.Get(), F_SETFL, ::fcntl(readEnd.Get(), F_GETFL) | O_NONBLOCK);

  ChildProcess child;
  if (!child.Start(arguments, environment, writeEnd.Get())) return result;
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
      if (ready > 0 && !TakeOutput(readEnd.Get(), longestOutput, result.output)) readEnd.Close();
    } else {
      ::poll(nullptr, 0, PollMillis);
    }
    // The game is being ended: the child goes first (ChildProcess), then
    // the game (ChildSignals).
    if (ChildSignals::EndRequested()) {
      result.status = -1;
      return result;
    }
    if (child.Ended(result.status)) {
      if (readEnd.Open()) TakeOutput(readEnd.Get(), longestOutput, result.output);
      result.tooLong = result.output.size() > longestOutput;
      return result;
    }
    // Ending the child on the way out (ChildProcess) also ends the flood.
    if (result.output.size() > longestOutput) {
      result.tooLong = true;
      result.status = -1;
      return result;
    }
    if (ready <= 0 && whileWaiting) whileWaiting();
  }
}

std::vector<std::string> CurrentEnvironment() {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
  return environment;
}

}  // namespace qw
