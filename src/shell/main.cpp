// Quarzwiesel: Vier gewinnt against the computer.

#include <cstdio>

#include "platform/PlatformError.h"
#include "platform/sdl/SdlPlatform.h"
#include "shell/Programmlauf.h"
#include "shell/Spiel.h"

int main(int, char*[]) {
  try {
    qw::SdlPlatform platform;
    qw::Spiel spiel(platform);
    return qw::Programmlauf(platform, [&] { return spiel.Starten(); });
  } catch (const qw::PlatformError& fehler) {
    // The platform could not start or open the window (no display): there is
    // no window to show the message in.
    std::fputs(fehler.what(), stderr);
    return -1;
  }
}
