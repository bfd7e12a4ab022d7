/*
 * Serves each allocation from the C library or from mapped pages, depending on whether its size
 * plus header reaches 64 KiB. The header in front of the caller's bytes records size and source;
 * freeing and resizing step back to it to choose the matching release. They therefore accept only
 * NULL or pointers handed out here.
 */
#include "platform/sdl/BigBlocks.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

// Every block begins with its size and where it came from; 16 bytes keep the
// caller's part as aligned as malloc's.
enum { HeaderSize = 16 };
static const size_t LargeBlock = 64 * 1024;

typedef struct {
  size_t size;  // as asked for
  size_t mapped;
} Header;

static void* Hand(Header* header, size_t size, size_t mapped) {
  header->size = size;
  header->mapped = mapped;
  return (char*)header + HeaderSize;
}

static Header* HeaderOf(void* block) {
  return (Header*)((char*)block - HeaderSize);
}

void* BigBlocksMalloc(size_t size) {
  if (size > SIZE_MAX - HeaderSize) return NULL;
  // The header counts towards the limit: 65520 bytes are mapped, 65519 come from malloc.
  if (size + HeaderSize >= LargeBlock) {
    Header* pages = MapPages(size + HeaderSize);
    return pages ? Hand(pages, size, 1) : NULL;
  }
  Header* header = malloc(size + HeaderSize);
  return header ? Hand(header, size, 0) : NULL;
}

void* BigBlocksCalloc(size_t count, size_t size) {
  // Dividing tests the product without overflowing, and leaves room for the header.
  if (size != 0 && count > (SIZE_MAX - HeaderSize) / size) return NULL;
  const size_t total = count * size;
  if (total + HeaderSize >= LargeBlock) return BigBlocksMalloc(total);  // fresh pages are zero
  Header* header = calloc(1, total + HeaderSize);
  return header ? Hand(header, total, 0) : NULL;
}

void BigBlocksFree(void* block) {
  if (!block) return;
  Header* header = HeaderOf(block);
  if (header->mapped) {
    UnmapPages(header, header->size + HeaderSize);
  } else {
    free(header);
  }
}

void* BigBlocksRealloc(void* block, size_t size) {
  if (!block) return BigBlocksMalloc(size);
  Header* header = HeaderOf(block);
  // Only a small block that stays small can use realloc; a mapped one is copied even when it
  // shrinks.
  if (!header->mapped && size <= SIZE_MAX - HeaderSize && size + HeaderSize < LargeBlock) {
    Header* moved = realloc(header, size + HeaderSize);
    return moved ? Hand(moved, size, 0) : NULL;
  }
  void* bigger = BigBlocksMalloc(size);
  if (!bigger) return NULL;  // the old block stays, as realloc leaves it
  memcpy(bigger, block, header->size < size ? header->size : size);
  BigBlocksFree(block);
  return bigger;
}
