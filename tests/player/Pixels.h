#pragma once
// Reading pixels of a picture the player drew (32-bit ARGB surfaces).
#include <SDL.h>

namespace test_pixels {

struct Rgb {
  int r, g, b;
};

inline Rgb PixelAt(SDL_Surface* s, int x, int y) {
  auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
  Uint32 p = reinterpret_cast<Uint32*>(row)[x];
  return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff)};
}

}  // namespace test_pixels
