// Sounds on SDL's audio device: decoding, conversion to the device's format,
// and the mixing on SDL's audio thread.

#include "platform/sdl/SoundMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/os/Startup.h"
#include "platform/sdl/Decoders.h"
#include "platform/sdl/MediaFiles.h"

namespace qw {

namespace {

constexpr int SampleRate = 44100;
constexpr int Channels = 2;
constexpr int BufferSamples = 1024;  // about 23 ms: short enough for a drop sound to start with the fall

// SDL counts a sound's bytes in an int. The checks at loading keep a decoded
// sound within a minute of stereo at 96 kHz, 23 MB.
constexpr std::int64_t MaxSoundBytes =
    std::int64_t{MaxSoundSeconds} * MaxSoundRate * MaxSoundChannels * sizeof(short);
static_assert(MaxSoundBytes <= INT_MAX);

}  // namespace

SoundMixer::~SoundMixer() {
  Close();
}

int SoundMixer::Load(std::vector<unsigned char> file) {
  Clip clip;
  clip.file = std::move(file);
  // Once the device is open, a sound is decoded as it comes.
  if (device_ != 0) Decode(clip);
  clips_.push_back(std::move(clip));
  return static_cast<int>(clips_.size()) - 1;
}

void SoundMixer::Open() {
  if (tried_) return;
  tried_ = true;
  // Looking for a device may make a system's sound library chatter on
  // standard error; the system's own start-up knows whether to hush it.
  OpenSoundDevice([this] {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = SampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = Channels;
    wanted.samples = BufferSamples;
    wanted.callback = Fill;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return;
    }
    format_ = got.format;
    channels_ = got.channels;
    rate_ = got.freq;
    silence_ = got.silence;
    // The audio thread waits, paused, until every sound is ready.
    for (Clip& clip : clips_) Decode(clip);
    SDL_PauseAudioDevice(device_, 0);
  });
}

// A sound that does not decode stays silent; its number stays valid.
bool SoundMixer::Decode(Clip& clip) const {
  const DecodedSound decoded = DecodeSound(clip.file);
  clip.file = {};
  if (!decoded.samples) return false;
  SDL_AudioCVT convert;
  if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, static_cast<Uint8>(decoded.channels), decoded.rate, format_,
                        static_cast<Uint8>(channels_), rate_) < 0) {
    return false;
  }
  const std::size_t bytes = static_cast<std::size_t>(decoded.frames) * decoded.channels * sizeof(short);
  assert(static_cast<std::int64_t>(bytes) <= MaxSoundBytes);
  // The device's format (more channels, a higher rate, 32-bit samples) may
  // make it longer, by up to SDL's len_mult; SDL's count must hold that too.
  if (static_cast<std::int64_t>(bytes) * convert.len_mult > INT_MAX) return false;
  clip.samples.resize(bytes * convert.len_mult);
  std::memcpy(clip.samples.data(), decoded.samples.get(), bytes);
  if (convert.needed) {
    convert.buf = clip.samples.data();
    convert.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&convert) != 0) {
      clip.samples = {};
      return false;
    }
    clip.samples.resize(static_cast<std::size_t>(convert.len_cvt));
  } else {
    clip.samples.resize(bytes);
  }
  clip.samples.shrink_to_fit();
  return true;
}

void SoundMixer::Play(int sound) {
  Open();
  if (device_ == 0 || sound < 0 || sound >= static_cast<int>(clips_.size())) return;
  const std::vector<std::uint8_t>& samples = clips_[sound].samples;
  if (samples.empty()) return;
  SDL_LockAudioDevice(device_);
  for (Voice& voice : voices_) {
    if (voice.left > 0) continue;
    voice.next = samples.data();
    voice.left = samples.size();
    break;
  }
  SDL_UnlockAudioDevice(device_);
}

// On SDL's audio thread: the sum of all voices, clipped, into the device's buffer.
void SoundMixer::Fill(void* mixer, std::uint8_t* stream, int length) {
  SoundMixer& self = *static_cast<SoundMixer*>(mixer);
  std::memset(stream, self.silence_, static_cast<std::size_t>(length));
  for (Voice& voice : self.voices_) {
    if (voice.left == 0) continue;
    const std::size_t part = std::min(voice.left, static_cast<std::size_t>(length));
    SDL_MixAudioFormat(stream, voice.next, self.format_, static_cast<Uint32>(part), SDL_MIX_MAXVOLUME);
    voice.next += part;
    voice.left -= part;
  }
}

void SoundMixer::Close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  std::fill(voices_.begin(), voices_.end(), Voice{});
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace qw
