#pragma once

// The one place where a fault with a file or the system becomes the sentence
// a player reads. Every system's file operations, the player's-folder logic
// and the recording fake go through it, so the same fault reads the same
// everywhere. The sentences that must differ between systems are each
// system's own (os/ErrorWords.h); all others are here.

#include <system_error>

#include "platform/Platform.h"

namespace qw {

// What the game itself finds wrong, where no error code of the system says it.
enum class FileTrouble {
  NoName,           // the path is empty
  NotARegularFile,  // a device or the like where a file is to be written
  WriteProtected,   // the file itself is marked read-only
  NoHome,           // HOME is unset: the player's data folder is unknown
  NotAFolder,       // something else lies where the player's folder belongs
};

Failure FailureOf(FileTrouble trouble);

// The reasons people can act on, in the game's words; anything rarer in the
// system's own. Compared by meaning (std::errc), so that errno values and
// Windows' error numbers that mean the same give the same words.
Failure FailureOf(const std::error_code& error);

}  // namespace qw
