// The pages of a large block on POSIX systems: mapped populated, so that
// the system puts them all in place in one go.

#define _GNU_SOURCE
#include <sys/mman.h>

#include "platform/sdl/BigBlocks.h"

#ifndef MAP_POPULATE
#define MAP_POPULATE 0
#endif

void* MapPages(size_t size) {
  void* pages = mmap(NULL, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  return pages == MAP_FAILED ? NULL : pages;
}

void UnmapPages(void* pages, size_t size) {
  munmap(pages, size);
}
