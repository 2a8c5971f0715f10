#include "player/LargeBlocks.h"

#include <SDL.h>

#ifndef __EMSCRIPTEN__
#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

namespace player {

#ifdef __EMSCRIPTEN__
bool UseLargeBlocksForSdl() { return false; }
#else
namespace {

// Every block starts with this header, so that free and realloc know where it came from; 16
// bytes keep malloc's alignment for what follows.
struct alignas(16) Header {
  size_t mapped;  // length of the block's own mapping, 0 for a block from malloc
};
static_assert(sizeof(Header) == 16);
constexpr size_t kHugePage = size_t{2} << 20;

void* FromMalloc(void* raw) {
  if (!raw) return nullptr;
  auto* h = static_cast<Header*>(raw);
  h->mapped = 0;
  return h + 1;
}

// A mapping of its own, on whole huge pages and aligned to one, so that each of them can be
// a huge page. Its pages come zeroed.
void* MapBlock(size_t bytes) {
  if (bytes > SIZE_MAX / 2) return nullptr;
  const size_t length = (bytes + sizeof(Header) + kHugePage - 1) / kHugePage * kHugePage;
  void* raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<uintptr_t>(raw);
  const uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
  if (aligned > start) munmap(raw, aligned - start);
  if (const size_t tail = start + length + kHugePage - (aligned + length))
    munmap(reinterpret_cast<void*>(aligned + length), tail);
  madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);  // a hint: fine where there are none
  auto* h = reinterpret_cast<Header*>(aligned);
  h->mapped = length;
  return h + 1;
}

Header* HeaderOf(void* block) { return static_cast<Header*>(block) - 1; }

}  // namespace

void* LargeBlocks::Malloc(size_t bytes) {
  if (bytes >= kLargeBlockBytes) return MapBlock(bytes);
  return FromMalloc(std::malloc(bytes + sizeof(Header)));
}

void* LargeBlocks::Calloc(size_t count, size_t size) {
  if (size != 0 && count > SIZE_MAX / size) return nullptr;
  const size_t bytes = count * size;
  if (bytes >= kLargeBlockBytes) return MapBlock(bytes);
  return FromMalloc(std::calloc(1, bytes + sizeof(Header)));
}

void LargeBlocks::Free(void* block) {
  if (!block) return;
  Header* h = HeaderOf(block);
  if (h->mapped)
    munmap(h, h->mapped);
  else
    std::free(h);
}

void* LargeBlocks::Realloc(void* block, size_t bytes) {
  if (!block) return Malloc(bytes);
  Header* h = HeaderOf(block);
  if (!h->mapped && bytes < kLargeBlockBytes) {
    void* raw = std::realloc(h, bytes + sizeof(Header));
    return raw ? static_cast<Header*>(raw) + 1 : nullptr;
  }
  // Into or out of a mapping of its own: a new block, and what fits of the old one.
  const size_t had = (h->mapped ? h->mapped : malloc_usable_size(h)) - sizeof(Header);
  void* moved = Malloc(bytes);
  if (!moved) return nullptr;
  std::memcpy(moved, block, had < bytes ? had : bytes);
  Free(block);
  return moved;
}

bool LargeBlocks::Mapped(const void* block) {
  return block && (static_cast<const Header*>(block) - 1)->mapped != 0;
}

bool UseLargeBlocksForSdl() {
  // Blocks SDL took from its own allocator must go back to it.
  if (SDL_GetNumAllocations() != 0) return false;
  return SDL_SetMemoryFunctions(LargeBlocks::Malloc, LargeBlocks::Calloc, LargeBlocks::Realloc, LargeBlocks::Free) ==
         0;
}
#endif

}  // namespace player
