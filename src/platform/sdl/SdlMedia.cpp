// Images (PNG, JPEG) and sounds (Ogg Vorbis).
//
// A file that is missing or cannot be decoded gives an invalid handle; the
// game decides what that means. A machine without a sound device is not such
// a failure: SDL's silent "dummy" driver takes its place, sounds load and
// "play" into nothing, and the game runs on.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/sdl/SdlPlatform.h"

namespace qw {

namespace {

constexpr int SampleRate = 44100;
constexpr int Channels = 2;
constexpr int ChunkSamples = 1024;  // about 23 ms: short enough for a drop sound to start with the fall
// Into nothing, latency does not matter: a long buffer wakes the mixing
// thread a few times a second instead of forty.
constexpr int SilentChunkSamples = 8192;

// ALSA's library writes its complaints about a missing sound card straight to
// standard error, which belongs to the game's own messages (a missing media
// file, a fatal error). It is silenced while the sound device is looked for.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere >= 0) {
      dup2(nowhere, STDERR_FILENO);
      close(nowhere);
    }
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

bool TryOpenAudio(int chunkSamples) {
  QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Channels, chunkSamples) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// An image has its own transparency when it has an alpha channel or a
// transparent palette colour (SDL_image gives the latter a colour key).
bool HasOwnTransparency(SDL_Surface* surface) {
  return SDL_ISPIXELFORMAT_ALPHA(surface->format->format) || SDL_HasColorKey(surface);
}

}  // namespace

void SdlPlatform::OpenAudio() {
  Mix_Init(MIX_INIT_OGG);
  audioOpen_ = TryOpenAudio(ChunkSamples);
  if (!audioOpen_) {
    // No sound device here: play into nothing rather than not at all, so that
    // loading and starting sounds behave as usual.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    audioOpen_ = TryOpenAudio(SilentChunkSamples);
  }
}

Image SdlPlatform::LoadPicture(const std::string& path) {
  return AddPicture(path, 0, 0, 0, 1);
}

Image SdlPlatform::LoadPictureStrip(const std::string& path, int cellWidth, int cellHeight, int first,
                                    int count) {
  if (cellWidth <= 0 || cellHeight <= 0 || first < 0 || count <= 0) return Image{};
  return AddPicture(path, cellWidth, cellHeight, first, count);
}

// cellWidth 0 means the whole image is the one cell.
Image SdlPlatform::AddPicture(const std::string& path, int cellWidth, int cellHeight, int first, int count) {
  if (!renderer_) return Image{};
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface) return Image{};

  Picture picture;
  picture.cellWidth = cellWidth > 0 ? cellWidth : surface->w;
  picture.cellHeight = cellHeight > 0 ? cellHeight : surface->h;
  picture.columns = surface->w / picture.cellWidth;
  picture.first = first;
  picture.count = count;
  const int rows = surface->h / picture.cellHeight;
  if (picture.columns == 0 || first + count > picture.columns * rows) {  // the strip has too few cells
    SDL_FreeSurface(surface);
    return Image{};
  }

  // A JPEG has no alpha channel; its pure black pixels are the transparent
  // ones. The colour key becomes alpha 0 in the texture.
  if (!HasOwnTransparency(surface)) SDL_SetColorKey(surface, SDL_TRUE, SDL_MapRGB(surface->format, 0, 0, 0));
  picture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!picture.texture) return Image{};

  pictures_.push_back(picture);
  return Image{static_cast<int>(pictures_.size()) - 1};
}

Sound SdlPlatform::LoadSound(const std::string& path) {
  if (!audioOpen_) return Sound{};
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) return Sound{};
  sounds_.push_back(chunk);
  return Sound{static_cast<int>(sounds_.size()) - 1};
}

void SdlPlatform::StartSound(Sound sound) {
  if (!audioOpen_ || sound.id < 0 || sound.id >= static_cast<int>(sounds_.size())) return;
  // Any free channel, played once; when all channels are busy the sound is skipped.
  Mix_PlayChannel(-1, sounds_[sound.id], 0);
}

}  // namespace qw
