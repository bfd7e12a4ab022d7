#include "platform/os/posix/ChildProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace qw {
namespace {

using Args = std::vector<std::string>;

// Ordinary programs stand in for a dialog program, in the game's own
// environment, with room for any answer they give here.
ProgramResult RunChild(const Args& arguments, const std::function<void()>& whileWaiting) {
  return RunProgram(arguments, CurrentEnvironment(), 4096, whileWaiting);
}

TEST(ChildProcess, RunsAProgramWithoutAShellAndReadsItsOutput) {
  int calls = 0;
  const ProgramResult printed =
      RunChild({"sh", "-c", "sleep 0.2; printf '%s\\n' \"$0\"", "a b;$(x)"}, [&calls] { ++calls; });
  EXPECT_TRUE(printed.started);
  EXPECT_EQ(printed.status, 0);
  EXPECT_EQ(printed.output, "a b;$(x)\n");  // passed as one argument, nothing expanded
  EXPECT_GT(calls, 0);                      // the caller was called back while waiting

  const ProgramResult failed = RunChild({"false"}, nullptr);
  EXPECT_TRUE(failed.started);
  EXPECT_EQ(failed.status, 1);

  const ProgramResult crashed = RunChild({"sh", "-c", "kill -SEGV $$"}, nullptr);
  EXPECT_TRUE(crashed.started);
  EXPECT_EQ(crashed.status, -1);

  const ProgramResult missing = RunChild({"qw-kein-solches-programm"}, nullptr);
  EXPECT_FALSE(missing.started);
}

// A child that has closed its output but goes on running is still waited
// for, with the window kept alive meanwhile.
TEST(ChildProcess, WaitsForTheChildNotForItsOutput) {
  int calls = 0;
  const ProgramResult result = RunChild({"sh", "-c", "exec >&-; sleep 0.3; exit 7"}, [&calls] { ++calls; });
  EXPECT_EQ(result.status, 7);
  EXPECT_GT(calls, 2);
}

// The child starts clean: no signal blocked or ignored because the game had
// it so, and no descriptor of the game's beyond the first three.
TEST(ChildProcess, TheChildGetsDefaultSignalsAndNoStrayDescriptors) {
  sigset_t blocked, before;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGTERM);
  ASSERT_EQ(sigprocmask(SIG_BLOCK, &blocked, &before), 0);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction oldInt {};
  ASSERT_EQ(sigaction(SIGINT, &ignore, &oldInt), 0);
  const int stray = ::open("/dev/null", O_RDONLY);  // not close-on-exec, as a library might leave one
  ASSERT_GE(stray, 0);
  ASSERT_EQ(::dup2(stray, 57), 57);

  const ProgramResult signals = RunChild({"grep", "-E", "^Sig(Blk|Ign):", "/proc/self/status"}, nullptr);
  const ProgramResult descriptors = RunChild({"ls", "/proc/self/fd"}, nullptr);

  sigprocmask(SIG_SETMASK, &before, nullptr);
  sigaction(SIGINT, &oldInt, nullptr);
  ::close(stray);
  ::close(57);

  // The C library's own real-time signals (32 and up) are its business; the
  // standard ones must all be at their defaults.
  unsigned long long blockedMask = ~0ULL, ignoredMask = ~0ULL;
  ASSERT_EQ(std::sscanf(signals.output.c_str(), "SigBlk: %llx SigIgn: %llx", &blockedMask, &ignoredMask), 2)
      << signals.output;
  EXPECT_EQ(blockedMask, 0U) << signals.output;
  EXPECT_EQ(ignoredMask & 0x7fffffffULL, 0U) << signals.output;
  // 0, 1, 2 and the folder ls itself opens to list them.
  EXPECT_EQ(descriptors.output, "0\n1\n2\n3\n");
}

// A game started with SIGCHLD ignored (a launcher's choice, passed on through
// exec) still sees how its child ended, and keeps its own setting.
TEST(ChildProcess, AnIgnoredSigchldDoesNotHideTheChildsEnd) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction before {};
  ASSERT_EQ(sigaction(SIGCHLD, &ignore, &before), 0);
  const ProgramResult result = RunChild({"sh", "-c", "echo /a/b.txt; exit 0"}, nullptr);
  struct sigaction after {};
  sigaction(SIGCHLD, &before, &after);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, "/a/b.txt\n");
  EXPECT_EQ(after.sa_handler, SIG_IGN);
}

// A game ended by a signal while a child runs takes the child with it,
// and still ends by that signal.
TEST(ChildProcess, ASignalThatEndsTheGameEndsTheChildFirst) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    char file[] = "/tmp/qw-child-pid-XXXXXX";
    const int fd = ::mkstemp(file);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      RunChild({"sh", "-c", "echo $$ >\"$0\"; exec sleep 30", file}, nullptr);
      ::_exit(0);  // only when the signal did not end it
    }
    pid_t child = 0;
    for (int i = 0; i < 500 && child == 0; ++i) {
      if (FILE* in = std::fopen(file, "r")) {
        if (std::fscanf(in, "%d", &child) != 1) child = 0;
        std::fclose(in);
      }
      ::usleep(10000);
    }
    std::remove(file);
    ASSERT_GT(child, 0);
    ::kill(game, signal);
    int status = 0;
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    errno = 0;
    EXPECT_EQ(::kill(child, 0), -1) << "the child outlived the game";
    EXPECT_EQ(errno, ESRCH);
    if (::kill(child, 0) == 0) ::kill(child, SIGKILL);
  }
}

// An exception from the caller's callback ends and reaps the child: no
// process is left behind, running or as a zombie.
TEST(ChildProcess, AnExceptionLeavesNoChildBehind) {
  EXPECT_THROW(RunChild({"sleep", "30"}, [] { throw std::runtime_error("beim Warten"); }),
               std::runtime_error);
  errno = 0;
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

// The child gets the environment it is given and nothing of the game's;
// the program is still found through the game's PATH.
TEST(ChildProcess, TheChildGetsTheGivenEnvironment) {
  const ProgramResult result = RunProgram({"env"}, {"QW_A=1", "QW_B=mit Leerzeichen"}, 4096, nullptr);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, "QW_A=1\nQW_B=mit Leerzeichen\n");
}

// A child that writes more than the caller takes is ended, and no more than
// one byte beyond is kept; an answer of the longest length still counts.
TEST(ChildProcess, OutputBeyondTheLongestIsCutOff) {
  constexpr std::size_t Longest = 100;
  const ProgramResult flood = RunProgram({"yes", "/a/b.txt"}, CurrentEnvironment(), Longest, nullptr);
  EXPECT_TRUE(flood.tooLong);
  EXPECT_EQ(flood.status, -1);
  EXPECT_EQ(flood.output.size(), Longest + 1);

  struct Case {
    std::size_t length;
    bool tooLong;
  };
  for (const Case c : {Case{Longest, false}, Case{Longest + 1, true}}) {
    const std::string text(c.length - 1, 'p');  // and printf's line end
    const ProgramResult answer =
        RunProgram({"printf", "%s\\n", text}, CurrentEnvironment(), Longest, nullptr);
    EXPECT_EQ(answer.tooLong, c.tooLong) << c.length;
    // Cut off, it may have been ended before it could end by itself.
    if (!c.tooLong) {
      EXPECT_EQ(answer.status, 0);
    }
    EXPECT_EQ(answer.output, (text + "\n").substr(0, Longest + 1)) << c.length;
  }
}

}  // namespace
}  // namespace qw
