#include "platform/sdl/Zenity.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace qw {

namespace {

constexpr int PollMillis = 50;

void AddAttach(std::vector<std::string>& arguments, std::uint64_t window) {
  if (window != 0) arguments.push_back("--attach=" + std::to_string(window));
}

// The pipe from zenity's standard output, closed on every way out.
class PipeEnds {
 public:
  ~PipeEnds() {
    if (readEnd >= 0) close(readEnd);
    if (writeEnd >= 0) close(writeEnd);
  }
  int readEnd = -1, writeEnd = -1;
};

int WaitForExit(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::vector<std::string> MessageArguments(const std::string& caption, const std::string& text,
                                          std::uint64_t window) {
  // --no-markup: the text is shown as it stands, "<" and "&" included;
  // the "--name=value" form keeps a text that starts with "-" one value.
  std::vector<std::string> arguments{"zenity", "--info", "--no-markup", "--title=" + caption,
                                     "--text=" + text};
  AddAttach(arguments, window);
  return arguments;
}

std::vector<std::string> QuestionArguments(const std::string& caption, const std::string& text,
                                           std::uint64_t window) {
  std::vector<std::string> arguments{
      "zenity",         "--question",    "--no-markup",        "--title=" + caption,
      "--text=" + text, "--ok-label=Ja", "--cancel-label=Nein"};
  AddAttach(arguments, window);
  return arguments;
}

std::vector<std::string> FileDialogArguments(const std::string& title, const std::string& extension,
                                             bool save, const std::string& initialFolder,
                                             std::uint64_t window) {
  // A --filename that ends in "/" opens that folder and presets no name.
  std::vector<std::string> arguments{"zenity", "--file-selection", "--title=" + title,
                                     "--filename=" + initialFolder, "--file-filter=*." + extension};
  if (save) {
    arguments.push_back("--save");
    arguments.push_back("--confirm-overwrite");
  }
  AddAttach(arguments, window);
  return arguments;
}

ZenityResult RunZenity(const std::vector<std::string>& arguments, const std::function<void()>& whileWaiting) {
  ZenityResult result;
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  PipeEnds output;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return result;
  output.readEnd = ends[0];
  output.writeEnd = ends[1];

  // 1. The child's standard output is our pipe; its standard error (GTK's
  //    chatter about accessibility buses and the like) goes nowhere.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output.writeEnd, STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return result;
  result.started = true;
  close(output.writeEnd);
  output.writeEnd = -1;

  // 2. Read until zenity closes its output, which it does when it ends.
  char buffer[4096];
  for (;;) {
    pollfd readable{output.readEnd, POLLIN, 0};
    const int ready = poll(&readable, 1, PollMillis);
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) {
      if (whileWaiting) whileWaiting();
      continue;
    }
    const ssize_t got = read(output.readEnd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    result.output.append(buffer, static_cast<std::size_t>(got));
  }
  result.status = WaitForExit(pid);
  return result;
}

std::string ChosenPath(const ZenityResult& result) {
  if (!result.started || result.status != 0) return "";
  std::string path = result.output;
  if (!path.empty() && path.back() == '\n') path.pop_back();
  return path;
}

}  // namespace qw
