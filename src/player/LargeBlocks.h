#pragma once
// SDL's memory, with its large blocks (the window's pixels, screen-sized textures) mapped on
// their own and on huge pages where the kernel offers them: a fresh 8 MB framebuffer is
// otherwise some 2,000 page faults, a fifth of a cold start on a typical machine. Smaller
// blocks come from malloc as before. The desktop's alone: on the web SDL keeps its own.
#include <cstddef>

namespace player {

// Blocks of this size and larger are mapped on their own, on whole 2 MiB pages.
inline constexpr size_t kLargeBlockBytes = size_t{2} << 20;

// Installs the allocator below into SDL. Only before SDL's first allocation (false, and SDL
// keeps its own, when something was allocated already); false on the web.
bool UseLargeBlocksForSdl();

#ifndef __EMSCRIPTEN__
// The allocator: malloc, calloc, realloc and free, for one another's blocks only.
struct LargeBlocks {
  static void* Malloc(size_t bytes);
  static void* Calloc(size_t count, size_t size);
  static void* Realloc(void* block, size_t bytes);
  static void Free(void* block);
  // Whether `block` has a mapping of its own.
  static bool Mapped(const void* block);
};
#endif

}  // namespace player
