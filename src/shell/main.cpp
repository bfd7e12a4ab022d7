// Quarzwiesel: Vier gewinnt against the computer.

#include <cstdio>
#include <exception>

#include "platform/PlatformError.h"
#include "platform/sdl/SdlPlatform.h"
#include "shell/Befehlszeile.h"
#include "shell/Programmlauf.h"
#include "shell/Spiel.h"

int main(int argc, char* argv[]) {
  // --help, --version and wrong calls are answered before the window system
  // is asked for anything: they work without a display.
  const qw::Befehlszeile befehlszeile = qw::BefehlszeileLesen({argv + 1, argv + argc});
  if (!befehlszeile.spielen) {
    std::fputs(befehlszeile.fehler.c_str(), stderr);
    const bool ausgegeben = std::fputs(befehlszeile.ausgabe.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
    // A help that did not arrive (a full disk) is no success.
    return ausgegeben ? befehlszeile.status : 1;
  }
  try {
    qw::SdlPlatform platform;
    qw::Spiel spiel(platform, platform.FromStartFolder(befehlszeile.datei));
    return platform.RunFrames([&] { return qw::Programmlauf(platform, [&] { return spiel.Schritt(); }); });
  } catch (const qw::PlatformError& fehler) {
    // The platform could not start or open the window (no display): there is
    // no window to show the message in.
    std::fputs(fehler.what(), stderr);
    return -1;
  } catch (const std::exception& fehler) {
    std::fprintf(stderr, "%s\n", fehler.what());
    return -1;
  }
}
