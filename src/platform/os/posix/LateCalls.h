#pragma once

// The POSIX save's inner seam: the system calls that can fail late, after the
// new file is written. Only the POSIX file operations and their tests see it.

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/Platform.h"

namespace qw {

// The system calls of a save that can fail late, after the new file is
// written; a test replaces them to make each one fail in turn.
struct LateCalls {
  int (*fchmod)(int, mode_t) = ::fchmod;
  int (*fsync)(int) = ::fsync;
  int (*rename)(const char*, const char*) = ::rename;
};
Failure WriteFileSafely(const std::string& path, const std::string& content, const LateCalls& calls);

}  // namespace qw
