/*
 * Draws the icon into a large off-screen surface with a software renderer, averages it down to the
 * wanted size and can save the result as a PNG. No window is needed. DrawAppIcon owns the large
 * surface and the renderer and releases both before returning; the small surface passes to the
 * caller, which SaveAppIcon frees itself after writing. Failures come back as null or false with a
 * text in the error argument.
 */
#include "player/AppIcon.h"

#include <cstdint>
#include <vector>

#include "player/ImageLibrary.h"
#include "player/Painter.h"
#include "scenes/GameArt.h"

namespace player {

namespace {

// Each icon pixel is the average of 4 x 4 = 16 drawn ones, and the largest icon, 1024, needs a
// canvas of 4096.
constexpr int kOversample = 4;

// The icon on a transparent canvas of `canvas` pixels: the painter draws in logical pixels,
// and with no frame begun one logical pixel is one pixel of the surface.
void PaintIcon(Painter& painter, float canvas) {
  // All measures are shares of the canvas, so every size has the same layout.
  float inset = canvas * 0.04f;
  eng::Rect tile{inset, inset, canvas - 2 * inset, canvas - 2 * inset};
  painter.FillRoundedRect(tile, canvas * 0.2f, scenes::art::kBlue);
  float mascot = canvas * 0.66f;
  painter.Picture(eng::Sprite::MakeEmoji("🤔", mascot),
                  Quad::FromRect({canvas * 0.12f, canvas * 0.1f, mascot, mascot}), {});
  // Painted after the mascot because they overlap: the mascot reaches 0.78 of the width and the
  // coin starts at 0.58. The coin ends at 0.94, inside the tile's edge at 0.96.
  float coin = canvas * 0.36f;
  painter.Picture(eng::Sprite::MakeEmoji("🪙", coin),
                  Quad::FromRect({canvas * 0.58f, canvas * 0.58f, coin, coin}), {});
  painter.EndFrame();
}

// Averages each block of `factor` x `factor` pixels, weighting colours by their alpha so
// the transparent surround does not darken the edges.
SDL_Surface* Downsample(SDL_Surface* big, int factor) {
  int size = big->w / factor;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      uint64_t a = 0, r = 0, g = 0, b = 0;
      for (int dy = 0; dy < factor; ++dy) {
        // Rows are found by pitch in bytes, as a surface may pad them. Both surfaces must be
        // 32-bit ARGB.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(big->pixels) +
                                                            static_cast<ptrdiff_t>(y * factor + dy) * big->pitch);
        for (int dx = 0; dx < factor; ++dx) {
          uint32_t p = row[x * factor + dx];
          uint32_t pa = p >> 24;
          a += pa;
          r += ((p >> 16) & 0xff) * pa;
          g += ((p >> 8) & 0xff) * pa;
          b += (p & 0xff) * pa;
        }
      }
      uint32_t n = static_cast<uint32_t>(factor * factor);
      uint32_t pixel = 0;
      // Alpha is averaged over all n pixels, colour over the alpha sum, both rounded to nearest.
      // With 8 of 16 pixels opaque at red 200 and the rest clear, a is 2040: alpha becomes 128 and
      // red stays 200. A fully clear block stays 0, which also avoids dividing by zero.
      if (a > 0) {
        auto channel = [a](uint64_t sum) { return static_cast<uint32_t>((sum + a / 2) / a); };
        pixel = static_cast<uint32_t>((a + n / 2) / n) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
      }
      auto* outRow = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) +
                                                 static_cast<ptrdiff_t>(y) * out->pitch);
      outRow[x] = pixel;
    }
  return out;
}

}  // namespace

SDL_Surface* DrawAppIcon(FontLibrary& fonts, int size, std::string& error) {
  if (size < kSmallestIconSize || size > kLargestIconSize) {
    error = "an icon size must be " + std::to_string(kSmallestIconSize) + " to " +
            std::to_string(kLargestIconSize) + " pixels, not " + std::to_string(size);
    return nullptr;
  }
  int canvas = size * kOversample;
  SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, canvas, canvas, 32, SDL_PIXELFORMAT_ARGB8888);
  // Without a surface the renderer is null too, so one branch handles both failures.
  SDL_Renderer* renderer = big ? SDL_CreateSoftwareRenderer(big) : nullptr;
  if (!renderer) {
    error = std::string("cannot make a renderer for the icon: ") + SDL_GetError();
    if (big) SDL_FreeSurface(big);
    return nullptr;
  }
  // Clears to zero alpha, so whatever the tile leaves uncovered stays transparent.
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  {
    Painter painter(renderer, fonts);  // its textures go before the renderer does
    PaintIcon(painter, static_cast<float>(canvas));
  }
  // The renderer draws into the surface, so it goes first; the pixels remain in the surface for
  // the averaging.
  SDL_DestroyRenderer(renderer);
  SDL_Surface* icon = Downsample(big, kOversample);
  SDL_FreeSurface(big);
  if (!icon) error = std::string("cannot make the icon surface: ") + SDL_GetError();
  return icon;
}

bool SaveAppIcon(FontLibrary& fonts, int size, const std::string& file, std::string& error) {
  SDL_Surface* icon = DrawAppIcon(fonts, size, error);
  if (!icon) return false;
  std::string missing;
  const ImageLibrary* image = ImageLibrary::Get(&missing);
  // The image library can be absent; the error then comes from its own message instead of SDL's.
  bool ok = image && image->SavePNG(icon, file.c_str()) == 0;
  if (!ok) error = "cannot write '" + file + "': " + (image ? SDL_GetError() : missing);
  SDL_FreeSurface(icon);
  return ok;
}

}  // namespace player
