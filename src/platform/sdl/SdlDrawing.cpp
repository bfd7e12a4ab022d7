// Recording a frame, carrying it out into the window's pixels, and presenting it.

#include <SDL.h>

#include <chrono>

#include "platform/ErrorText.h"
#include "platform/font/Font8x16.h"
#include "platform/os/EventWait.h"
#include "platform/sdl/Enlarge.h"
#include "platform/sdl/SdlPlatform.h"

namespace qw {

namespace {

constexpr std::uint32_t OpaqueWhite = 0xffffffff;  // ARGB
constexpr std::uint32_t Transparent = 0x00000000;

PlatformError NoRenderer() {
  return PlatformErrorOf(WindowTrouble::NoDrawing, SDL_GetError());
}

PlatformError NoGlyphAtlas() {
  return PlatformErrorOf(WindowTrouble::NoFont, SDL_GetError());
}

}  // namespace

// The software renderer: its pictures are pixels in memory, which keep what
// was drawn last (see CarryOut). At scale 1 they are the window's own; a
// scaled window gets a picture of the game's size, the same pixel format as
// the window's, that ShowPicture enlarges into the window at each present.
void SdlPlatform::CreateRenderer(int width, int height) {
  if (scale_ == 1) {
    renderer_.reset(SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) throw NoRenderer();
    return;
  }
  SDL_Surface* shown = SDL_GetWindowSurface(window_);
  if (!shown) throw NoRenderer();
  picture_.reset(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, shown->format->BitsPerPixel, shown->format->format));
  if (!picture_) throw NoRenderer();
  renderer_.reset(SDL_CreateSoftwareRenderer(picture_));
  if (!renderer_) throw NoRenderer();
}

// All glyphs side by side in one texture, white where a pixel is set and
// transparent elsewhere; a text is drawn glyph by glyph from it, tinted with
// the draw colour. Without it the game could show neither its buttons' labels
// nor who has won, so a failure ends the start like a window that cannot open.
void SdlPlatform::CreateGlyphAtlas() {
  const SdlOwner<SDL_Surface> atlas(
      SDL_CreateRGBSurfaceWithFormat(0, GlyphCount * GlyphWidth, GlyphHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!atlas) throw NoGlyphAtlas();
  for (int glyph = 0; glyph < GlyphCount; ++glyph) {
    for (int row = 0; row < GlyphHeight; ++row) {
      auto* pixels =
          reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(atlas->pixels) + row * atlas->pitch);
      for (int column = 0; column < GlyphWidth; ++column) {
        const bool set = Glyphs[glyph][row] & (0x80 >> column);
        pixels[glyph * GlyphWidth + column] = set ? OpaqueWhite : Transparent;
      }
    }
  }
  glyphAtlas_.reset(SDL_CreateTextureFromSurface(renderer_, atlas));
  if (!glyphAtlas_) throw NoGlyphAtlas();
  SDL_SetTextureBlendMode(glyphAtlas_, SDL_BLENDMODE_BLEND);
}

void SdlPlatform::SetAlphaBlending() {
  blending_ = true;
}

void SdlPlatform::SetClearColor(Color color) {
  clearColor_ = color;
}

void SdlPlatform::SetDrawColor(Color color) {
  drawColor_ = color;
}

void SdlPlatform::Clear() {
  // A clear covers everything drawn before it in this frame.
  frame_.clear();
  frame_.push_back({.kind = DrawCommand::Kind::Clear, .color = clearColor_});
}

void SdlPlatform::DrawImage(Image image, int x, int y, int frame) {
  frame_.push_back({.kind = DrawCommand::Kind::Image,
                    .color = drawColor_,
                    .blend = blending_,
                    .image = image.id,
                    .frame = frame,
                    .x = x,
                    .y = y});
}

void SdlPlatform::DrawString(const std::string& text, int x, int y) {
  frame_.push_back({.kind = DrawCommand::Kind::Text, .color = drawColor_, .x = x, .y = y, .text = text});
}

void SdlPlatform::FillRect(int x, int y, int width, int height) {
  frame_.push_back({.kind = DrawCommand::Kind::Rect,
                    .color = drawColor_,
                    .x = x,
                    .y = y,
                    .width = width,
                    .height = height});
}

