#include "platform/os/posix/Zenity.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace qw {
namespace {

using Args = std::vector<std::string>;

constexpr ZenityVersion Zenity3{3};
constexpr ZenityVersion Zenity4{4};

const FileType Positionen{"Spielsituationen", "txt"};

TEST(Zenity, MessageBoxArguments) {
  EXPECT_EQ(MessageArguments("Vier-gewinnt-Gegner: Quarzwiesel", "Zeile 1\nZeile 2", 4194311, Zenity3),
            (Args{"zenity", "--info", "--no-markup", "--title=Vier-gewinnt-Gegner: Quarzwiesel",
                  "--text=Zeile 1\nZeile 2", "--attach=4194311"}));
  // Without a window nothing is attached; a text that looks like an option
  // or like markup stays text.
  EXPECT_EQ(MessageArguments("T", "--help <b>&", 0, Zenity3),
            (Args{"zenity", "--info", "--no-markup", "--title=T", "--text=--help <b>&"}));
  // zenity 4 only warns about --attach.
  EXPECT_EQ(MessageArguments("T", "x", 9, Zenity4),
            (Args{"zenity", "--info", "--no-markup", "--title=T", "--text=x"}));
}

TEST(Zenity, QuestionArguments) {
  EXPECT_EQ(QuestionArguments("T", "Ersetzen?\n<ja>", 9, Zenity3),
            (Args{"zenity", "--question", "--no-markup", "--title=T", "--text=Ersetzen?\n<ja>",
                  "--ok-label=Ja", "--cancel-label=Nein", "--attach=9"}));
  EXPECT_EQ(QuestionArguments("T", "?", 9, Zenity4).back(), "--cancel-label=Nein");
}

// The filter shows its name and the extension as a player reads them, and
// matches the extension in any case: "a.TXT" stays visible.
TEST(Zenity, FileDialogArguments) {
  EXPECT_EQ(FileDialogArguments("Speicher Vier-gewinnt-Spiel", Positionen, true,
                                "/spiel/Beispiel-Situationen/", 77, Zenity3),
            (Args{"zenity", "--file-selection", "--title=Speicher Vier-gewinnt-Spiel",
                  "--filename=/spiel/Beispiel-Situationen/",
                  "--file-filter=Spielsituationen (*.txt) | *.[tT][xX][tT]", "--save", "--confirm-overwrite",
                  "--attach=77"}));
  EXPECT_EQ(
      FileDialogArguments("Lade Vier-gewinnt-Spiel", Positionen, false, "/mit Leerzeichen/B/", 0, Zenity3),
      (Args{"zenity", "--file-selection", "--title=Lade Vier-gewinnt-Spiel", "--filename=/mit Leerzeichen/B/",
            "--file-filter=Spielsituationen (*.txt) | *.[tT][xX][tT]"}));
  // zenity 4's save dialog asks before replacing by itself; an unknown
  // version is asked to, as zenity 3 must be.
  EXPECT_EQ(FileDialogArguments("S", Positionen, true, "/b/", 77, Zenity4),
            (Args{"zenity", "--file-selection", "--title=S", "--filename=/b/",
                  "--file-filter=Spielsituationen (*.txt) | *.[tT][xX][tT]", "--save"}));
  EXPECT_EQ(FileDialogArguments("S", Positionen, true, "/b/", 0, ZenityVersion{}).back(),
            "--confirm-overwrite");
}

TEST(Zenity, MajorVersion) {
  EXPECT_EQ(ZenityMajorFrom("3.44.0\n"), 3);
  EXPECT_EQ(ZenityMajorFrom("4.0.1\n"), 4);
  EXPECT_EQ(ZenityMajorFrom("12\n"), 12);
  EXPECT_EQ(ZenityMajorFrom(""), 0);
  EXPECT_EQ(ZenityMajorFrom("zenity: unknown option\n"), 0);
  EXPECT_EQ(ZenityMajorFrom("3x"), 0);
}

// Only zenity's cancel status is the user's cancel; everything else is a
// failure of the dialog program and gives no path.
TEST(Zenity, OutcomeAndChosenPath) {
  struct Case {
    bool started;
    int status;
    const char* output;
    ZenityOutcome outcome;
    const char* path;
  };
  const Case cases[] = {
      {true, 0, "/a/b.txt\n", ZenityOutcome::Ok, "/a/b.txt"},
      {true, 0, "/a/mit Leerzeichen.txt\n", ZenityOutcome::Ok, "/a/mit Leerzeichen.txt"},
      {true, 1, "", ZenityOutcome::Cancelled, ""},
      {true, 5, "/a/b.txt\n", ZenityOutcome::Failed, ""},  // timed out
      {true, 255, "", ZenityOutcome::Failed, ""},          // an option it does not know
      {true, -1, "", ZenityOutcome::Failed, ""},           // ended by a signal
      {false, -1, "", ZenityOutcome::Missing, ""},         // not installed
  };
  for (const Case& c : cases) {
    ZenityResult result;
    result.started = c.started;
    result.status = c.status;
    result.output = c.output;
    EXPECT_EQ(OutcomeOf(result), c.outcome) << c.status;
    EXPECT_EQ(ChosenPath(result), c.path) << c.status;
  }
}

// An answer is used only when it names a file as the player chose it.
TEST(Zenity, OnlyAnAbsoluteUtf8PathIsAUsableAnswer) {
  struct Case {
    const char* path;
    bool usable;
  };
  const Case cases[] = {
      {"/a/Zug-\xC3\xA4.txt", true},               // ä
      {"/a/\xE2\x82\xAC \xF0\x9F\x98\x80", true},  // the euro sign, an emoji
      {"/a/mit Leerzeichen.txt", true},
      {"(null)", false},  // zenity's answer for a name that is not UTF-8
      {"a/relativ.txt", false},
      {"", false},
      {"/a/\xE4.txt", false},          // Latin-1
      {"/a/\xC3", false},              // cut short
      {"/a/\xC0\xAF", false},          // an overlong "/"
      {"/a/\xED\xA0\x80", false},      // a surrogate
      {"/a/\xF4\x90\x80\x80", false},  // beyond U+10FFFF
      {"/a/zwei\nZeilen", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsUsablePath(c.path), c.usable) << c.path;
}

// The dialog program speaks UTF-8 whatever locale the game has; where the
// game's already does, its environment goes on unchanged.
TEST(Zenity, TheDialogEnvironmentSpeaksUtf8) {
  ASSERT_TRUE(SpeaksUtf8("C.UTF-8"));
  EXPECT_FALSE(SpeaksUtf8("C"));
  EXPECT_FALSE(SpeaksUtf8(""));
  EXPECT_FALSE(SpeaksUtf8("xx_QW.UTF-8"));  // named UTF-8, but not on this system

  struct Case {
    const char* what;
    Args environment;
    Args expected;
  };
  const Case cases[] = {
      {"no locale at all", {"HOME=/h"}, {"HOME=/h", "LC_CTYPE=C.UTF-8"}},
      {"LANG=C", {"LANG=C", "HOME=/h"}, {"LANG=C", "HOME=/h", "LC_CTYPE=C.UTF-8"}},
      {"already UTF-8", {"LANG=C.UTF-8", "HOME=/h"}, {"LANG=C.UTF-8", "HOME=/h"}},
      {"LC_CTYPE decides", {"LANG=C.UTF-8", "LC_CTYPE=POSIX"}, {"LANG=C.UTF-8", "LC_CTYPE=C.UTF-8"}},
      // LC_ALL goes to LANG, so that only the character type changes.
      {"LC_ALL=C",
       {"LC_ALL=C", "LANG=C.UTF-8", "LC_MESSAGES=C.UTF-8", "LANGUAGE=de"},
       {"LANGUAGE=de", "LANG=C", "LC_CTYPE=C.UTF-8"}},
      // LC_ALL overrides LC_CTYPE: under LC_ALL=C the child speaks no UTF-8,
      // whatever LC_CTYPE says.
      {"LC_ALL before LC_CTYPE",
       {"LC_ALL=C", "LC_CTYPE=C.UTF-8", "HOME=/h"},
       {"HOME=/h", "LANG=C", "LC_CTYPE=C.UTF-8"}},
      {"LC_ALL empty counts as unset", {"LC_ALL=", "LANG=C"}, {"LANG=C", "LC_CTYPE=C.UTF-8"}},
      {"LC_ALL in UTF-8", {"LC_ALL=C.UTF-8", "LANG=C"}, {"LC_ALL=C.UTF-8", "LANG=C"}},
  };
  for (const Case& c : cases) EXPECT_EQ(DialogEnvironment(c.environment), c.expected) << c.what;
}

// The environment a child really gets: in a game started with LANG=C, the
// dialog program's character set is UTF-8.
TEST(Zenity, TheChildSpeaksUtf8UnderLangC) {
  const char* before[] = {std::getenv("LANG"), std::getenv("LC_ALL"), std::getenv("LC_CTYPE")};
  const std::string saved[] = {before[0] ? before[0] : "", before[1] ? before[1] : "",
                               before[2] ? before[2] : ""};
  ::setenv("LANG", "C", 1);
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_CTYPE");
  const ZenityResult charmap = RunZenity({"locale", "charmap"}, nullptr);
  const char* names[] = {"LANG", "LC_ALL", "LC_CTYPE"};
  for (int i = 0; i < 3; ++i) {
    if (before[i]) {
      ::setenv(names[i], saved[i].c_str(), 1);
    } else {
      ::unsetenv(names[i]);
    }
  }
  EXPECT_EQ(charmap.output, "UTF-8\n");
}

// The spawning itself, with ordinary programs standing in for zenity.
TEST(Zenity, RunsAProgramWithoutAShellAndReadsItsOutput) {
  int calls = 0;
  const ZenityResult printed =
      RunZenity({"sh", "-c", "sleep 0.2; printf '%s\\n' \"$0\"", "a b;$(x)"}, [&calls] { ++calls; });
  EXPECT_TRUE(printed.started);
  EXPECT_EQ(printed.status, 0);
  EXPECT_EQ(printed.output, "a b;$(x)\n");  // passed as one argument, nothing expanded
  EXPECT_GT(calls, 0);                      // the caller was called back while waiting

  const ZenityResult failed = RunZenity({"false"}, nullptr);
  EXPECT_TRUE(failed.started);
  EXPECT_EQ(failed.status, 1);

  const ZenityResult crashed = RunZenity({"sh", "-c", "kill -SEGV $$"}, nullptr);
  EXPECT_TRUE(crashed.started);
  EXPECT_EQ(OutcomeOf(crashed), ZenityOutcome::Failed);

  const ZenityResult missing = RunZenity({"qw-kein-solches-programm"}, nullptr);
  EXPECT_FALSE(missing.started);
}

// A child that has closed its output but goes on running is still waited
// for, with the window kept alive meanwhile.
TEST(Zenity, WaitsForTheChildNotForItsOutput) {
  int calls = 0;
  const ZenityResult result = RunZenity({"sh", "-c", "exec >&-; sleep 0.3; exit 7"}, [&calls] { ++calls; });
  EXPECT_EQ(result.status, 7);
  EXPECT_GT(calls, 2);
}

// The child starts clean: no signal blocked or ignored because the game had
// it so, and no descriptor of the game's beyond the first three.
TEST(Zenity, TheChildGetsDefaultSignalsAndNoStrayDescriptors) {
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

  const ZenityResult signals = RunZenity({"grep", "-E", "^Sig(Blk|Ign):", "/proc/self/status"}, nullptr);
  const ZenityResult descriptors = RunZenity({"ls", "/proc/self/fd"}, nullptr);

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
// exec) still sees how its dialog ended, and keeps its own setting.
TEST(Zenity, AnIgnoredSigchldDoesNotHideTheChildsEnd) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction before {};
  ASSERT_EQ(sigaction(SIGCHLD, &ignore, &before), 0);
  const ZenityResult result = RunZenity({"sh", "-c", "echo /a/b.txt; exit 0"}, nullptr);
  struct sigaction after {};
  sigaction(SIGCHLD, &before, &after);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(OutcomeOf(result), ZenityOutcome::Ok);
  EXPECT_EQ(ChosenPath(result), "/a/b.txt");
  EXPECT_EQ(after.sa_handler, SIG_IGN);
}

// A game ended by a signal while a dialog is open takes the dialog with it,
// and still ends by that signal.
TEST(Zenity, ASignalThatEndsTheGameEndsTheDialogFirst) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    char file[] = "/tmp/qw-zenity-pid-XXXXXX";
    const int fd = ::mkstemp(file);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      RunZenity({"sh", "-c", "echo $$ >\"$0\"; exec sleep 30", file}, nullptr);
      ::_exit(0);  // only when the signal did not end it
    }
    pid_t dialog = 0;
    for (int i = 0; i < 500 && dialog == 0; ++i) {
      if (FILE* in = std::fopen(file, "r")) {
        if (std::fscanf(in, "%d", &dialog) != 1) dialog = 0;
        std::fclose(in);
      }
      ::usleep(10000);
    }
    std::remove(file);
    ASSERT_GT(dialog, 0);
    ::kill(game, signal);
    int status = 0;
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    errno = 0;
    EXPECT_EQ(::kill(dialog, 0), -1) << "the dialog outlived the game";
    EXPECT_EQ(errno, ESRCH);
    if (::kill(dialog, 0) == 0) ::kill(dialog, SIGKILL);
  }
}

