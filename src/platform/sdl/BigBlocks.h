#pragma once

// The game's memory allocator for the decoders and SDL: small blocks come
// from the C library as usual; a large one (a picture, a sound, a texture) is
// mapped from the system with all its pages at once. Touching fresh pages one
// by one makes the system stop for each of them, and on some machines that
// costs far more than the work done with them: on the virtual machines that
// build this game a page first touched cost about 14 us, a page mapped
// together with its neighbours under 1 us. The start of the game touches a
// few hundred such pages for its pictures.
//
// A block given back returns to the system at once. Plain C, for Decoders.c
// and SDL_SetMemoryFunctions alike.

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

void* BigBlocksMalloc(size_t size);
void* BigBlocksCalloc(size_t count, size_t size);
void* BigBlocksRealloc(void* block, size_t size);
void BigBlocksFree(void* block);

// The system's side: `size` bytes of fresh memory with every page in place,
// or NULL, and their return.
void* MapPages(size_t size);
void UnmapPages(void* pages, size_t size);

#ifdef __cplusplus
}
#endif
