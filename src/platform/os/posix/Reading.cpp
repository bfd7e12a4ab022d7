// What is at a path, and opening a file to read: std::filesystem on a POSIX
// file system. The browser's file system (emscripten's) answers the same
// calls, so its build uses this file too.

#include "platform/os/Files.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace qw {

namespace fs = std::filesystem;

PathKind KindOfPath(const std::string& path) {
  if (path.empty()) return PathKind::None;
  std::error_code error;
  const fs::file_status status = fs::status(fs::path(path), error);
  if (error) return PathKind::None;
  if (fs::is_regular_file(status)) return PathKind::File;
  if (fs::is_directory(status)) return PathKind::Folder;
  return PathKind::None;
}

std::unique_ptr<std::istream> OpenFileForReading(const std::string& path) {
  // A folder opens as a stream on Linux and then fails on every read.
  if (KindOfPath(path) != PathKind::File) return nullptr;
  auto file = std::make_unique<std::ifstream>(fs::path(path), std::ios::binary);
  if (!file->is_open()) return nullptr;
  return file;
}

}  // namespace qw
