// STAND-IN, to be removed when platform/files lands (see DateienVorlaeufig.h).
// Just enough to run the game meanwhile; the real operations write safely.

#include "platform/sdl/DateienVorlaeufig.h"

#include <filesystem>
#include <fstream>

namespace qw {

PathKind KindOfPath(const std::string& path) {
  if (path.empty()) return PathKind::None;
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (std::filesystem::is_regular_file(status)) return PathKind::File;
  if (std::filesystem::is_directory(status)) return PathKind::Folder;
  return PathKind::None;
}

std::unique_ptr<std::istream> OpenFileForReading(const std::string& path) {
  auto stream = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!*stream) return nullptr;
  return stream;
}

std::string WriteFileSafely(const std::string& path, const std::string& content) {
  std::ofstream stream(path, std::ios::binary | std::ios::trunc);
  stream << content;
  stream.close();
  return stream ? "" : "Die Datei " + path + " laesst sich nicht schreiben.";
}

}  // namespace qw
