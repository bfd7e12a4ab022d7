// Start and end of SDL, the window, and the file operations.

#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string_view>

#include "board/Laufzeitfehler.h"
#include "platform/files/Dateien.h"

namespace qw {

SdlPlatform::SdlPlatform() {
  // 1. The executable's folder becomes the working directory before anything
  //    is loaded, so "media/..." and the dialogs' folder are found beside it.
  if (char* base = SDL_GetBasePath()) {
    if (chdir(base) != 0) std::cerr << "Kann nicht in den Programmordner " << base << " wechseln\n";
    SDL_free(base);
  }

  // 2. The software renderer draws this small window faster than SDL's
  //    software OpenGL stack would, with a fraction of its memory, and gives
  //    the same pixels on every machine.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The click that gives the window its focus back after a dialog counts.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Only closing the window ends the game; signals keep their usual effect
  // instead of turning into close requests that a busy game would not see.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw Laufzeitfehler(std::string("Das Fenstersystem laesst sich nicht starten: ") + SDL_GetError() + "\n");
  }
  // Without a display SDL falls back to drawing into memory: a game that
  // nobody can see, and that nobody can close.
  const char* treiber = SDL_GetCurrentVideoDriver();
  if (treiber && (std::string_view(treiber) == "offscreen" || std::string_view(treiber) == "dummy")) {
    SDL_Quit();
    throw Laufzeitfehler("Kein Bildschirm gefunden: Das Spiel braucht ein Fenstersystem (ist DISPLAY gesetzt?).\n");
  }
}

SdlPlatform::~SdlPlatform() {
  sounds_.Close();
  for (const Picture& picture : pictures_) SDL_DestroyTexture(picture.texture);
  if (glyphAtlas_) SDL_DestroyTexture(glyphAtlas_);
  if (backBuffer_) SDL_DestroyTexture(backBuffer_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlPlatform::SetTitle(const std::string& title) {
  title_ = title;
  if (window_) SDL_SetWindowTitle(window_, title_.c_str());
}

void SdlPlatform::OpenWindow(int width, int height) {
  if (window_) return;
  window_ =
      SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0);
  if (!window_) throw Laufzeitfehler(std::string("Das Fenster laesst sich nicht oeffnen: ") + SDL_GetError() + "\n");
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_)
    throw Laufzeitfehler(std::string("Im Fenster laesst sich nicht zeichnen: ") + SDL_GetError() + "\n");

  // The back buffer: every frame is drawn into it and then copied to the
  // window, so a frame drawn without a clear lies over the last picture on
  // every video driver, whatever the window keeps.
  backBuffer_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!backBuffer_) throw Laufzeitfehler(std::string("Kein Speicher fuer das Bild: ") + SDL_GetError() + "\n");
  SDL_SetTextureBlendMode(backBuffer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderTarget(renderer_, backBuffer_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderTarget(renderer_, nullptr);
  CreateGlyphAtlas();

  // Keys are only ever waited for, never typed: no input method is needed.
  SDL_StopTextInput();
  ShowBackBuffer();
}

void SdlPlatform::WriteError(const std::string& text) {
  std::cerr << text << std::flush;
}

std::string SdlPlatform::WorkingDirectory() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? "." : folder.string();
}

PathKind SdlPlatform::KindOf(const std::string& path) {
  return KindOfPath(path);
}

std::unique_ptr<std::istream> SdlPlatform::OpenForReading(const std::string& path) {
  return OpenFileForReading(path);
}

std::string SdlPlatform::WriteFileSafely(const std::string& path, const std::string& content) {
  return qw::WriteFileSafely(path, content);
}

}  // namespace qw
