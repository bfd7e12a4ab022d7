#pragma once

// What happens in the game, told outside its picture where a system has
// somebody to tell: the page around the game in the browser. The desktop
// game has nobody.

#include "platform/Platform.h"

namespace qw {

void TellOutside(const GameEvent& event);

}  // namespace qw
