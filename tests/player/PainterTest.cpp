// The painter's shortcuts on the software renderer (straight fills as sub-rectangle copies,
// one-colour pictures as rectangle fills, pictures drawn from copies made at their shown
// pose) must show exactly what the general path shows.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "player/OffscreenDrawing.h"
#include "Pixels.h"
#include "player/TextureCache.h"

namespace {

using eng::Color;
using eng::Vec2;

using test_pixels::PixelAt;
using test_pixels::Rgb;

class PainterTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(drawing_.Open()) << drawing_.error;
    video_ = drawing_.video.get();
    painter_ = drawing_.painter.get();
  }

  // Draws one frame: the white canvas, then `draw`; returns the picture (caller frees).
  template <typename F>
  SDL_Surface* Frame(F draw) {
    painter_->BeginFrame(Color::White());
    draw(*painter_);
    painter_->EndFrame();
    return video_->ReadPixels();
  }

  player::OffscreenDrawing drawing_;
  player::Video* video_ = nullptr;
  player::Painter* painter_ = nullptr;
};

// A 200 x 200 picture whose left half (or bottom half) is red and the rest see-through.
eng::SpriteRef HalfRed(bool leftHalf) {
  std::vector<Vec2> pts = leftHalf ? std::vector<Vec2>{{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}}
                                   : std::vector<Vec2>{{0, 0}, {1, 0}, {1, 0.5f}, {0, 0.5f}};
  return eng::Sprite::MakePolygon({200, 200}, pts, Color(1, 0, 0));
}

struct FillCase {
  const char* what;
  bool leftHalfRed;  // else the bottom half
  eng::FillMethod method;
  int origin;
  bool flipX, flipY;
  // Expected at four points of the 200 x 200 quad at (100, 100): left, right, top, bottom.
  bool redLeft, redRight, redTop, redBottom;
};

TEST_F(PainterTest, StraightFillsShowThePartOfThePictureTheyName) {
  using M = eng::FillMethod;
  const FillCase cases[] = {
      {"left half of a left-red picture", true, M::Horizontal, 0, false, false, true, false, true, true},
      {"mirrored: the shown left half holds the clear half", true, M::Horizontal, 0, true, false, false, false, false,
       false},
      {"mirrored, from the right: the red half lands right", true, M::Horizontal, 1, true, false, false, true, true,
       true},
      {"bottom half of a bottom-red picture", false, M::Vertical, 0, false, false, true, true, false, true},
      {"upside down: the shown bottom holds the clear half", false, M::Vertical, 0, false, true, false, false, false,
       false},
      {"upside down, from the top: red lands on top", false, M::Vertical, 1, false, true, true, true, true, false},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto sprite = HalfRed(c.leftHalfRed);
    player::PictureStyle style;
    style.fill = {true, c.method, 0.5f, c.origin, true};
    style.flipX = c.flipX;
    style.flipY = c.flipY;
    // Quadrant centres of the half each fill shows, and of the other half.
    bool horizontal = c.method == M::Horizontal;
    SDL_Surface* s = Frame([&](player::Painter& p) { p.Picture(sprite, player::Quad::FromRect({100, 100, 200, 200}), style); });
    auto red = [&](int x, int y) {
      Rgb px = PixelAt(s, x, y);
      return px.r > 200 && px.g < 60 && px.b < 60;
    };
    int lx = 150, rx = 250, ty = 150, by = 250;
    if (horizontal) {
      EXPECT_EQ(red(lx, 200), c.redLeft) << "left";
      EXPECT_EQ(red(rx, 200), c.redRight) << "right";
      // Along the shown half, top and bottom agree with it.
      int shownX = c.origin == 0 ? lx : rx;
      EXPECT_EQ(red(shownX, ty), c.redTop) << "top";
      EXPECT_EQ(red(shownX, by), c.redBottom) << "bottom";
    } else {
      int shownY = c.origin == 0 ? by : ty;
      EXPECT_EQ(red(lx, shownY), c.redLeft) << "left";
      EXPECT_EQ(red(rx, shownY), c.redRight) << "right";
      EXPECT_EQ(red(200, ty), c.redTop) << "top";
      EXPECT_EQ(red(200, by), c.redBottom) << "bottom";
    }
    SDL_FreeSurface(s);
  }
}

