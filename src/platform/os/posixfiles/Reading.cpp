// What is at a path, and opening a file to read: POSIX calls on a POSIX file
// system. Linux and the browser's file system (emscripten's) both answer
// them.

#include "platform/os/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <streambuf>
#include <system_error>

namespace qw {

namespace fs = std::filesystem;

namespace {

// A read-only stream buffer on an open descriptor, which it closes. The
// standard streams cannot be made from a descriptor, and only a descriptor
// lets us look at what was really opened.
class DescriptorBuffer : public std::streambuf {
 public:
  explicit DescriptorBuffer(int fd) : fd_(fd) {}
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;
  ~DescriptorBuffer() override { ::close(fd_); }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    ssize_t got = 0;
    do {
      got = ::read(fd_, buffer_, sizeof buffer_);
    } while (got < 0 && errno == EINTR);
    // A read that fails is no end of the file: it is thrown as the standard
    // file streams throw it, with the system's reason (a damaged medium).
    if (got < 0) throw std::system_error(errno, std::generic_category(), "read");
    if (got == 0) return traits_type::eof();
    setg(buffer_, buffer_, buffer_ + got);
    return traits_type::to_int_type(*gptr());
  }

 private:
  int fd_;
  char buffer_[4096];
};

// The stream that owns its buffer.
class DescriptorStream : public std::istream {
 public:
  explicit DescriptorStream(int fd) : std::istream(nullptr), buffer_(fd) { rdbuf(&buffer_); }

 private:
  DescriptorBuffer buffer_;
};

}  // namespace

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
  // What the name was a moment ago says nothing about what it is now: opened
  // without waiting (a pipe would wait for a writer), then judged by what was
  // opened. A folder opens too and fails on every read. The look before is
  // for node's files under emscripten, which drop O_NONBLOCK: there a name
  // that is a pipe all along must not be opened at all.
  if (KindOfPath(path) != PathKind::File) return nullptr;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  // A regular file never waits; reads are ordinary reads again.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return std::make_unique<DescriptorStream>(fd);
}

}  // namespace qw
