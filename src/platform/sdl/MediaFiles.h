#pragma once

// Reading and decoding the media files, for SdlMedia.cpp: at once, or ahead
// of time on a thread of their own for pictures the game announced. Opening
// the window takes SDL some tens of milliseconds, much of it waiting for the
// X server; decoding the pictures meanwhile takes them off the way to the
// first picture. Nothing here knows SDL.

#include <future>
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

class PictureReadAhead {
 public:
  // Starts decoding these files, one after the other, on a thread of its own.
  void Start(std::vector<std::string> paths);
  // The picture at `path`: taken from the thread's work when it was
  // announced (waiting for it if need be), decoded here and now otherwise.
  DecodedPicture Take(const std::string& path);

 private:
  std::vector<std::string> paths_;  // an entry is emptied once taken
  std::future<std::vector<DecodedPicture>> decoding_;
  std::vector<DecodedPicture> decoded_;
};

}  // namespace qw
