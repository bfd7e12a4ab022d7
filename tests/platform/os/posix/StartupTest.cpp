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
    EXPECT_EQ(StartVideo(), VideoStart::Started) << SDL_GetError();
    SDL_Quit();
    EXPECT_EQ(ComposeFile(), before);
  }
  ::unsetenv("XCOMPOSEFILE");
}

// Without a window system to connect to, the game learns so before SDL tries
// one and writes complaints of its own; a driver the player named is still
// SDL's to try.
TEST(Startup, NoDisplayIsToldBeforeSdlTriesOne) {
  const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"};
  std::string saved[4];
  bool had[4];
  for (int i = 0; i < 4; ++i) {
    const char* value = std::getenv(names[i]);
    had[i] = value != nullptr;
    if (value) saved[i] = value;
    ::unsetenv(names[i]);
  }
  ::setenv("WAYLAND_DISPLAY", "", 1);  // set, but to nothing

  testing::internal::CaptureStderr();
  EXPECT_EQ(StartVideo(), VideoStart::NoDisplay);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  EXPECT_EQ(StartVideo(), VideoStart::Started) << SDL_GetError();
  SDL_Quit();

  for (int i = 0; i < 4; ++i) {
    if (had[i]) {
      ::setenv(names[i], saved[i].c_str(), 1);
    } else {
      ::unsetenv(names[i]);
    }
  }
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
