#pragma once

// Reading, checking and decoding the media files, for SdlMedia.cpp and
// SoundMixer.cpp. Nothing here knows SDL. What cannot be used is refused with
// the reason, a sentence for the player (see Loaded in Platform.h).
//
// The bounds are far above what the game ships (pictures of at most 504 x 396
// pixels, sounds of a few seconds, files under 100 kB) and far below what
// would make a damaged or hostile file cost the game real memory or time.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qw {

// A larger file is refused before it is read.
inline constexpr std::uintmax_t MaxMediaFileBytes = 16 << 20;
// Wider or higher pictures are refused from their header.
inline constexpr int MaxPictureSide = 2048;
// Longer sounds, or sounds of more channels or other rates, are refused from
// their headers: the game's are mono, and a minute of stereo at 96 kHz is
// 23 MB decoded.
inline constexpr int MaxSoundSeconds = 60;
inline constexpr int MaxSoundChannels = 2;
inline constexpr int MinSoundRate = 8000, MaxSoundRate = 96000;

// The whole file, or no bytes and the reason.
struct MediaFile {
  std::vector<unsigned char> bytes;
  std::string failure;
};
MediaFile ReadMediaFile(const std::string& path);

struct PixelsDeleter {
  void operator()(unsigned char* pixels) const;
};

// A decoded picture (see Decoders.h), or no pixels and the reason.
struct DecodedPicture {
  std::unique_ptr<unsigned char, PixelsDeleter> pixels;
  int width = 0, height = 0, channels = 0;
  std::string failure;
};

DecodedPicture DecodePictureBytes(const std::vector<unsigned char>& file);
DecodedPicture DecodePictureFile(const std::string& path);

// Why the bytes are no sound the game can play, or "" when they are one: the
// check at loading, from the headers, without decoding a sample.
std::string CheckSound(const std::vector<unsigned char>& file);

struct SamplesDeleter {
  void operator()(short* samples) const;
};

// A decoded sound: 16-bit samples, channels interleaved; no samples and the
// reason when it cannot be decoded.
struct DecodedSound {
  std::unique_ptr<short, SamplesDeleter> samples;
  int frames = 0, channels = 0, rate = 0;
  std::string failure;
};

DecodedSound DecodeSound(const std::vector<unsigned char>& file);

}  // namespace qw