// A scrolling picture on a rectangle is drawn as copies of the texture's pieces: each part of
// the quad shows the texture that far on, wrapped around.
TEST_F(PainterTest, ScrolledPicturesShowTheTextureThatFarOnWrappedAround) {
  struct Case {
    const char* what;
    bool leftHalfRed;  // else the bottom half
    Vec2 offset;
    bool flipX;
    // Red at a quarter step through the quad along the scrolled axis: 0.1, 0.4, 0.6, 0.9.
    bool red[4];
  };
  const Case cases[] = {
      {"a quarter to the left", true, {0.25f, 0}, false, {true, false, false, true}},
      {"three quarters: the same as a quarter back", true, {-0.25f, 0}, false, {false, true, true, false}},
      {"mirrored", true, {0.25f, 0}, true, {false, true, true, false}},
      {"a quarter down the picture", false, {0, 0.25f}, false, {true, false, false, true}},
      {"whole turns change nothing", true, {2, 0}, false, {true, true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto sprite = HalfRed(c.leftHalfRed);
    player::PictureStyle style;
    style.textureOffset = c.offset;
    style.flipX = c.flipX;
    SDL_Surface* s = Frame([&](player::Painter& p) { p.Picture(sprite, player::Quad::FromRect({100, 100, 200, 200}), style); });
    const float steps[] = {0.1f, 0.4f, 0.6f, 0.9f};
    for (int i = 0; i < 4; ++i) {
      // Along x left to right, or along t (up the picture: y runs down the screen).
      int x = c.leftHalfRed ? 100 + static_cast<int>(200 * steps[i]) : 200;
      int y = c.leftHalfRed ? 200 : 300 - static_cast<int>(200 * steps[i]);
      Rgb px = PixelAt(s, x, y);
      bool red = px.r > 200 && px.g < 60 && px.b < 60;
      EXPECT_EQ(red, c.red[i]) << "at " << steps[i];
    }
    SDL_FreeSurface(s);
  }
}

// A large translucent fill (a dim) is blended by the painter itself on the software
// renderer: pixel for pixel what SDL's own blended fill gives, alpha included.
TEST_F(PainterTest, LargeTranslucentFillMatchesSdlsOwnBlend) {
  auto under = [](player::Painter& p) {
    p.FillRect({0, 0, 540, 1920}, Color(0.9f, 0.2f, 0.1f));
    p.FillRect({540, 0, 540, 960}, Color(0.1f, 0.7f, 0.3f, 0.6f));
    p.FillRect({200, 700, 400, 300}, Color(0.3f, 0.3f, 1.0f));
  };
  const Color dims[] = {Color(0, 0, 0, 0.5f), Color(1, 1, 1, 0.25f), Color(0.2f, 0.4f, 0.6f, 0.8f)};
  for (Color dim : dims) {
    SDL_Surface* mine = Frame([&](player::Painter& p) {
      under(p);
      p.FillRect({10.5f, 20.25f, 1000, 1800}, dim);
    });
    SDL_Surface* sdls = Frame([&](player::Painter& p) {
      under(p);
      SDL_Renderer* r = p.renderer();
      auto b = [](float v) { return static_cast<Uint8>(std::lround(v * 255)); };
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(r, b(dim.r), b(dim.g), b(dim.b), b(dim.a));
      SDL_FRect rect{10.5f, 20.25f, 1000, 1800};
      SDL_RenderFillRectF(r, &rect);
    });
    ASSERT_EQ(mine->h * mine->pitch, sdls->h * sdls->pitch);
    int differing = 0;
    for (int y = 0; y < mine->h; y += 3)
      for (int x = 0; x < mine->w; x += 3) {
        Rgb a = PixelAt(mine, x, y), o = PixelAt(sdls, x, y);
        differing += a.r != o.r || a.g != o.g || a.b != o.b;
      }
    EXPECT_EQ(differing, 0) << "dim " << dim.r << "," << dim.g << "," << dim.b << "," << dim.a;
    SDL_FreeSurface(mine);
    SDL_FreeSurface(sdls);
  }
}

// A one-colour rectangle picture is drawn as a fill: its colour times the tint, blended.
TEST_F(PainterTest, OneColourPictureShowsItsColourTimesTheTint) {
  auto sprite = eng::Sprite::MakeRect({64, 64}, Color(1, 0.5f, 0));
  player::PictureStyle style;
  style.tint = Color(1, 1, 1, 0.5f);
  SDL_Surface* s = Frame([&](player::Painter& p) { p.Picture(sprite, player::Quad::FromRect({100, 100, 400, 300}), style); });
  Rgb in = PixelAt(s, 300, 250), out = PixelAt(s, 550, 250);
  EXPECT_NEAR(in.r, 255, 3);
  EXPECT_NEAR(in.g, 191, 3);  // half of 128 over white
  EXPECT_NEAR(in.b, 128, 3);
  EXPECT_EQ(out.g, 255) << "nothing outside the quad";
  SDL_FreeSurface(s);
}

// The quad of a w x h rectangle centred at `c`, turned by `degrees` counter-clockwise on
// the screen (logical pixels, y down), mirrored left to right when `mirror`.
player::Quad TurnedQuad(Vec2 c, float w, float h, float degrees, bool mirror) {
  float r = degrees * eng::kDegToRad;
  Vec2 x{std::cos(r) * w / 2, -std::sin(r) * w / 2}, y{-std::sin(r) * h / 2, -std::cos(r) * h / 2};
  if (mirror) x = x * -1.0f;
  return {c - x - y, c - x + y, c + x + y, c + x - y};
}

// A picture shown in the same pose frame after frame is drawn from a copy made in that pose;
// the copy shows what the direct draw showed, scaled, turned or mirrored.
TEST_F(PainterTest, PictureKeptInOnePoseLooksTheSameFromItsPosedCopy) {
  struct Case {
    const char* what;
    float degrees;
    bool mirror;
  };
  const Case cases[] = {{"scaled", 0, false}, {"scaled and turned", 30, false}, {"turned and mirrored", -65, true}};
  // A picture with a corner mark, so that a wrong turn or flip shows.
  auto sprite = eng::Sprite::MakePolygon({100, 60}, {{0, 0}, {1, 0}, {1, 1}, {0.3f, 1}, {0, 0.6f}}, Color(0.2f, 0.6f, 1),
                                         Color::Black(), 5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    painter_->cache().Clear();
    const player::Quad quad = TurnedQuad({300, 300}, 237, 142, c.degrees, c.mirror);  // between rasterised sizes
    player::PictureStyle style;
    auto draw = [&](player::Painter& p) { p.Picture(sprite, quad, style); };
    SDL_Surface* first = Frame(draw);
    EXPECT_EQ(painter_->cache().scaledCount(), 0u) << "no copy for a pose seen once";
    SDL_FreeSurface(Frame(draw));
    SDL_Surface* third = Frame(draw);
    EXPECT_EQ(painter_->cache().scaledCount(), 1u);
    // Each path places the picture within a pixel of where it belongs, so the two may land
    // up to two pixels apart; the picture itself may not move further, turn or flip.
    auto near = [&](int x, int y) {
      Rgb b = PixelAt(third, x, y);
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          Rgb a = PixelAt(first, x + dx, y + dy);
          if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= 40) return true;
        }
      return false;
    };
    int differing = 0;
    for (int y = 120; y < 480; y += 2)
      for (int x = 120; x < 480; x += 2) differing += !near(x, y);
    EXPECT_LT(differing, 10);
    SDL_FreeSurface(first);
    SDL_FreeSurface(third);
  }
}

