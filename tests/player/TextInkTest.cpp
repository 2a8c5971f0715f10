// On the software renderer a text's texture holds only its ink (a wrapped text's surface is
// as wide as its wrap width, mostly transparent). What shows must be byte for byte what the
// whole rendering shows: upright at its own size (the ink copied where it lies in the whole),
// and turned or mirrored (resampled from the whole picture made again).
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "player/GlyphRuns.h"
#include "player/OffscreenDrawing.h"
#include "player/TextureCache.h"

namespace {

using eng::Color;
using eng::Vec2;

struct InkCase {
  const char* what;
  const char* text;
  eng::Rect rect;
  eng::TextAlign align;
  int size;
  bool bold;
  float degrees;  // the quad turned counter-clockwise on the screen
  bool mirror;
};

const InkCase kCases[] = {
    {"a short word in a wide button", "Exit", {236, 1300, 607, 100}, eng::TextAlign::MiddleCenter, 46, true, 0, false},
    {"centred on half a pixel", "Accept", {101, 801, 600, 91}, eng::TextAlign::MiddleCenter, 64, true, 0, false},
    {"left and low", "Level 12", {40, 40, 700, 120}, eng::TextAlign::LowerLeft, 52, false, 0, false},
    {"right and high", "50", {300, 500, 500, 200}, eng::TextAlign::UpperRight, 70, true, 0, false},
    {"two wrapped lines", "Outwit is made for players aged 13 and over.", {160, 700, 760, 200},
     eng::TextAlign::MiddleCenter, 44, false, 0, false},
    {"with an emoji", "Drop the 🍊 here", {100, 1000, 880, 120}, eng::TextAlign::MiddleLeft, 48, false, 0, false},
    {"turned", "Exit", {240, 900, 600, 100}, eng::TextAlign::MiddleLeft, 46, true, 30, false},
    {"turned a quarter", "Hint", {240, 900, 600, 100}, eng::TextAlign::MiddleRight, 46, false, 90, false},
    {"mirrored", "Skip", {240, 900, 600, 100}, eng::TextAlign::MiddleCenter, 46, true, 0, true},
};

// The rectangle's quad turned about its centre (logical pixels, y down), as a turned label's.
player::Quad QuadOf(const InkCase& c) {
  if (c.degrees == 0 && !c.mirror) return player::Quad::FromRect(c.rect);
  const float r = c.degrees * eng::kDegToRad;
  const Vec2 centre{c.rect.x + c.rect.width / 2, c.rect.y + c.rect.height / 2};
  Vec2 x{std::cos(r) * c.rect.width / 2, -std::sin(r) * c.rect.width / 2};
  const Vec2 y{-std::sin(r) * c.rect.height / 2, -std::cos(r) * c.rect.height / 2};
  if (c.mirror) x = x * -1.0f;
  return {centre - x - y, centre - x + y, centre + x + y, centre + x - y};
}

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
  if (!a || !b || a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                    static_cast<size_t>(a->w) * 4) != 0)
      return false;
  return true;
}

class TextInk : public testing::TestWithParam<InkCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(drawing_.Open()) << drawing_.error; }

  SDL_Surface* Frame(const player::Quad& quad, const player::TextStyle& style) {
    player::Painter& p = *drawing_.painter;
    p.BeginFrame(Color::White());
    p.Text(GetParam().text, quad, style);
    p.EndFrame();
    return drawing_.video->ReadPixels();
  }

  player::OffscreenDrawing drawing_;
};

TEST_P(TextInk, ShowsWhatTheWholeRenderingShows) {
  const InkCase& c = GetParam();
  const player::Quad quad = QuadOf(c);
  const player::TextStyle style{static_cast<float>(c.size), Color(0.8f, 0.2f, 0), c.align, c.bold};
  player::TextureCache& cache = drawing_.painter->cache();
  cache.Clear();
  SDL_Surface* cropped = Frame(quad, style);

  // The entry the painter keeps for this text (1080 x 1920 drawable: one pixel a logical one).
  const int column = static_cast<int>(c.align) % 3;
  const int wrapWidth = static_cast<int>(c.rect.width);
  const std::string key = "text:" + std::to_string(c.size) + ":" + (c.bold ? "1" : "0") + ":" +
                          std::to_string(wrapWidth) + ":" + std::to_string(column) + ":204:51:0:" + c.text;
  const player::CachedTexture* entry = cache.Find(key);
  ASSERT_TRUE(entry && entry->texture) << "no text texture under " << key;
  int w = 0, h = 0;
  SDL_QueryTexture(entry->texture, nullptr, nullptr, &w, &h);
  TTF_Font* font = drawing_.fonts->Text(c.size, c.bold);
  SDL_Surface* whole = player::RenderTextWithFallback(font, drawing_.fonts->Emoji(), c.text, SDL_Color{204, 51, 0, 255},
                                                      wrapWidth, column);
  ASSERT_TRUE(whole);
  EXPECT_EQ(entry->width, whole->w);
  EXPECT_EQ(entry->height, whole->h);
  EXPECT_LT(w * h, whole->w * whole->h) << "the texture holds only the ink";

  // The same frame from the whole rendering under the same entry.
  cache.Put(key, player::TextureCache::FromSurface(drawing_.video->renderer(), whole, true));
  SDL_Surface* reference = Frame(quad, style);
  EXPECT_TRUE(SamePixels(cropped, reference)) << c.what;
  SDL_FreeSurface(cropped);
  SDL_FreeSurface(reference);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextInk, testing::ValuesIn(kCases), [](const testing::TestParamInfo<InkCase>& param) {
  std::string name;
  for (const char* p = param.param.what; *p; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  return name;
});

TEST(InkBounds, IsTheInkGrownByTheMarginWithinTheSurface) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(s);
  SDL_FillRect(s, nullptr, 0x00ffffff);  // see-through white: no ink
  EXPECT_EQ(player::InkBounds(s, 1).w, 0);
  auto put = [&](int x, int y, Uint32 argb) {
    reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = argb;
  };
  put(5, 7, 0x01000000);
  put(30, 12, 0xff102030);
  SDL_Rect r = player::InkBounds(s, 1);
  EXPECT_EQ(r.x, 4);
  EXPECT_EQ(r.y, 6);
  EXPECT_EQ(r.w, 28);
  EXPECT_EQ(r.h, 8);
  put(0, 0, 0x80000000);
  put(39, 19, 0x80000000);
  r = player::InkBounds(s, 1);
  EXPECT_EQ(r.x, 0);
  EXPECT_EQ(r.y, 0);
  EXPECT_EQ(r.w, 40);
  EXPECT_EQ(r.h, 20);
  SDL_FreeSurface(s);
}

}  // namespace
