#include "platform/os/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/ErrorText.h"
#include "platform/TempFileName.h"
#include "platform/os/posix/LateCalls.h"

namespace qw {

namespace fs = std::filesystem;

namespace {

Failure FailureOfErrno(int error) {
  // Over quota is a full disk to the player; std::errc has no name for it.
  if (error == EDQUOT) error = ENOSPC;
  return FailureOf(std::error_code(error, std::generic_category()));
}

// A temporary file in the target's own folder: rename() is atomic only
// within one file system.
struct TempFile {
  std::string path;
  int fd = -1;
};

// O_EXCL makes the name ours alone; the mode follows the umask like any new
// file of the user's, rather than the 0600 of mkstemp.
TempFile CreateTempFile(const fs::path& target, int& error) {
  static unsigned counter = 0;
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string path =
        (folder / TempFileName(static_cast<unsigned long>(::getpid()), ++counter)).string();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return TempFile{path, fd};
    if (errno != EEXIST) {
      error = errno;
      return {};
    }
  }
  error = EEXIST;
  return {};
}

// All of it, across short writes and interrupted calls.
bool WriteAll(int fd, const std::string& content, int& error) {
  std::size_t written = 0;
  while (written < content.size()) {
    const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename itself survive a power cut; failing here loses nothing.
void SyncFolder(const fs::path& target) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A save that was killed (a crash, a power cut, `kill -9`) between making its
// temporary file and renaming it leaves that file behind; each later save
// into the folder removes those of this game's making: a regular file (never
// a link or a folder) under a name TempFileName makes, not written to for
// LeftoverAge. No save that still runs owns such a file: a save writes its
// file at once and renames it a moment later. The process id in the name is
// not trusted to tell: ids are reused, and a folder may be shared with
// another machine or a container with ids of its own. And should a save ever
// stall for longer, losing its temporary file costs it only its rename,
// which fails and leaves the old file whole.
constexpr std::time_t LeftoverAge = 10 * 60;

void RemoveLeftoverTempFiles(const fs::path& target) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  DIR* listing = ::opendir(folder.c_str());
  if (!listing) return;
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(listing)) {
    if (!IsTempFileName(entry->d_name)) continue;
    struct stat leftover {};
    if (::fstatat(::dirfd(listing), entry->d_name, &leftover, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(leftover.st_mode) || now - leftover.st_mtime < LeftoverAge) continue;
    ::unlinkat(::dirfd(listing), entry->d_name, 0);
  }
  ::closedir(listing);
}

}  // namespace

Failure WriteFileSafely(const std::string& path, const std::string& content) {
  return WriteFileSafely(path, content, LateCalls{});
}

Failure WriteFileSafely(const std::string& path, const std::string& content, const LateCalls& calls) {
  if (path.empty()) return FailureOf(FileTrouble::NoName);
  fs::path target(path);

  // 1. Write through a link to the file it names rather than replacing the
  //    link, also when that file does not exist yet: follow the chain link by
  //    link, a relative link counting from its own folder.
  std::error_code linkError;
  for (int link = 0; fs::is_symlink(fs::symlink_status(target, linkError)); ++link) {
    if (link == 40) return FailureOfErrno(ELOOP);
    const fs::path named = fs::read_symlink(target, linkError);
    if (linkError) return FailureOf(linkError);
    target = named.is_absolute() ? named : target.parent_path() / named;
  }

  // 2. Only a regular file is ours to replace. rename() would replace an
  //    empty folder, and a device, a pipe or a socket with a plain file: a
  //    link to /dev/null would cost the system its device. Nor is a
  //    write-protected file: rename() would replace it all the same, as the
  //    folder is what it changes.
  struct stat old {};
  const bool oldExists = ::stat(target.c_str(), &old) == 0;
  if (oldExists && S_ISDIR(old.st_mode)) return FailureOfErrno(EISDIR);
  if (oldExists && !S_ISREG(old.st_mode)) return FailureOf(FileTrouble::NotARegularFile);
  if (oldExists) {
    const int writable = ::access(target.c_str(), W_OK) == 0 ? 0 : errno;
    // A medium that is read-only as a whole is not the file's fault.
    if (writable == EROFS) return FailureOfErrno(EROFS);
    if ((old.st_mode & 0222) == 0 || writable != 0) return FailureOf(FileTrouble::WriteProtected);
  }

  // 3. The new contents go to a file of their own first.
  int error = 0;
  TempFile temp = CreateTempFile(target, error);
  if (temp.fd < 0) return FailureOfErrno(error);

  // 4. Written, the old file's permissions kept, on the disk, closed: only
  //    then may it take the target's place.
  bool good = WriteAll(temp.fd, content, error);
  if (good && oldExists && calls.fchmod(temp.fd, old.st_mode & 07777) != 0) {
    error = errno;
    good = false;
  }
  if (good && calls.fsync(temp.fd) != 0) {
    error = errno;
    good = false;
  }
  if (::close(temp.fd) != 0 && good) {
    error = errno;
    good = false;
  }
  if (good && calls.rename(temp.path.c_str(), target.c_str()) != 0) {
    error = errno;
    good = false;
  }
  if (!good) {
    ::unlink(temp.path.c_str());
    return FailureOfErrno(error);
  }
  SyncFolder(target);

  // 5. Only now, with this save safe, what killed saves left beside it goes.
  RemoveLeftoverTempFiles(target);
  return {};
}

void SaveFile(const std::string& path, const std::string& content,
              const std::function<void(const Failure& failure)>& written) {
  written(WriteFileSafely(path, content));
}

}  // namespace qw
