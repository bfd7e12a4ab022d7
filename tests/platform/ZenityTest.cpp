/*
 * Checks the argument lists built for zenity's message, question and file dialogs, how the result
 * of a run becomes a chosen path, and the running of a child process. The lists are compared
 * whole, so the order of the arguments counts as well as their text. Only the last test starts
 * processes, and it needs sh, sleep and false on the system.
 */
#include "platform/sdl/Zenity.h"

#include <gtest/gtest.h>

namespace qw {
namespace {

using Args = std::vector<std::string>;

TEST(Zenity, MessageBoxArguments) {
  EXPECT_EQ(MessageArguments("Vier-gewinnt-Gegner: Quarzwiesel", "Zeile 1\nZeile 2", 4194311),
            (Args{"zenity", "--info", "--no-markup", "--title=Vier-gewinnt-Gegner: Quarzwiesel",
                  "--text=Zeile 1\nZeile 2", "--attach=4194311"}));
  // Without a window nothing is attached; a text that looks like an option
  // or like markup stays text.
  EXPECT_EQ(MessageArguments("T", "--help <b>&", 0),
            (Args{"zenity", "--info", "--no-markup", "--title=T", "--text=--help <b>&"}));
}

TEST(Zenity, QuestionArguments) {
  EXPECT_EQ(QuestionArguments("T", "Ersetzen?\n<ja>", 9),
            (Args{"zenity", "--question", "--no-markup", "--title=T", "--text=Ersetzen?\n<ja>",
                  "--ok-label=Ja", "--cancel-label=Nein", "--attach=9"}));
}

TEST(Zenity, FileDialogArguments) {
  // Saving adds --save and --confirm-overwrite after the filter; opening, below, has neither, and
  // its window 0 leaves out --attach. The bare extension txt becomes the pattern *.txt.
  EXPECT_EQ(
      FileDialogArguments("Speicher Vier-gewinnt-Spiel", "txt", true, "/spiel/Beispiel-Situationen/", 77),
      (Args{"zenity", "--file-selection", "--title=Speicher Vier-gewinnt-Spiel",
            "--filename=/spiel/Beispiel-Situationen/", "--file-filter=*.txt", "--save", "--confirm-overwrite",
            "--attach=77"}));
  EXPECT_EQ(FileDialogArguments("Lade Vier-gewinnt-Spiel", "txt", false, "/mit Leerzeichen/B/", 0),
            (Args{"zenity", "--file-selection", "--title=Lade Vier-gewinnt-Spiel",
                  "--filename=/mit Leerzeichen/B/", "--file-filter=*.txt"}));
}

TEST(Zenity, ChosenPath) {
  struct Case {
    bool started;
    int status;
    const char* output;
    const char* path;
  };
  // A path counts only after a start and status 0, and loses its final line break. Status 5 gives
  // an empty path although the output holds one.
  const Case cases[] = {
      {true, 0, "/a/b.txt\n", "/a/b.txt"},
      {true, 0, "/a/mit Leerzeichen.txt\n", "/a/mit Leerzeichen.txt"},
      {true, 1, "", ""},            // cancelled
      {true, 5, "/a/b.txt\n", ""},  // timed out or failed
      {false, -1, "", ""},          // not installed
  };
  for (const Case& c : cases) {
    ZenityResult result;
    result.started = c.started;
    result.status = c.status;
    result.output = c.output;
    EXPECT_EQ(ChosenPath(result), c.path) << c.output;
  }
}

// The spawning itself, with ordinary programs standing in for zenity.
TEST(Zenity, RunsAProgramWithoutAShellAndReadsItsOutput) {
  int calls = 0;
  // With sh -c the argument after the script becomes $0, so the script prints it back as received.
  // The 0.2 s sleep leaves time for the callback to run.
  const ZenityResult printed =
      RunZenity({"sh", "-c", "sleep 0.2; printf '%s\\n' \"$0\"", "a b;$(x)"}, [&calls] { ++calls; });
  EXPECT_TRUE(printed.started);
  EXPECT_EQ(printed.status, 0);
  EXPECT_EQ(printed.output, "a b;$(x)\n");  // passed as one argument, nothing expanded
  EXPECT_GT(calls, 0);                      // the caller was called back while waiting

  // A null callback is accepted, and a program that ran and failed still counts as started.
  const ZenityResult failed = RunZenity({"false"}, nullptr);
  EXPECT_TRUE(failed.started);
  EXPECT_EQ(failed.status, 1);

  const ZenityResult missing = RunZenity({"qw-kein-solches-programm"}, nullptr);
  EXPECT_FALSE(missing.started);
}

}  // namespace
}  // namespace qw
