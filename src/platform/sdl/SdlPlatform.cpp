// Start and end of SDL, the window, and the file operations (os/Files.h).

#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <string_view>

#include "platform/PlatformError.h"
#include "platform/PositionFolder.h"
#include "platform/os/Files.h"
#include "platform/os/ProgramFolder.h"
#include "platform/os/Startup.h"

namespace qw {

void SdlDeleter::operator()(SDL_Window* window) const {
  SDL_DestroyWindow(window);
}
void SdlDeleter::operator()(SDL_Renderer* renderer) const {
  SDL_DestroyRenderer(renderer);
}
void SdlDeleter::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}
void SdlDeleter::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}

SdlPlatform::Video::Video() {
  // The executable's folder becomes the working directory before anything
  // is loaded, so "media/..." and the dialogs' folder are found beside it.
  EnterProgramFolder();

  // The software renderer draws this small window faster than SDL's
  // software OpenGL stack would, with a fraction of its memory, and gives
  // the same pixels on every machine.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The click that gives the window its focus back after a dialog counts.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Only closing the window ends the game; signals keep their usual effect
  // instead of turning into close requests that a busy game would not see.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!StartVideo()) {
    throw PlatformError(std::string("Das Fenstersystem laesst sich nicht starten: ") + SDL_GetError() + "\n");
  }
  // Without a display SDL falls back to drawing into memory: a game that
  // nobody can see, and that nobody can close.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) {
    SDL_Quit();
    throw PlatformError(
        "Kein Bildschirm gefunden: Das Spiel braucht ein Fenstersystem (ist DISPLAY gesetzt?).\n");
  }
}

SdlPlatform::Video::~Video() {
  SDL_Quit();
}

SdlPlatform::SdlPlatform() = default;

// The window, its renderer and textures have owners that go after this body,
// in the right order; what is left here is sound.
SdlPlatform::~SdlPlatform() {
  sounds_.Close();
}

void SdlPlatform::SetTitle(const std::string& title) {
  title_ = title;
  if (window_) SDL_SetWindowTitle(window_, title_.c_str());
}

void SdlPlatform::OpenWindow(int width, int height) {
  if (window_) return;
  window_.reset(
      SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0));
  if (!window_)
    throw PlatformError(std::string("Das Fenster laesst sich nicht oeffnen: ") + SDL_GetError() + "\n");
  // The software renderer: its pictures are the window's own pixels, which
  // keep what was drawn last (see CarryOut).
  renderer_.reset(SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_)
    throw PlatformError(std::string("Im Fenster laesst sich nicht zeichnen: ") + SDL_GetError() + "\n");
  CreateGlyphAtlas();

  // Keys are only ever waited for, never typed: no input method is needed.
  SDL_StopTextInput();
}

void SdlPlatform::WriteError(const std::string& text) {
  std::cerr << text << std::flush;
}

std::string SdlPlatform::WorkingDirectory() {
  return WorkingFolder();
}

PositionFolder SdlPlatform::PositionsFolder() {
  return FindPositionsFolder(WorkingDirectory(), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

PathKind SdlPlatform::KindOf(const std::string& path) {
  return KindOfPath(path);
}

std::unique_ptr<std::istream> SdlPlatform::OpenForReading(const std::string& path) {
  return OpenFileForReading(path);
}

Failure SdlPlatform::WriteFileSafely(const std::string& path, const std::string& content) {
  return qw::WriteFileSafely(path, content);
}

}  // namespace qw
