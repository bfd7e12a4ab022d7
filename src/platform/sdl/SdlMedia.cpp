// Images (PNG, JPEG) and sounds (Ogg Vorbis), decoded by Decoders.c.
//
// A file that is missing, damaged or too large gives an invalid handle and
// the reason (MediaFiles.h); the game decides what that means. A machine
// without a sound device is not such a failure: sounds load, and starting one
// does nothing (see SoundMixer.h).

#include <SDL.h>

#include <cstring>
#include <utility>
#include <vector>

#include "platform/ErrorText.h"
#include "platform/sdl/MediaFiles.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/Texels.h"

namespace qw {

namespace {

// A texture holding the decoded pixels, copied or converted straight into it
// (see Texels.h).
SDL_Texture* TextureOf(SDL_Renderer* renderer, const unsigned char* pixels, int width, int height,
                       int channels) {
  const bool alpha = channels == 4;
  SdlOwner<SDL_Texture> texture(SDL_CreateTexture(renderer,
                                                  alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_ARGB8888,
                                                  SDL_TEXTUREACCESS_STREAMING, width, height));
  void* texels = nullptr;
  int pitch = 0;
  if (!texture || SDL_LockTexture(texture, nullptr, &texels, &pitch) != 0) return nullptr;
  for (int row = 0; row < height; ++row) {
    const unsigned char* from = pixels + static_cast<std::size_t>(row) * width * channels;
    unsigned char* to = static_cast<unsigned char*>(texels) + row * pitch;
    if (alpha) {
      std::memcpy(to, from, static_cast<std::size_t>(width) * 4);
    } else {
      RgbToArgb(from, width, reinterpret_cast<std::uint32_t*>(to));
    }
  }
  SDL_UnlockTexture(texture);
  return texture.release();
}

}  // namespace

Loaded<Image> SdlPlatform::LoadPicture(const std::string& path) {
  return AddPicture(path, 0, 0, 0, 1);
}

Loaded<Image> SdlPlatform::LoadPictureStrip(const std::string& path, int cellWidth, int cellHeight, int first,
                                            int count) {
  if (cellWidth <= 0 || cellHeight <= 0 || first < 0 || count <= 0) {
    return {Image{}, FailureOf(MediaTrouble::BadCells)};
  }
  return AddPicture(path, cellWidth, cellHeight, first, count);
}

// cellWidth 0 means the whole image is the one cell.
Loaded<Image> SdlPlatform::AddPicture(const std::string& path, int cellWidth, int cellHeight, int first,
                                      int count) {
  if (!renderer_) return {Image{}, FailureOf(MediaTrouble::NoWindow)};
  const DecodedPicture decoded = DecodePictureFile(path);
  if (!decoded.pixels) return {Image{}, {decoded.failure}};
  const int width = decoded.width, height = decoded.height;

  Picture picture;
  picture.cellWidth = cellWidth > 0 ? cellWidth : width;
  picture.cellHeight = cellHeight > 0 ? cellHeight : height;
  picture.columns = width / picture.cellWidth;
  picture.first = first;
  picture.count = count;
  const int rows = height / picture.cellHeight;
  if (picture.columns == 0 || first + count > picture.columns * rows) {
    return {Image{}, FailureOf(MediaTrouble::TooFewCells)};
  }
  picture.texture.reset(TextureOf(renderer_, decoded.pixels.get(), width, height, decoded.channels));
  if (!picture.texture) return {Image{}, FailureOf(MediaTrouble::NotShowable)};

  pictures_.push_back(std::move(picture));
  return {Image{static_cast<int>(pictures_.size()) - 1}, {}};
}

Loaded<Sound> SdlPlatform::LoadSound(const std::string& path) {
  MediaFile file = ReadMediaFile(path);
  const std::string failure = file.failure.empty() ? CheckSound(file.bytes) : file.failure;
  if (!failure.empty()) return {Sound{}, {failure}};
  return {Sound{sounds_.Load(std::move(file.bytes))}, {}};
}

void SdlPlatform::StartSound(Sound sound) {
  sounds_.Play(sound.id);
}

}  // namespace qw
