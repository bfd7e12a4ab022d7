#include "platform/os/Startup.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace qw {
namespace {

std::string ComposeFile() {
  const char* value = std::getenv("XCOMPOSEFILE");
  return value ? value : "(not set)";
}

// SDL's video starts with an empty compose table, but the player's own
// setting is back afterwards, for the dialog programs the game starts.
TEST(Startup, ThePlayersComposeTableIsBackOnceTheVideoHasStarted) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  for (const char* players : {static_cast<const char*>(nullptr), "/home/spieler/.XCompose", ""}) {
    if (players) {
      ::setenv("XCOMPOSEFILE", players, 1);
    } else {
      ::unsetenv("XCOMPOSEFILE");
    }
    const std::string before = ComposeFile();
    EXPECT_TRUE(StartVideo()) << SDL_GetError();
    SDL_Quit();
    EXPECT_EQ(ComposeFile(), before);
  }
  ::unsetenv("XCOMPOSEFILE");
}

// What ALSA says about a missing sound card is hushed while the device is
// looked for; the game's own messages go to standard error as before.
TEST(Startup, StandardErrorIsQuietOnlyWhileTheSoundDeviceIsOpened) {
  testing::internal::CaptureStderr();
  OpenSoundDevice([] { std::fputs("ALSA lib: cannot find card '0'\n", stderr); });
  std::fputs("Meldung des Spiels\n", stderr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Meldung des Spiels\n");
}

}  // namespace
}  // namespace qw
