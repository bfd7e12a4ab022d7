/*
 * Trims the heap under glibc; with another C library it does nothing.
 */
#include "platform/sdl/SpareMemory.h"

#include <malloc.h>

namespace qw {

void ReturnSpareMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace qw
