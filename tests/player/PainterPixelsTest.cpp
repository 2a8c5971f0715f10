// The painter's own pixel loops: the bilinear copy that scales, turns and mirrors a picture,
// and the convex fill, on plain surfaces.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "player/PainterPixels.h"

namespace {

using player::AffineCopy;
using player::AffinePlacement;

struct Surface {
  SDL_Surface* s;
  Surface(int w, int h, uint32_t fill) : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) At(x, y) = fill;
  }
  ~Surface() { SDL_FreeSurface(s); }
  uint32_t& At(int x, int y) { return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x]; }
};

constexpr uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff, kWhite = 0xffffffff, kClear = 0;

// A 20 x 20 picture in four quadrants: red top-left, green top-right, blue bottom-left,
// white bottom-right.
struct Quadrants : Surface {
  Quadrants() : Surface(20, 20, kClear) {
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) At(x, y) = y < 10 ? (x < 10 ? kRed : kGreen) : (x < 10 ? kBlue : kWhite);
  }
  player::Texels texels() const { return {s->pixels, s->pitch, s->w, s->h}; }
};

uint32_t Rgb(uint32_t p) { return p & 0xffffff; }

TEST(PainterPixels, CopiesScaleTurnAndMirrorAPicture) {
  Quadrants quadrants;
  const player::Texels picture = quadrants.texels();
  struct Case {
    const char* what;
    SDL_FRect dst;
    double angle;
    int flip;
    // Colours at the centres of the placed picture's four quadrants, as seen on screen:
    // top-left, top-right, bottom-left, bottom-right.
    uint32_t tl, tr, bl, br;
  };
  const Case cases[] = {
      {"in place", {40, 40, 20, 20}, 0, 0, kRed, kGreen, kBlue, kWhite},
      {"twice the size", {30, 30, 40, 40}, 0, 0, kRed, kGreen, kBlue, kWhite},
      {"a quarter turn clockwise", {30, 30, 40, 40}, 90, 0, kBlue, kRed, kWhite, kGreen},
      {"mirrored left to right", {30, 30, 40, 40}, 0, SDL_FLIP_HORIZONTAL, kGreen, kRed, kWhite, kBlue},
      {"upside down", {30, 30, 40, 40}, 0, SDL_FLIP_VERTICAL, kBlue, kWhite, kRed, kGreen},
      {"mirrored, then a quarter turn", {30, 30, 40, 40}, 90, SDL_FLIP_HORIZONTAL, kWhite, kGreen, kBlue, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Surface target(100, 100, 0xff000000);
    ASSERT_TRUE(AffineCopy(target.s, {0, 0, 100, 100}, picture, {{0, 0, 20, 20}, c.dst, c.angle, c.flip},
                           {255, 255, 255, 255}));
    const int qx = static_cast<int>(c.dst.w / 4), cx = static_cast<int>(c.dst.x + c.dst.w / 2);
    const int cy = static_cast<int>(c.dst.y + c.dst.h / 2);
    EXPECT_EQ(Rgb(target.At(cx - qx, cy - qx)), Rgb(c.tl));
    EXPECT_EQ(Rgb(target.At(cx + qx, cy - qx)), Rgb(c.tr));
    EXPECT_EQ(Rgb(target.At(cx - qx, cy + qx)), Rgb(c.bl));
    EXPECT_EQ(Rgb(target.At(cx + qx, cy + qx)), Rgb(c.br));
    // Outside the placed picture nothing changed, just past each side.
    for (auto [x, y] : {std::pair{cx, static_cast<int>(c.dst.y) - 2}, std::pair{cx, static_cast<int>(c.dst.y + c.dst.h) + 1},
                        std::pair{static_cast<int>(c.dst.x) - 2, cy}, std::pair{static_cast<int>(c.dst.x + c.dst.w) + 1, cy}})
      EXPECT_EQ(Rgb(target.At(x, y)), 0u) << x << "," << y;
  }
  // In place, every pixel is the picture's own.
  Surface same(20, 20, 0xff000000);
  ASSERT_TRUE(AffineCopy(same.s, {0, 0, 20, 20}, picture, {{0, 0, 20, 20}, {0, 0, 20, 20}, 0, 0}, {255, 255, 255, 255}));
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(Rgb(same.At(x, y)), Rgb(y < 10 ? (x < 10 ? kRed : kGreen) : (x < 10 ? kBlue : kWhite)));
}

TEST(PainterPixels, CopiesAreTintedBlendedAndClipped) {
  Quadrants quadrants;
  const player::Texels picture = quadrants.texels();
  Surface target(100, 100, 0xff0000ff);
  // The white quadrant at half alpha in red over blue; only the target's left 70 columns may change.
  ASSERT_TRUE(AffineCopy(target.s, {0, 0, 70, 100}, picture, {{0, 0, 20, 20}, {10, 10, 80, 80}, 0, 0},
                         {255, 0, 0, 128}));
  uint32_t p = target.At(60, 80);  // the white quadrant (bottom-right)
  EXPECT_NEAR(static_cast<int>((p >> 16) & 0xff), 128, 1);
  EXPECT_EQ((p >> 8) & 0xff, 0u);
  EXPECT_NEAR(static_cast<int>(p & 0xff), 127, 1);
  EXPECT_EQ(target.At(80, 80), 0xff0000ffu) << "past the clip";
  EXPECT_EQ(target.At(5, 5), 0xff0000ffu) << "outside the picture";
  // A sub-rectangle copy shows only its part: the green quadrant stretched over the whole.
  Surface part(40, 40, 0xff000000);
  ASSERT_TRUE(AffineCopy(part.s, {0, 0, 40, 40}, picture, {{10, 0, 10, 10}, {0, 0, 40, 40}, 0, 0}, {255, 255, 255, 255}));
  for (int y = 0; y < 40; y += 3)
    for (int x = 0; x < 40; x += 3) ASSERT_EQ(Rgb(part.At(x, y)), Rgb(kGreen)) << x << "," << y;
}

// At its own size a row of texels is copied in runs (opaque ones as they are or in one
// tinted colour, see-through ones blended, clear ones not at all), whatever their mix and
// wherever a run ends, plain, tinted or faded.
TEST(PainterPixels, CopiesAtTheirOwnSizeTakeOpaqueRunsBlendTheRestAndSkipClearOnes) {
  constexpr int kW = 23;  // runs that end off a group of four
  Surface picture(kW, 2, kClear);
  for (int x = 0; x < kW; ++x) {
    picture.At(x, 0) = x % 7 == 3 ? 0x80ff0000 : x % 5 == 4 ? kClear : kWhite;
    picture.At(x, 1) = x < 9 ? kBlue : x < 10 ? 0x40ffffff : kRed;
  }
  for (SDL_Color mod : {SDL_Color{255, 255, 255, 255}, SDL_Color{128, 64, 255, 255}, SDL_Color{255, 255, 255, 128}}) {
    SCOPED_TRACE(testing::Message() << "mod " << int{mod.r} << "," << int{mod.g} << "," << int{mod.b} << "," << int{mod.a});
    Surface target(kW, 2, 0xff000000);
    ASSERT_TRUE(AffineCopy(target.s, {0, 0, kW, 2}, {picture.s->pixels, picture.s->pitch, kW, 2},
                           {{0, 0, kW, 2}, {0, 0, kW, 2}, 0, 0}, mod));
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < kW; ++x) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        uint32_t texel = picture.At(x, y), got = target.At(x, y);
        uint32_t alpha = (texel >> 24) * mod.a / 255;
        // Each channel: the texel's, tinted, over black at its alpha.
        for (int shift : {16, 8, 0}) {
          uint32_t m = shift == 16 ? mod.r : shift == 8 ? mod.g : mod.b;
          int want = static_cast<int>(((texel >> shift) & 0xff) * m / 255 * alpha / 255);
          EXPECT_NEAR(static_cast<int>((got >> shift) & 0xff), want, 1) << "channel at " << shift;
        }
        if (alpha == 255) {
          EXPECT_EQ(got >> 24, 0xffu);
        }
      }
  }
}