// Every level builds its HUD anew; equal shapes must share one texture, not be rasterised
// again for each new sprite object.
TEST_F(PainterTest, EqualShapesShareOneTexture) {
  auto make = [](Color fill) { return eng::Sprite::MakeRoundedRect({200, 80}, 20, fill, Color::Black(), 4); };
  auto first = make(Color(1, 0.5f, 0)), same = make(Color(1, 0.5f, 0)), other = make(Color(0, 0.5f, 1));
  player::PictureStyle style;
  auto quad = player::Quad::FromRect({100, 100, 200, 80});
  SDL_FreeSurface(Frame([&](player::Painter& p) { p.Picture(first, quad, style); }));
  size_t textures = painter_->cache().size();
  SDL_FreeSurface(Frame([&](player::Painter& p) { p.Picture(same, quad, style); }));
  EXPECT_EQ(painter_->cache().size(), textures);
  SDL_FreeSurface(Frame([&](player::Painter& p) { p.Picture(other, quad, style); }));
  EXPECT_EQ(painter_->cache().size(), textures + 1);
}

TEST_F(PainterTest, PosedCopiesComeOnlyForSteadyPosesAndGoWithTheirPicture) {
  player::TextureCache& cache = painter_->cache();
  SDL_Renderer* r = video_->renderer();
  SDL_Texture* base = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 16);
  ASSERT_NE(base, nullptr);
  cache.Put("base", base);
  // A size or an angle that changes every frame (a scale or rotation tween) never gets a copy.
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_EQ(cache.Posed(r, base, {20 + frame, 20 + frame}), nullptr);
    EXPECT_EQ(cache.Posed(r, base, {16, 16, 10.0 * frame}), nullptr);
    cache.EndFrame();
  }
  // Two sizes asked in one frame both get theirs in the next.
  EXPECT_EQ(cache.Posed(r, base, {40, 40}), nullptr);
  EXPECT_EQ(cache.Posed(r, base, {60, 30}), nullptr);
  cache.EndFrame();
  SDL_Texture* a = cache.Posed(r, base, {40, 40});
  SDL_Texture* b = cache.Posed(r, base, {60, 30});
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  int w = 0, h = 0;
  SDL_QueryTexture(b, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 60);
  EXPECT_EQ(h, 30);
  EXPECT_EQ(cache.Posed(r, base, {40, 40}), a) << "made once";
  EXPECT_EQ(cache.scaledCount(), 2u);
  // Replacing the picture frees its copies.
  SDL_Texture* other = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 16);
  cache.Put("base", other);
  EXPECT_EQ(cache.scaledCount(), 0u);
  // Unused copies are freed after a while.
  EXPECT_EQ(cache.Posed(r, other, {40, 40}), nullptr);
  cache.EndFrame();
  EXPECT_NE(cache.Posed(r, other, {40, 40}), nullptr);
  for (uint64_t i = 0; i <= player::TextureCache::kUnusedFramesBeforeFree + 1; ++i) {
    cache.Find("base");  // the picture itself stays in use
    cache.EndFrame();
  }
  EXPECT_EQ(cache.scaledCount(), 0u);
}

