#include "platform/sdl/MediaFiles.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "platform/sdl/Decoders.h"

namespace qw {

std::vector<unsigned char> ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
  if (size <= 0) return {};
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
  file.seekg(0);
  if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return {};
  return bytes;
}

void PixelsDeleter::operator()(unsigned char* pixels) const {
  FreePixels(pixels);
}

DecodedPicture DecodePictureFile(const std::string& path) {
  const std::vector<unsigned char> file = ReadWholeFile(path);
  DecodedPicture picture;
  picture.pixels.reset(DecodePicture(file.data(), static_cast<int>(file.size()), &picture.width,
                                     &picture.height, &picture.channels));
  return picture;
}

void PictureReadAhead::Start(std::vector<std::string> paths) {
  if (decoding_.valid() || !decoded_.empty()) return;  // once, at the start
  paths_ = std::move(paths);
  try {
    decoding_ = std::async(std::launch::async, [paths = paths_] {
      std::vector<DecodedPicture> decoded;
      for (const std::string& path : paths) decoded.push_back(DecodePictureFile(path));
      return decoded;
    });
  } catch (const std::system_error&) {
    paths_.clear();  // no thread to be had: each picture is decoded when it is loaded
  }
}

DecodedPicture PictureReadAhead::Take(const std::string& path) {
  const auto announced = std::find(paths_.begin(), paths_.end(), path);
  if (announced == paths_.end() || path.empty()) return DecodePictureFile(path);
  if (decoding_.valid()) decoded_ = decoding_.get();
  announced->clear();
  return std::move(decoded_[static_cast<std::size_t>(announced - paths_.begin())]);
}

}  // namespace qw
