#pragma once

// Reading, checking and decoding the media files, for SdlMedia.cpp. Nothing
// here knows SDL. What cannot be used is refused with the reason, a sentence
// for the player (see Loaded in Platform.h).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qw {

// A larger file is refused before it is read: the game's are under 100 kB.
inline constexpr std::uintmax_t MaxMediaFileBytes = 16 << 20;
// Wider or higher pictures are refused from their header, before their
// pixels cost memory: the game's are at most 504 x 396.
inline constexpr int MaxPictureSide = 2048;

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

}  // namespace qw
