#include "platform/ErrorText.h"

#include <gtest/gtest.h>

namespace qw {
namespace {

// The lines for standard error that put the game's words and the system's
// reason together, each as the player reads it.
TEST(ErrorText, TheSystemsReasonFollowsTheGamesWords) {
  struct Case {
    std::string line;
    const char* expected;
  };
  const Case cases[] = {
      {PlatformErrorOf(WindowTrouble::NoDisplay).what(),
       "Kein Bildschirm gefunden: Das Spiel braucht ein Fenstersystem (ist DISPLAY gesetzt?).\n"},
      {PlatformErrorOf(WindowTrouble::NoWindow, "No matching GL pixel format available").what(),
       "Das Fenster laesst sich nicht oeffnen: No matching GL pixel format available\n"},
      {PlatformErrorOf(WindowTrouble::NoDrawing).what(), "Im Fenster laesst sich nicht zeichnen: \n"},
      {ProgramFolderRefusal("/spiel"), "Kann nicht in den Programmordner /spiel wechseln\n"},
      {ProgramFolderRefusal("C:\\Spiele\\Quarzwiesel", "Windows-Fehler 5"),
       "Kann nicht in den Programmordner C:\\Spiele\\Quarzwiesel wechseln (Windows-Fehler 5).\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.line, c.expected);
}

}  // namespace
}  // namespace qw