// A picture made in a pose on a clear texture takes the texels as they are, alpha and all,
// not blended over the clear.
TEST(PainterPixels, ReplacingCopiesKeepStraightAlpha) {
  Surface picture(4, 4, 0x80ff8000);  // orange at half alpha
  Surface target(8, 8, kClear);
  ASSERT_TRUE(AffineCopy(target.s, {0, 0, 8, 8}, {picture.s->pixels, picture.s->pitch, 4, 4},
                         {{0, 0, 4, 4}, {2, 2, 4, 4}, 0, 0}, {255, 255, 255, 255}, player::CopyMode::Replace));
  EXPECT_EQ(target.At(3, 3), 0x80ff8000u);
  EXPECT_EQ(target.At(1, 1), kClear);
  // Blended instead, the clear underneath darkens it.
  Surface blended(8, 8, kClear);
  ASSERT_TRUE(AffineCopy(blended.s, {0, 0, 8, 8}, {picture.s->pixels, picture.s->pitch, 4, 4},
                         {{0, 0, 4, 4}, {2, 2, 4, 4}, 0, 0}, {255, 255, 255, 255}));
  EXPECT_LT((blended.At(3, 3) >> 16) & 0xff, 0xc0u);
}

// The painter's blended rectangle fill gives SDL's own software fill, bit for bit, alpha
// included, on both window formats, whatever lies under it.
TEST(PainterPixels, BlendFillsAreSdlsOwnToTheBit) {
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    for (SDL_Color c : {SDL_Color{0, 0, 0, 128}, SDL_Color{255, 255, 255, 1}, SDL_Color{51, 102, 153, 235},
                        SDL_Color{200, 30, 90, 254}}) {
      SCOPED_TRACE(testing::Message() << SDL_GetPixelFormatName(format) << " " << int{c.r} << "," << int{c.g} << ","
                                      << int{c.b} << "," << int{c.a});
      SDL_Surface* mine = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, format);
      SDL_Surface* sdls = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, format);
      ASSERT_TRUE(mine && sdls);
      // Every value of every channel appears under the fill.
      for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
          uint32_t v = static_cast<uint32_t>(y * 64 + x) * 0x01030507u;
          reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(mine->pixels) + y * mine->pitch)[x] = v;
          reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(sdls->pixels) + y * sdls->pitch)[x] = v;
        }
      const SDL_Rect rect{3, 2, 57, 41};
      ASSERT_TRUE(player::BlendFillOn(mine, rect, c));
      SDL_Renderer* r = SDL_CreateSoftwareRenderer(sdls);
      ASSERT_NE(r, nullptr);
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
      SDL_RenderFillRect(r, &rect);
      SDL_RenderPresent(r);
      SDL_DestroyRenderer(r);
      int differing = 0;
      for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
          uint32_t a = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(mine->pixels) + y * mine->pitch)[x];
          uint32_t b = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(sdls->pixels) + y * sdls->pitch)[x];
          differing += a != b;
        }
      EXPECT_EQ(differing, 0);
      SDL_FreeSurface(mine);
      SDL_FreeSurface(sdls);
    }
  }
}

