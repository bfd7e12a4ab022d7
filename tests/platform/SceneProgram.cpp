// Drives the real SDL platform for the window tests (see window-*.sh): draws
// a known scene, reports what the platform tells about input on standard
// output, one line per fact, and shows dialogs on request.
//
//   qw_platform_scene DATA MODE [ARG...]
//     scene           the scene, then report pointer, clicks and the close request
//     waitkey         the scene, 2.5 s busy, then keys flushed and frames until a key; then report
//                     close request and clicks
//     idle            redraw a game-like screen every frame until closed (for measuring)
//     sound           load and play DATA/ton.ogg, report the handles
//     message TEXT    the scene, then a message box
//     dialog save|open FOLDER   the scene, then a file dialog; report the path chosen

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/sdl/SdlPlatform.h"

namespace {

using qw::Color;

constexpr Color Hintergrund{148, 73, 0};

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

struct Scene {
  qw::Image alpha, strip;
};

Scene OpenScene(qw::Platform& platform, const std::string& data) {
  platform.SetTitle("Quarzwiesel Szenentest");
  platform.OpenWindow(504, 396);
  platform.SetAlphaBlending();
  platform.SetClearColor(Hintergrund);
  Scene scene;
  scene.alpha = platform.LoadPicture(data + "/alpha.png").handle;
  // Cells 1 and 2 of the four: the top-right (green) and the bottom-left (blue).
  scene.strip = platform.LoadPictureStrip(data + "/strip.jpg", 32, 32, 1, 2).handle;
  Say(std::string("bilder ") + (scene.alpha.Valid() ? "gut" : "fehlt") + " " +
      (scene.strip.Valid() ? "gut" : "fehlt"));
  const qw::Loaded<qw::Image> fehlend = platform.LoadPicture(data + "/nicht-da.png");
  Say("fehlendes bild " + (fehlend.handle.Valid() ? "gut" : fehlend.failure.reason));
  return scene;
}

// The picture the tests check pixel by pixel (coordinates in window-scene.sh).
void DrawScene(qw::Platform& platform, const Scene& scene) {
  // Frame 1, from a clear.
  platform.Clear();
  platform.DrawImage(scene.alpha, 10, 10, 0);
  platform.SetDrawColor({128, 128, 128});
  platform.DrawImage(scene.alpha, 10, 40, 0);
  platform.SetDrawColor(qw::White);
  platform.DrawImage(scene.strip, 100, 10, 0);
  platform.DrawImage(scene.strip, 150, 10, 1);
  platform.SetDrawColor({255, 255, 0});
  platform.DrawString("H", 200, 10);
  platform.SetDrawColor(qw::White);
  platform.FillRect(250, 10, 40, 30);
  platform.SetDrawColor(qw::Black);
  platform.DrawString("H", 255, 15);
  platform.SetDrawColor({200, 30, 60});
  platform.FillRect(300, 10, 50, 30);
  platform.SetDrawColor(qw::White);
  platform.DrawString("Vier gewinnt", 100, 100);
  platform.Present();
  // Frame 2 draws over frame 1 without a clear: both must show.
  platform.SetDrawColor({10, 200, 10});
  platform.FillRect(400, 10, 40, 30);
  platform.SetDrawColor(qw::White);
  platform.Present();
}

// Reports pointer and clicks as they change, until the window is closed.
int ReportInput(qw::Platform& platform) {
  int x = -1, y = -1;
  for (;;) {
    if (platform.CloseRequested()) {
      Say("geschlossen");
      return 0;
    }
    if (platform.MouseX() != x || platform.MouseY() != y) {
      x = platform.MouseX();
      y = platform.MouseY();
      Say("maus " + std::to_string(x) + " " + std::to_string(y));
    }
    if (const int clicks = platform.LeftClicks()) Say("klicks " + std::to_string(clicks));
    platform.Present();
  }
}

// A screen like the game's idle one: everything redrawn every frame.
int Idle(qw::Platform& platform, const Scene& scene) {
  while (!platform.CloseRequested()) {
    platform.Clear();
    for (int i = 0; i < 7; ++i) platform.DrawImage(scene.strip, 2, 4 + 56 * i, i % 2);
    platform.DrawImage(scene.alpha, 97, 57, 0);
    platform.SetDrawColor(qw::Black);
    platform.DrawString("PC spielt", 12, 24);
    platform.DrawString("Speichern", 10, 80);
    platform.DrawString("Laden", 27, 136);
    platform.DrawString("Neu", 31, 192);
    platform.SetDrawColor(qw::White);
    const int column = (platform.MouseX() - 112) / 54;
    if (platform.MouseX() >= 112 && column < 7) platform.DrawImage(scene.strip, 112 + 54 * column, 2, 0);
    platform.LeftClicks();
    platform.Present();
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s DATA MODE [ARG...]\n", argv[0]);
    return 2;
  }
  const std::string data = argv[1];
  const std::string mode = argv[2];
  qw::SdlPlatform platform;
  Say("ordner " + platform.WorkingDirectory());

  if (mode == "sound") {
    const qw::Sound sound = platform.LoadSound(data + "/ton.ogg").handle;
    Say(std::string("klang ") + (sound.Valid() ? "gut" : "fehlt"));
    const qw::Loaded<qw::Sound> fehlend = platform.LoadSound(data + "/nicht-da.ogg");
    Say("fehlender klang " + (fehlend.handle.Valid() ? "gut" : fehlend.failure.reason));
    platform.StartSound(sound);
    platform.StartSound(sound);  // overlapping: the second starts while the first plays
    Say("gespielt");
    platform.Delay(600);
    return 0;
  }

  const Scene scene = OpenScene(platform, data);
  if (mode == "idle") return Idle(platform, scene);
  DrawScene(platform, scene);
  Say("bereit");
  if (mode == "scene") return ReportInput(platform);
  if (mode == "waitkey") {
    // Busy for a while, as the game is during a fall: keys pressed now are
    // forgotten by the wait that follows.
    platform.Delay(2500);
    platform.FlushKeys();
    Say("warte");
    while (!platform.KeyPressed()) platform.Present();
    Say("taste");
    Say(platform.CloseRequested() ? "geschlossen" : "offen");
    Say("klicks " + std::to_string(platform.LeftClicks()));
    return 0;
  }
  if (mode == "message" && argc > 3) {
    platform.ShowMessage(argv[3], [] { Say("ok"); });
    Say("klicks " + std::to_string(platform.LeftClicks()));
    Say(platform.CloseRequested() ? "geschlossen" : "offen");
    return 0;
  }
  if (mode == "dialog" && argc > 4) {
    const bool save = std::strcmp(argv[3], "save") == 0;
    platform.FileDialog(save ? "Speicher Testdatei" : "Lade Testdatei", {"Testdateien", "txt"}, save, argv[4],
                        [](const std::string& path) { Say("pfad=" + path); });
    return 0;
  }
  std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
  return 2;
}
