#include "platform/os/posix/Zenity.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/os/posix/ErrorWords.h"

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
    bool tooLong;
    ZenityOutcome outcome;
    const char* path;
  };
  const Case cases[] = {
      {true, 0, "/a/b.txt\n", false, ZenityOutcome::Ok, "/a/b.txt"},
      {true, 0, "/a/mit Leerzeichen.txt\n", false, ZenityOutcome::Ok, "/a/mit Leerzeichen.txt"},
      {true, 1, "", false, ZenityOutcome::Cancelled, ""},
      {true, 5, "/a/b.txt\n", false, ZenityOutcome::Failed, ""},           // timed out
      {true, 255, "", false, ZenityOutcome::Failed, ""},                   // an option it does not know
      {true, -1, "", false, ZenityOutcome::Failed, ""},                    // ended by a signal
      {true, 0, "/a/b.txt\n/a/b.txt\n", true, ZenityOutcome::Failed, ""},  // cut off after a flood
      {false, -1, "", false, ZenityOutcome::Missing, ""},                  // not installed
  };
  for (const Case& c : cases) {
    ProgramResult result;
    result.started = c.started;
    result.status = c.status;
    result.output = c.output;
    result.tooLong = c.tooLong;
    EXPECT_EQ(OutcomeOf(result), c.outcome) << c.status;
    EXPECT_EQ(ChosenPath(result), c.path) << c.status;
  }
}

// A dialog that gave no answer says why on standard error: what kept it from
// running comes before how it ended.
TEST(Zenity, AFailureSaysWhy) {
  struct Case {
    bool started;
    int status;
    bool tooLong;
    const char* text;
  };
  const Case cases[] = {
      {false, -1, false, "Das Programm zenity konnte nicht gestartet werden."},
      {true, -1, true, "Das Programm zenity hat eine zu lange Antwort gegeben."},
      {true, 0, true, "Das Programm zenity hat eine zu lange Antwort gegeben."},
      {true, -1, false, "Das Programm zenity ist abgestuerzt."},
      {true, 255, false, "Das Programm zenity ist mit dem Status 255 beendet worden."},
  };
  for (const Case& c : cases) {
    ProgramResult result;
    result.started = c.started;
    result.status = c.status;
    result.tooLong = c.tooLong;
    EXPECT_EQ(ZenityFailureText(result), c.text);
  }
}

// zenity's answer is taken up to the longest path and its line end; one byte
// more is refused.
TEST(Zenity, TheLongestPathIsTheLongestAnswer) {
  const std::string longest = "/" + std::string(MaxZenityOutput - 2, 'p');
  const ProgramResult answer = RunZenity({"printf", "%s\\n", longest}, nullptr);
  EXPECT_EQ(OutcomeOf(answer), ZenityOutcome::Ok);
  EXPECT_EQ(ChosenPath(answer), longest);
  EXPECT_EQ(OutcomeOf(RunZenity({"printf", "%s\\n", longest + "p"}, nullptr)), ZenityOutcome::Failed);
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
  const ProgramResult charmap = RunZenity({"locale", "charmap"}, nullptr);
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
