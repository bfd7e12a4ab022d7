// Start and end of SDL, the window, and the file operations (os/Files.h).

#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "platform/ErrorText.h"
#include "platform/PositionFolder.h"
#include "platform/WindowScale.h"
#include "platform/os/DisplayScale.h"
#include "platform/os/Files.h"
#include "platform/os/GameEvents.h"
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
  switch (StartVideo()) {
    case VideoStart::Started:
      break;
    case VideoStart::NoDisplay:
      throw PlatformErrorOf(WindowTrouble::NoDisplay);
    case VideoStart::Failed:
      throw PlatformErrorOf(WindowTrouble::NoWindowSystem, SDL_GetError());
  }
  // Without a display SDL falls back to drawing into memory: a game that
  // nobody can see, and that nobody can close.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) {
    SDL_Quit();
    throw PlatformErrorOf(WindowTrouble::NoDisplay);
  }
}

SdlPlatform::Video::~Video() {
  SDL_Quit();
}

SdlPlatform::SdlPlatform() : startFolder_(WorkingFolder()) {}

std::string SdlPlatform::FromStartFolder(const std::string& path) const {
  if (path.empty() || std::filesystem::path(path).is_absolute()) return path;
  return startFolder_ + "/" + path;
}

// The window, its renderer and textures have owners that go after this body,
// in the right order; what is left here is sound.
SdlPlatform::~SdlPlatform() {
  sounds_.Close();
}

int SdlPlatform::RunFrames(const std::function<std::optional<int>()>& frame) {
  return qw::RunFrames(frame);
}

void SdlPlatform::SetTitle(const std::string& title) {
  title_ = title;
  if (window_) SDL_SetWindowTitle(window_, title_.c_str());
}

void SdlPlatform::OpenWindow(int width, int height) {
  if (window_) return;
  // Made hidden at the picture's size: the desktop's scale is asked of the
  // window itself (the monitor it opens on), before anybody sees it.
  window_.reset(SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                 height, SDL_WINDOW_HIDDEN));
  if (!window_) throw PlatformErrorOf(WindowTrouble::NoWindow, SDL_GetError());
  scale_ = ScaleOfWindow(width, height);
  if (scale_ > 1) {
    // Grown where it stands, the window could reach past the screen's edge.
    const int display = SDL_GetWindowDisplayIndex(window_);
    SDL_SetWindowSize(window_, width * scale_, height * scale_);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  }
  SDL_ShowWindow(window_);
  CreateRenderer(width, height);
  CreateGlyphAtlas();

  // Keys are only ever waited for, never typed: no input method is needed.
  SDL_StopTextInput();
}

int SdlPlatform::ScaleOfWindow(int width, int height) {
  const DisplayScale desktop = DisplayScaleOf(window_);
  SDL_Rect usable{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) {
    // Without the screen's size nothing can be known to fit.
    usable.w = width;
    usable.h = height;
  }
  const ScaleChoice choice = ChooseScale(std::getenv(ScaleVariable), desktop.factor, {width, height},
                                         {desktop.frameWidth, desktop.frameHeight}, {usable.w, usable.h});
  if (!choice.refusal.empty()) WriteError(choice.refusal);
  return choice.scale;
}

void SdlPlatform::WriteError(const std::string& text) {
  std::cerr << text << std::flush;
}

void SdlPlatform::Report(const GameEvent& event) {
  TellOutside(event);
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

void SdlPlatform::WriteFileSafely(const std::string& path, const std::string& content,
                                  std::function<void(const Failure& failure)> then) {
  SaveFile(path, content, then);
}

}  // namespace qw