// An exception from the caller's callback ends and reaps the child: no
// process is left behind, running or as a zombie.
TEST(Zenity, AnExceptionLeavesNoChildBehind) {
  EXPECT_THROW(RunZenity({"sleep", "30"}, [] { throw std::runtime_error("beim Warten"); }),
               std::runtime_error);
  errno = 0;
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

// A dialog program that floods its output is ended once it has written more
// than any path can be, and its answer refused; an answer of the longest
// length a path can have still counts.
TEST(Zenity, AFloodOfOutputIsCutOffAndRefused) {
  const ZenityResult flood = RunZenity({"yes", "/a/b.txt"}, nullptr);
  EXPECT_TRUE(flood.tooLong);
  EXPECT_LT(flood.output.size(), 2 * MaxZenityOutput);
  EXPECT_EQ(OutcomeOf(flood), ZenityOutcome::Failed);
  EXPECT_EQ(ChosenPath(flood), "");
  EXPECT_EQ(FailureText(flood), "Das Programm zenity hat eine zu lange Antwort gegeben.");

  const std::string longest = "/" + std::string(MaxZenityOutput - 2, 'p');
  const ZenityResult answer = RunZenity({"printf", "%s\\n", longest}, nullptr);
  EXPECT_EQ(OutcomeOf(answer), ZenityOutcome::Ok);
  EXPECT_EQ(ChosenPath(answer), longest);
}

// Asking zenity for its version can take a second; the window stays alive
// meanwhile, as during every other wait for a child.
TEST(Zenity, TheVersionIsAskedWhileTheWindowIsKeptAlive) {
  char folder[] = "/tmp/qw-zenity-XXXXXX";
  ASSERT_NE(::mkdtemp(folder), nullptr);
  const std::string program = std::string(folder) + "/zenity";
  FILE* script = std::fopen(program.c_str(), "w");
  ASSERT_NE(script, nullptr);
  std::fputs("#!/bin/sh\nsleep 0.4\necho 3.44.0\n", script);
  std::fclose(script);
  ::chmod(program.c_str(), 0755);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
  ::setenv("PATH", (std::string(folder) + ":" + path).c_str(), 1);

  int calls = 0;
  const ZenityVersion version = InstalledZenityVersion([&calls] { ++calls; });
  ::setenv("PATH", path.c_str(), 1);
  std::remove(program.c_str());
  ::rmdir(folder);
  EXPECT_EQ(version.major, 3);
  EXPECT_GT(calls, 2);
}

}  // namespace
}  // namespace qw