// One picture shown in more poses at once than it keeps copies of (a ring of one shape at
// twenty angles): the copies made stay, the other poses are drawn directly, and nothing is
// remade frame after frame.
TEST_F(PainterTest, PosedCopiesOfAPictureInManyPosesAtOnceAreNotRemadeEachFrame) {
  player::TextureCache& cache = painter_->cache();
  SDL_Renderer* r = video_->renderer();
  SDL_Texture* base = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 16);
  ASSERT_NE(base, nullptr);
  cache.Put("ring", base);
  auto frame = [&] {
    std::vector<SDL_Texture*> got;
    for (int i = 0; i < 20; ++i) got.push_back(cache.Posed(r, base, {16, 16, 18.0 * i}));
    cache.EndFrame();
    return got;
  };
  frame();
  std::vector<SDL_Texture*> second = frame();
  size_t kept = cache.scaledCount();
  EXPECT_GT(kept, 0u);
  EXPECT_LT(kept, 20u);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(frame(), second) << "the same copies, none made again";
    EXPECT_EQ(cache.scaledCount(), kept);
  }
}

}  // namespace

namespace {

// A frame's signature follows everything that shows (places, colours, pictures by their
// look, texts, the canvas) and nothing else, and signing draws nothing.
TEST_F(PainterTest, SignatureChangesWithWhatShowsAndSigningDrawsNothing) {
  auto heart = eng::Sprite::MakeEmoji("❤️", 100);
  auto box = eng::Sprite::MakeRoundedRect({200, 80}, 20, Color(1, 0.5f, 0), Color::Black(), 4);
  struct Scene {
    eng::SpriteRef picture;
    Vec2 at{100, 100};
    Color tint = Color::White();
    std::string text = "Hello";
    Color background = Color::White();
  };
  auto sign = [&](const Scene& s) {
    painter_->BeginSignature();
    painter_->BeginFrame(s.background);
    player::PictureStyle style;
    style.tint = s.tint;
    painter_->Picture(s.picture, player::Quad::FromRect({s.at.x, s.at.y, 200, 80}), style);
    painter_->Text(s.text, eng::Rect{100, 400, 600, 100}, {});
    painter_->FillRect({0, 600, 100, 100}, Color(0, 0, 0, 0.5f));
    painter_->EndFrame();
    return painter_->EndSignature();
  };
  Scene base{box};
  const uint64_t same = sign(base);
  EXPECT_EQ(sign(base), same);
  Scene lookAlike = base;
  lookAlike.picture = eng::Sprite::MakeRoundedRect({200, 80}, 20, Color(1, 0.5f, 0), Color::Black(), 4);
  EXPECT_EQ(sign(lookAlike), same) << "a new sprite object with the same look";
  struct Change {
    const char* what;
    Scene scene;
  };
  Scene moved = base, faded = base, other = base, retitled = base, darker = base;
  moved.at.x += 1;
  faded.tint.a = 0.9f;
  other.picture = heart;
  retitled.text = "Hellp";
  darker.background = Color(0.9f, 0.9f, 0.9f);
  for (const Change& c : {Change{"moved a pixel", moved}, Change{"faded", faded}, Change{"another picture", other},
                          Change{"another text", retitled}, Change{"another background", darker}})
    EXPECT_NE(sign(c.scene), same) << c.what;

  SDL_Surface* before = Frame([&](player::Painter& p) { p.FillRect({0, 0, 1080, 1920}, Color(0, 0, 1)); });
  sign(base);
  SDL_Surface* after = video_->ReadPixels();
  ASSERT_TRUE(before && after);
  for (int y = 0; y < 1920; y += 97)
    for (int x = 0; x < 1080; x += 53) {
      Rgb a = PixelAt(before, x, y), b = PixelAt(after, x, y);
      ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << "signing drew at " << x << "," << y;
    }
  SDL_FreeSurface(before);
  SDL_FreeSurface(after);
}

}  // namespace
