// The sentences about files in the browser: the page's file system and the
// browser's store fail only in ways every system shares words for.

#include "platform/os/ErrorWords.h"

namespace qw {

const char* SystemWordsFor(std::errc) {
  return nullptr;
}

const char* SystemWordsFor(FileTrouble) {
  return nullptr;
}

}  // namespace qw
