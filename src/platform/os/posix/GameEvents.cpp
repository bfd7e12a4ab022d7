// The desktop game's window is all there is: nobody outside it listens.

#include "platform/os/GameEvents.h"

namespace qw {

void TellOutside(const GameEvent&) {}

}  // namespace qw
