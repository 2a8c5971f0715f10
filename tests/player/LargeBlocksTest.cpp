// SDL's allocator: large blocks in mappings of their own on whole huge pages, the rest from
// malloc, and every block's bytes kept when realloc moves it across the line.
#include "player/LargeBlocks.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>

#include "player/OffscreenDrawing.h"

namespace {

using player::kLargeBlockBytes;
using player::LargeBlocks;

// Two mebibytes, 2,097,152 bytes.
constexpr size_t kHugePage = size_t{2} << 20;

// Byte i gets i * 31 + seed modulo 256. As 31 is odd, the pattern repeats only every 256 bytes, so
// contents shifted by a smaller distance are noticed.
void Fill(void* p, size_t n, unsigned seed) {
  auto* b = static_cast<unsigned char*>(p);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(i * 31 + seed);
}

bool Holds(const void* p, size_t n, unsigned seed) {
  const auto* b = static_cast<const unsigned char*>(p);
  for (size_t i = 0; i < n; ++i)
    if (b[i] != static_cast<unsigned char>(i * 31 + seed)) return false;
  return true;
}

TEST(LargeBlocks, TheLargeOnesAreMappedOnWholeHugePages) {
  // Zero bytes must still give a usable pointer, and the sizes one below and exactly at the limit
  // pin down which side the limit itself falls on.
  for (size_t bytes : {size_t{0}, size_t{1}, size_t{4096}, kLargeBlockBytes - 1, kLargeBlockBytes,
                       size_t{1080} * 1920 * 4, 3 * kHugePage}) {
    void* p = LargeBlocks::Malloc(bytes);
    ASSERT_TRUE(p) << bytes;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u) << bytes;
    const bool large = bytes >= kLargeBlockBytes;
    EXPECT_EQ(LargeBlocks::Mapped(p), large) << bytes;
    if (large) {
      // The caller's pointer lies 16 bytes past a huge page boundary, which also keeps it 16-byte
      // aligned.
      EXPECT_EQ((reinterpret_cast<uintptr_t>(p) - 16) % kHugePage, 0u) << bytes;
    }
    Fill(p, bytes, 3);  // all of it is writable
    EXPECT_TRUE(Holds(p, bytes, 3)) << bytes;
    LargeBlocks::Free(p);
  }
  LargeBlocks::Free(nullptr);
}

TEST(LargeBlocks, CallocZeroesAndRefusesAnOverflowingCount) {
  for (size_t bytes : {size_t{64}, kLargeBlockBytes + 5}) {
    auto* p = static_cast<unsigned char*>(LargeBlocks::Calloc(bytes, 1));
    ASSERT_TRUE(p);
    for (size_t i = 0; i < bytes; i += 997) ASSERT_EQ(p[i], 0) << i;
    // Steps of 997 can miss the last byte, so it is checked by itself.
    EXPECT_EQ(p[bytes - 1], 0);
    LargeBlocks::Free(p);
  }
  // The product does not fit in size_t. In the next call the size fits, but 16 more bytes would
  // wrap it round to 7.
  EXPECT_EQ(LargeBlocks::Calloc(SIZE_MAX / 2, 4), nullptr);
  EXPECT_EQ(LargeBlocks::Malloc(SIZE_MAX - 8), nullptr);
}

TEST(LargeBlocks, ReallocKeepsTheBytesAcrossTheLine) {
  // small -> small, small -> large, large -> larger, large -> small, small -> nothing much
  const size_t steps[] = {1000, 5000, kLargeBlockBytes + 100, 3 * kHugePage + 7, 4096, 16};
  size_t size = 100;
  void* p = LargeBlocks::Malloc(size);
  ASSERT_TRUE(p);
  Fill(p, size, 9);
  for (size_t to : steps) {
    void* q = LargeBlocks::Realloc(p, to);
    ASSERT_TRUE(q) << to;
    // Only the shorter length survives: 100 -> 1000 checks 100 bytes, 4096 -> 16 checks 16.
    const size_t kept = size < to ? size : to;
    EXPECT_TRUE(Holds(q, kept, 9)) << size << " -> " << to;
    EXPECT_EQ(LargeBlocks::Mapped(q), to >= kLargeBlockBytes) << to;
    // Growth leaves the added bytes unspecified, so the whole block is refilled with the same seed
    // for the next step to check.
    Fill(q, to, 9);
    p = q;
    size = to;
  }
  LargeBlocks::Free(p);
  void* fresh = LargeBlocks::Realloc(nullptr, kLargeBlockBytes);  // realloc of nothing allocates
  EXPECT_TRUE(LargeBlocks::Mapped(fresh));
  LargeBlocks::Free(fresh);
}

TEST(LargeBlocks, SdlTakesItOnlyBeforeItsFirstAllocation) {
  // If SDL already holds allocations, the drawing part is skipped and the switch is not attempted
  // here.
  if (SDL_GetNumAllocations() == 0 && player::UseLargeBlocksForSdl()) {
    // Installed: SDL draws on it, window pixels and all.
    player::OffscreenDrawing d;
    ASSERT_TRUE(d.Open()) << d.error;
    SDL_Surface* window = SDL_GetWindowSurface(SDL_RenderGetWindow(d.video->renderer()));
    ASSERT_TRUE(window);
    SDL_SetRenderDrawColor(d.video->renderer(), 10, 20, 30, 255);
    SDL_RenderClear(d.video->renderer());
    SDL_Surface* read = d.video->ReadPixels();
    ASSERT_TRUE(read);
    // The last pixel without its alpha: 10, 20, 30 is 0x0A, 0x14, 0x1E.
    EXPECT_EQ(static_cast<const Uint32*>(read->pixels)[read->w * read->h - 1] & 0xFFFFFF, 0x0A141Eu);
    SDL_FreeSurface(read);
  }
  // A live allocation guarantees the refusal below, whichever way the branch above went.
  void* held = SDL_malloc(8);
  EXPECT_FALSE(player::UseLargeBlocksForSdl());
  SDL_free(held);
}

}  // namespace