TEST(PainterPixels, ConvexFillsCoverTheirInsideOnceAndBlend) {
  Surface target(100, 100, 0xffffffff);
  const eng::Vec2 square[] = {{20, 20}, {80, 20}, {80, 80}, {20, 80}};
  ASSERT_TRUE(player::FillConvexOn(target.s, {0, 0, 100, 100}, square, 4, {0, 0, 0, 128}));
  uint32_t in = target.At(50, 50);
  EXPECT_NEAR(static_cast<int>(in & 0xff), 127, 1) << "blended once, not once per triangle";
  EXPECT_EQ(target.At(10, 50), 0xffffffffu);
  EXPECT_EQ(target.At(90, 50), 0xffffffffu);
  // An opaque triangle, wound either way, inside a clip.
  for (bool clockwise : {true, false}) {
    Surface t(100, 100, 0xff000000);
    eng::Vec2 tri[] = {{10, 10}, {90, 10}, {10, 90}};
    if (!clockwise) std::swap(tri[1], tri[2]);
    ASSERT_TRUE(player::FillConvexOn(t.s, {0, 0, 100, 50}, tri, 3, {255, 0, 0, 255}));
    EXPECT_EQ(t.At(20, 20), kRed);
    EXPECT_EQ(t.At(80, 80), 0xff000000u) << "outside the triangle";
    EXPECT_EQ(t.At(20, 60), 0xff000000u) << "past the clip";
  }
}

// A page turning away passes wholly beside the clip (the end screen's page-turn): those rows
// fill nothing and write nowhere.
TEST(PainterPixels, ConvexFillsBesideTheClipTouchNothing) {
  for (SDL_Color c : {SDL_Color{255, 0, 0, 255}, SDL_Color{255, 0, 0, 128}}) {
    Surface target(100, 100, 0xff000000);
    const eng::Vec2 right[] = {{150, 10}, {300, 10}, {300, 90}, {150, 90}};
    const eng::Vec2 left[] = {{-300, 10}, {-150, 10}, {-150, 90}, {-300, 90}};
    ASSERT_TRUE(player::FillConvexOn(target.s, {0, 0, 100, 100}, right, 4, c));
    ASSERT_TRUE(player::FillConvexOn(target.s, {0, 0, 60, 100}, left, 4, c));
    const eng::Vec2 pastClip[] = {{70, 10}, {95, 10}, {95, 90}, {70, 90}};
    ASSERT_TRUE(player::FillConvexOn(target.s, {0, 0, 60, 100}, pastClip, 4, c));
    for (int x : {0, 50, 65, 99}) EXPECT_EQ(target.At(x, 50), 0xff000000u) << x;
  }
}

}  // namespace
