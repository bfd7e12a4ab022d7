#pragma once

// The one place where a system's error code becomes the sentence a player
// reads. Both systems' file operations, the player's-folder logic and the
// recording fake go through it, so the same fault reads the same everywhere.

#include <system_error>

#include "platform/Platform.h"

namespace qw {

// The reasons people can act on, in the game's words; anything rarer in the
// system's own. Compared by meaning (std::errc), so that errno values and
// Windows' error numbers that mean the same give the same words.
Failure FailureOf(const std::error_code& error);

}  // namespace qw
