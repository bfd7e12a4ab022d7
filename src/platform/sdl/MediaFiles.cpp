#include "platform/sdl/MediaFiles.h"

#include <filesystem>
#include <fstream>

#include "platform/sdl/Decoders.h"

namespace qw {

std::vector<unsigned char> ReadWholeFile(const std::string& path) {
  // A folder opens like a file here, and its "size" would be taken at its word.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {};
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

}  // namespace qw
