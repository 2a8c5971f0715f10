// Polygon fills are found by scanlines; each pixel's coverage must be what testing its nine
// samples one by one against every edge (the even-odd rule) gives.
#include <gtest/gtest.h>

#include <cmath>

#include "player/ShapeRaster.h"

namespace {

using eng::Vec2;

// Counts the edges that a ray from p towards larger x crosses; an odd count means inside. j starts
// at the last point, so the closing edge is tested too. The strict comparison on both ends skips
// horizontal edges, which keeps the division from dividing by zero, and counts a vertex shared by
// two edges consistently.
bool InsideEvenOdd(Vec2 p, const std::vector<Vec2>& poly) {
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
        p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
      inside = !inside;
  return inside;
}

// Outer and inner corners alternate at radius 0.5 and 0.2 around the middle of the unit square.
// Five points make ten corners, 36 degrees apart.
std::vector<Vec2> Star(int points) {
  std::vector<Vec2> star;
  for (int i = 0; i < 2 * points; ++i) {
    float r = i % 2 ? 0.2f : 0.5f, a = static_cast<float>(i) * 3.14159265f / static_cast<float>(points);
    star.push_back({0.5f + r * std::cos(a), 0.5f + r * std::sin(a)});
  }
  return star;
}

// Separate dashes joined by zero-width seams, as the road of the first level draws them.
std::vector<Vec2> Dashes() {
  // One outline for all four dashes: the first pass runs left to right over the halves above y =
  // 0.5, the second comes back under it. The stretches between dashes are walked once each way on
  // the same line, so they enclose nothing.
  std::vector<Vec2> pts;
  for (int i = 0; i < 4; ++i)
    for (Vec2 p : {Vec2{(i + .2f) / 4, .5f}, {(i + .2f) / 4, .58f}, {(i + .75f) / 4, .58f}, {(i + .75f) / 4, .5f}})
      pts.push_back(p);
  for (int i = 3; i >= 0; --i)
    for (Vec2 p : {Vec2{(i + .75f) / 4, .5f}, {(i + .75f) / 4, .42f}, {(i + .2f) / 4, .42f}, {(i + .2f) / 4, .5f}})
      pts.push_back(p);
  return pts;
}

TEST(ShapeRaster, PolygonCoverageIsTheEvenOddRuleOnNineSamples) {
  const struct {
    const char* what;
    std::vector<Vec2> points;
    Vec2 size;
  } cases[] = {
      {"five-pointed star", Star(5), {120, 120}},
      {"dashes joined by seams", Dashes(), {400, 60}},
      {"a bow tie that crosses itself", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, {90, 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto sprite = eng::Sprite::MakePolygon(c.size, c.points, eng::Color(1, 1, 1, 1));
    player::RgbaImage img = player::RasteriseShape(*sprite, 1.0f);
    ASSERT_EQ(img.width, static_cast<int>(c.size.x));
    std::vector<Vec2> pts;
    // Shape points have y upwards in 0..1, image rows count downwards, hence the flip before
    // comparing pixels.
    for (Vec2 p : c.points) pts.push_back({p.x * c.size.x, (1 - p.y) * c.size.y});
    int wrong = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) {
        int in = 0;
        for (int sy = 0; sy < 3; ++sy)
          for (int sx = 0; sx < 3; ++sx) in += InsideEvenOdd({x + (sx + 0.5f) / 3, y + (sy + 0.5f) / 3}, pts);
        uint32_t alpha = img.pixels[static_cast<size_t>(y * img.width + x)] >> 24;
        // Alpha is the share of the nine samples inside: 4 of 9 gives 113.33, stored as 113.
        wrong += alpha != static_cast<uint32_t>(std::lround(in / 9.0f * 255));
      }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace

namespace {

// Large shapes skip the distance far inside and far outside; what shows must still be the
// fill inside, the outline along the edge, a smoothed edge and clear beyond, all round.
TEST(ShapeRaster, LargeOutlinedShapesShowFillOutlineSmoothEdgeAndClear) {
  const eng::Color fill(1, 0.5f, 0, 1), outline(0, 0, 1, 1);
  struct Case {
    const char* what;
    eng::SpriteRef sprite;
  };
  const Case cases[] = {
      {"circle", eng::Sprite::MakeCircle(600, fill, outline, 12)},
      {"square polygon", eng::Sprite::MakePolygon({600, 600}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, fill, outline, 12)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player::RgbaImage img = player::RasteriseShape(*c.sprite, 1);
    ASSERT_EQ(img.width, 600);
    // A pixel by its offset from the centre.
    auto at = [&](float dx, float dy) {
      int x = static_cast<int>(300 + dx), y = static_cast<int>(300 + dy);
      return img.pixels[static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)];
    };
    // Along eight directions from the centre: fill well inside, outline just inside the edge.
    for (int k = 0; k < 8; ++k) {
      float a = static_cast<float>(k) * 3.14159265f / 4, cx = std::cos(a), cy = std::sin(a);
      float edge = c.sprite->kind == eng::SpriteKind::Circle ? 300 : 300 / std::max(std::fabs(cx), std::fabs(cy));
      EXPECT_EQ(at(cx * (edge - 60), cy * (edge - 60)), 0xffff8000u) << "fill, direction " << k;
      EXPECT_EQ(at(cx * (edge - 6), cy * (edge - 6)), 0xff0000ffu) << "outline, direction " << k;
    }
    if (c.sprite->kind != eng::SpriteKind::Circle) continue;
    EXPECT_EQ(at(-290, -290), 0u) << "past the circle, in the square's corner";
    // Across the edge, a row away from the middle, the alpha rises from none to whole,
    // partly between.
    bool partial = false;
    uint32_t last = 0;
    for (float dx = -275; dx <= -245; dx += 1) {
      uint32_t alpha = at(dx, -150) >> 24;
      partial |= alpha > 0 && alpha < 255;
      EXPECT_GE(alpha, last) << "at " << dx;
      last = alpha;
    }
    EXPECT_TRUE(partial);
    EXPECT_EQ(last, 255u);
    EXPECT_EQ(at(-275, -150), 0u);
  }
}

}  // namespace
