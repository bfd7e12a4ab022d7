// The sentences about files that Linux says in words of its own.

#include "platform/os/ErrorWords.h"

namespace qw {

// Linux refuses a name as an invalid argument only where the file system
// has Windows' rules for names: a USB stick or a shared disk in FAT, exFAT
// or NTFS, which forbid \ : * ? " < > |.
const char* SystemWordsFor(std::errc error) {
  if (error == std::errc::invalid_argument)
    return "Der Name enthaelt Zeichen, die Windows in Dateinamen nicht erlaubt.";
  return nullptr;
}

const char* SystemWordsFor(FileTrouble) {
  return nullptr;
}

}  // namespace qw
