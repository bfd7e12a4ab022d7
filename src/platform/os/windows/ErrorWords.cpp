// The sentences about files that Windows says in words of its own.

#include "platform/os/ErrorWords.h"

namespace qw {

// Windows calls a name with one of \ / : * ? " < > | an invalid argument.
const char* SystemWordsFor(std::errc error) {
  if (error == std::errc::invalid_argument)
    return "Der Name enthaelt Zeichen, die Windows in Dateinamen nicht erlaubt.";
  return nullptr;
}

// A Windows file system holds no pipes or sockets: what is no file there is
// a device (NUL, COM1).
const char* SystemWordsFor(FileTrouble trouble) {
  if (trouble == FileTrouble::NotARegularFile)
    return "Dort liegt keine gewoehnliche Datei, sondern ein Geraet.";
  return nullptr;
}

}  // namespace qw
