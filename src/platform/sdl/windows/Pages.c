// The pages of a large block on Windows: committed at once.

#include <windows.h>

#include "platform/sdl/BigBlocks.h"

void* MapPages(size_t size) {
  return VirtualAlloc(NULL, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void UnmapPages(void* pages, size_t size) {
  (void)size;
  VirtualFree(pages, 0, MEM_RELEASE);
}
