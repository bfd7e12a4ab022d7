#pragma once

// Reading and decoding the media files, for SdlMedia.cpp. Nothing here knows
// SDL.

#include <memory>
#include <string>
#include <vector>

namespace qw {

// The whole file, or nothing when it cannot be read.
std::vector<unsigned char> ReadWholeFile(const std::string& path);

struct PixelsDeleter {
  void operator()(unsigned char* pixels) const;
};

// A decoded picture (see Decoders.h); no pixels when the file is missing or
// cannot be decoded.
struct DecodedPicture {
  std::unique_ptr<unsigned char, PixelsDeleter> pixels;
  int width = 0, height = 0, channels = 0;
};

DecodedPicture DecodePictureFile(const std::string& path);

}  // namespace qw
