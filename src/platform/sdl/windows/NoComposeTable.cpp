// Windows has no compose table for SDL to read: nothing to do.

#include "platform/sdl/NoComposeTable.h"

namespace qw {

NoComposeTable::NoComposeTable() = default;
NoComposeTable::~NoComposeTable() = default;

}  // namespace qw
