// Position files on a Windows disk. Paths arrive as UTF-8 and go to the wide
// (UTF-16) calls, so a folder or file name with umlauts works whatever the
// system's code page is.

#include "platform/os/Files.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/ErrorText.h"
#include "platform/TempFileName.h"
#include "platform/os/windows/ErrorWords.h"
#include "platform/os/windows/Utf16.h"

namespace qw {

namespace fs = std::filesystem;

namespace {

// Windows' own error numbers, with the system's own description in the
// system's language for those the game has no words of its own for.
class WindowsErrorCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "windows"; }
  std::string message(int error) const override {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(error), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring description = length > 0 ? std::wstring(text, length) : std::wstring();
    if (text) ::LocalFree(text);
    while (!description.empty() && (description.back() == L'\n' || description.back() == L'\r' ||
                                    description.back() == L' ' || description.back() == L'.'))
      description.pop_back();
    if (description.empty()) return WindowsErrorWords(error);
    return Utf8(description);
  }
};

DWORD Attributes(const fs::path& path) {
  return ::GetFileAttributesW(path.c_str());
}

bool IsFile(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Windows says "path not found" both for a missing folder and for a path that
// runs through a file; the two need different advice.
std::errc MissingFolder(const fs::path& target) {
  for (fs::path folder = target.parent_path(); !folder.empty() && folder != folder.parent_path();
       folder = folder.parent_path()) {
    if (IsFile(Attributes(folder))) return std::errc::not_a_directory;
  }
  return std::errc::no_such_file_or_directory;
}

// True when the file exists but cannot be opened for deleting because another
// handle on it does not share that.
bool OpenInAnotherProgram(const fs::path& target) {
  HANDLE handle =
      ::CreateFileW(target.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, 0, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    ::CloseHandle(handle);
    return false;
  }
  return ::GetLastError() == ERROR_SHARING_VIOLATION;
}

// Windows' error numbers by their meaning, for the game's sentences.
Failure FailureOfWindowsError(DWORD error, const fs::path& target) {
  using std::errc;
  const auto as = [](errc meaning) { return FailureOf(std::make_error_code(meaning)); };
  switch (error) {
    case ERROR_ACCESS_DENIED:
      // Windows refuses to replace a file that another program holds open
      // with the same code it uses for a missing permission.
      return as(OpenInAnotherProgram(target) ? errc::device_or_resource_busy : errc::permission_denied);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
      return as(errc::device_or_resource_busy);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return as(errc::no_space_on_device);
    case ERROR_FILE_TOO_LARGE:
      return as(errc::file_too_large);
    case ERROR_WRITE_PROTECT:
      return as(errc::read_only_file_system);
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_DIRECTORY:
      return as(MissingFolder(target));
    case ERROR_FILENAME_EXCED_RANGE:
      return as(errc::filename_too_long);
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
      return as(errc::invalid_argument);
    default:
      static const WindowsErrorCategory windows;
      return FailureOf(std::error_code(static_cast<int>(error), windows));
  }
}

// All of it, across short writes.
bool WriteAll(HANDLE file, const std::string& content) {
  std::size_t written = 0;
  while (written < content.size()) {
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(content.size() - written, 1u << 20));
    DWORD n = 0;
    if (!::WriteFile(file, content.data() + written, piece, &n, nullptr)) return false;
    if (n == 0) {
      ::SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
    written += n;
  }
  return true;
}

}  // namespace

PathKind KindOfPath(const std::string& path) {
  if (path.empty()) return PathKind::None;
  // Opened, not just asked about, so that devices such as NUL or COM1 (which
  // have attributes like a file) are told apart from files on a disk. Links
  // are followed; FILE_FLAG_BACKUP_SEMANTICS lets folders open too.
  HANDLE handle =
      ::CreateFileW(Utf16(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return PathKind::None;
  PathKind kind = PathKind::None;
  BY_HANDLE_FILE_INFORMATION info{};
  if (::GetFileType(handle) == FILE_TYPE_DISK && ::GetFileInformationByHandle(handle, &info))
    kind = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::Folder : PathKind::File;
  ::CloseHandle(handle);
  return kind;
}

std::unique_ptr<std::istream> OpenFileForReading(const std::string& path) {
  if (KindOfPath(path) != PathKind::File) return nullptr;
  // A path made from the UTF-16 text opens through the wide call.
  auto file = std::make_unique<std::ifstream>(fs::path(Utf16(path)), std::ios::binary);
  if (!file->is_open()) return nullptr;
  return file;
}

Failure WriteFileSafely(const std::string& path, const std::string& content) {
  if (path.empty()) return FailureOf(FileTrouble::NoName);
  const fs::path target(Utf16(path));

  // 1. Renaming over a folder fails anyway; say why in words. A device such
  //    as NUL or COM1 is no file to replace either.
  const DWORD old = Attributes(target);
  if (old != INVALID_FILE_ATTRIBUTES && (old & FILE_ATTRIBUTE_DIRECTORY))
    return FailureOf(std::make_error_code(std::errc::is_a_directory));
  if (old != INVALID_FILE_ATTRIBUTES && KindOfPath(path) != PathKind::File)
    return FailureOf(FileTrouble::NotARegularFile);
  // A read-only file is one its owner wants kept. Windows would refuse the
  // rename below anyway, but not every file system behind it does.
  if (old != INVALID_FILE_ATTRIBUTES && (old & FILE_ATTRIBUTE_READONLY))
    return FailureOf(FileTrouble::WriteProtected);

  // 2. The new contents go to a file of their own first, in the target's own
  //    folder: a rename is atomic only within one volume. CREATE_NEW makes the
  //    name ours alone.
  static unsigned counter = 0;
  fs::path temp;
  HANDLE file = INVALID_HANDLE_VALUE;
  DWORD error = ERROR_FILE_EXISTS;
  for (int attempt = 0; attempt < 100 && error == ERROR_FILE_EXISTS; ++attempt) {
    temp = target.parent_path() / Utf16(TempFileName(::GetCurrentProcessId(), ++counter));
    file = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    error = file == INVALID_HANDLE_VALUE ? ::GetLastError() : ERROR_SUCCESS;
  }
  if (file == INVALID_HANDLE_VALUE) return FailureOfWindowsError(error, target);

  // 3. Written, on the disk, closed: only then may it take the target's place.
  bool good = WriteAll(file, content) && ::FlushFileBuffers(file);
  if (!good) error = ::GetLastError();
  ::CloseHandle(file);

  // 4. One rename replaces the old file, so the target holds either its old
  //    or its new contents. ReplaceFileW would keep the old file's attributes,
  //    but one of its failures leaves the target gone.
  if (good &&
      !::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    error = ::GetLastError();
    good = false;
  }
  if (!good) {
    ::DeleteFileW(temp.c_str());
    return FailureOfWindowsError(error, target);
  }
  return {};
}

void SaveFile(const std::string& path, const std::string& content,
              const std::function<void(const Failure& failure)>& written) {
  written(WriteFileSafely(path, content));
}

}  // namespace qw
