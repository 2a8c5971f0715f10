/*
 * Checks how a window point maps to the centred 1080 x 1920 canvas, or to nothing in the bars, and
 * how canvas points flip to the engine's bottom-left origin.
 */
#include <gtest/gtest.h>

#include "player/Letterbox.h"

namespace {

// `logical` is compared only when `inside` is true, so rows for points off the canvas leave it
// empty.
struct Case {
  const char* what;
  eng::Vec2 window, drawable, point;
  bool inside;
  eng::Vec2 logical;
};

// In the 1000 x 960 window the canvas is 540 wide between bars of 230, so x 500 gives (500 - 230)
// / 0.5 = 540. The canvas's far edge counts as inside, as the (1080, 1920) row shows.
TEST(Letterbox, WindowPointToLogicalPoint) {
  const Case cases[] = {
      {"exact fit, centre", {540, 960}, {540, 960}, {270, 480}, true, {540, 960}},
      {"exact fit, top-left corner", {540, 960}, {540, 960}, {0, 0}, true, {0, 0}},
      {"wide window: bars left and right", {1000, 960}, {1000, 960}, {230 + 270, 480}, true, {540, 960}},
      {"wide window: point in the left bar", {1000, 960}, {1000, 960}, {100, 480}, false, {}},
      {"wide window: point in the right bar", {1000, 960}, {1000, 960}, {900, 480}, false, {}},
      {"tall window: bars top and bottom", {540, 1200}, {540, 1200}, {540, 120 + 960}, true, {1080, 1920}},
      {"tall window: point in the top bar", {540, 1200}, {540, 1200}, {270, 60}, false, {}},
      {"tall window: point in the bottom bar", {540, 1200}, {540, 1200}, {270, 1150}, false, {}},
      {"high DPI: drawable twice the window", {540, 960}, {1080, 1920}, {135, 240}, true, {270, 480}},
      {"high DPI with side bars", {600, 960}, {1200, 1920}, {30, 0}, true, {0, 0}},
      {"outside the window", {540, 960}, {540, 960}, {-5, 10}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto got = player::WindowToLogical(c.point, c.window, c.drawable);
    // ASSERT ends the test here on a mismatch, so an empty result is not dereferenced below.
    ASSERT_EQ(got.has_value(), c.inside);
    if (c.inside) {
      EXPECT_NEAR(got->x, c.logical.x, 0.01f);
      EXPECT_NEAR(got->y, c.logical.y, 0.01f);
    }
  }
}

TEST(Letterbox, LogicalToEngineScreenPutsTheOriginBottomLeft) {
  EXPECT_EQ(player::LogicalToEngineScreen({10, 0}), (eng::Vec2{10, 1920}));
  EXPECT_EQ(player::LogicalToEngineScreen({10, 1920}), (eng::Vec2{10, 0}));
}

TEST(Letterbox, FitCentresTheCanvas) {
  // The smaller ratio wins: 960 / 1920 = 0.5 against 1000 / 1080. The spare width is halved: (1000
  // - 540) / 2 = 230.
  auto box = player::Letterbox::Fit({1000, 960});
  EXPECT_FLOAT_EQ(box.scale, 0.5f);
  EXPECT_FLOAT_EQ(box.offsetX, 230);
  EXPECT_FLOAT_EQ(box.offsetY, 0);
}

}  // namespace