void SdlPlatform::Present() {
  UpdateInput();
  // 1. Rasterise the frame into the window's own pixels now, unless it would
  //    paint the same picture again.
  const bool changes = window_ && !ChangesNothing(frame_, onScreen_);
  if (changes) {
    CarryOut(frame_);
    Remember(onScreen_, std::move(frame_));
  }
  frame_.clear();

  // 2. Sleep until the frame is due; never spin.
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const std::int64_t wait =
      pacer_.WaitBefore(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
  if (wait > 0) Sleep(static_cast<int>((wait + 999) / 1000));

  if (changes) {
    // 3. Show it. Only then is the sound device looked for, once: the first
    //    picture does not wait for it.
    ShowPicture();
    sounds_.Open();
  } else {
    // 3. Nothing but the pointer, a click, a key or the window system can
    //    change the picture, and each comes as an event: sleep until one does.
    WaitForEvents(window_, IdleWaitMilliseconds);
  }
}

// The software renderer draws straight into the window's own pixels, which
// keep the last picture from present to present: a frame without a clear
// paints over it.
void SdlPlatform::CarryOut(const DrawList& frame) {
  for (const DrawCommand& command : frame) {
    const Color c = command.color;
    switch (command.kind) {
      case DrawCommand::Kind::Clear:
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderClear(renderer_);
        break;
      case DrawCommand::Kind::Rect: {
        const SDL_Rect rect{command.x, command.y, command.width, command.height};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderFillRect(renderer_, &rect);
        break;
      }
      case DrawCommand::Kind::Image: {
        // A handle that never loaded or a cell the strip does not have draws
        // nothing: the game stops on missing media before it draws.
        if (command.image < 0 || command.image >= static_cast<int>(pictures_.size())) break;
        const Picture& picture = pictures_[command.image];
        if (command.frame < 0 || command.frame >= picture.count) break;
        const int cell = picture.first + command.frame;
        const SDL_Rect source{(cell % picture.columns) * picture.cellWidth,
                              (cell / picture.columns) * picture.cellHeight, picture.cellWidth,
                              picture.cellHeight};
        const SDL_Rect target{command.x, command.y, picture.cellWidth, picture.cellHeight};
        SDL_SetTextureColorMod(picture.texture, c.r, c.g, c.b);
        SDL_SetTextureBlendMode(picture.texture, command.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, picture.texture, &source, &target);
        break;
      }
      case DrawCommand::Kind::Text:
        DrawCommandText(command);
        break;
    }
  }
}

void SdlPlatform::DrawCommandText(const DrawCommand& command) {
  SDL_SetTextureColorMod(glyphAtlas_, command.color.r, command.color.g, command.color.b);
  int x = command.x;
  for (const char c : command.text) {
    if (GlyphOf(c)) {
      const SDL_Rect source{(c - FirstGlyph) * GlyphWidth, 0, GlyphWidth, GlyphHeight};
      const SDL_Rect target{x, command.y, GlyphWidth, GlyphHeight};
      SDL_RenderCopy(renderer_, glyphAtlas_, &source, &target);
    }
    x += GlyphWidth;
  }
}

// Puts what the renderer drew on the screen.
void SdlPlatform::ShowPicture() {
  // At scale 1 this shows the window's own pixels. A scaled window's renderer
  // draws into memory: there it only carries out what it still holds back.
  SDL_RenderPresent(renderer_);
  if (scale_ == 1) return;
  SDL_Surface* shown = SDL_GetWindowSurface(window_);
  if (!shown) return;
  if (shown->format->format != picture_->format->format) {
    // A window surface made anew in another format (the desktop's colour
    // depth changed): SDL converts, still without smoothing.
    SDL_BlitScaled(picture_, nullptr, shown, nullptr);
  } else {
    Enlarge(static_cast<const std::uint8_t*>(picture_->pixels), picture_->pitch, picture_->w, picture_->h,
            picture_->format->BytesPerPixel, scale_, static_cast<std::uint8_t*>(shown->pixels), shown->pitch);
  }
  SDL_UpdateWindowSurface(window_);
}

// Paints what the window showed again, when the window system has lost its
// pixels (uncovered, or the window's surface made anew); the game may be busy
// and present nothing for a while. A scaled window's picture is still whole
// in memory: only its enlargement is lost.
void SdlPlatform::Repaint() {
  if (!renderer_ || onScreen_.empty()) return;
  if (scale_ == 1) CarryOut(onScreen_);
  ShowPicture();
}

}  // namespace qw
