// Quarzwiesel: Vier gewinnt against the computer.

#include "platform/sdl/SdlPlatform.h"
#include "shell/Programmlauf.h"
#include "shell/Spiel.h"

int main(int, char*[]) {
  qw::SdlPlatform platform;
  qw::Spiel spiel(platform);
  return qw::Programmlauf(platform, [&] { return spiel.Starten(); });
}
