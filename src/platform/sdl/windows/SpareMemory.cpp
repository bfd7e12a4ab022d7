/*
 * Has the Windows C runtime release unused heap memory, as best effort: the result is ignored.
 */
#include "platform/sdl/SpareMemory.h"

#include <malloc.h>

namespace qw {

void ReturnSpareMemory() {
  _heapmin();
}

}  // namespace qw
