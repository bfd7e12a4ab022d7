#pragma once

// The game's sounds, mixed on SDL's own audio: every started sound plays to
// its end, over whatever else is playing, on up to eight voices.
//
// The sound device is opened late, by Open (the platform calls it once the
// first picture is on screen) or by the first Play: looking for a device can
// take a tenth of a second, which the window should not wait for. Sounds are
// checked when they are loaded and decoded when the device opens. Without a
// device every sound stays silent and the game plays on.
//
// SDL's types stay out of this header, as they do out of SdlPlatform.h.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qw {

class SoundMixer {
 public:
  SoundMixer() = default;
  ~SoundMixer();
  SoundMixer(const SoundMixer&) = delete;
  SoundMixer& operator=(const SoundMixer&) = delete;

  // Takes the bytes of an Ogg Vorbis file that passed CheckSound
  // (MediaFiles.h); returns the sound's number.
  int Load(std::vector<unsigned char> file);
  // Opens the sound device, on the first call only.
  void Open();
  // Starts a sound and returns at once; with all voices busy it is left out.
  void Play(int sound);
  // Closes the device; SDL must still be running.
  void Close();

 private:
  struct Clip {
    std::vector<unsigned char> file;    // the Ogg Vorbis bytes, until decoded
    std::vector<std::uint8_t> samples;  // in the device's format
  };
  struct Voice {
    const std::uint8_t* next = nullptr;
    std::size_t left = 0;  // bytes
  };

  static void Fill(void* mixer, std::uint8_t* stream, int length);
  bool Decode(Clip& clip) const;

  std::vector<Clip> clips_;
  std::array<Voice, 8> voices_{};  // shared with the audio thread, under the device's lock
  bool tried_ = false;
  std::uint32_t device_ = 0;  // 0: no device
  // The device's format, as SDL gave it.
  std::uint16_t format_ = 0;
  int channels_ = 0;
  int rate_ = 0;
  std::uint8_t silence_ = 0;
};

}  // namespace qw
