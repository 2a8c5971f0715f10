// The installed icon: a transparent square with the opaque tile inside, at every size the
// desktop asks for, and a clear refusal of sizes no theme uses.
#include <gtest/gtest.h>

#include <memory>

#include "player/AppIcon.h"
#include "player/CommandLine.h"

namespace {

struct Argb {
  int a, r, g, b;
};

Argb At(SDL_Surface* s, int x, int y) {
  auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
  Uint32 p = reinterpret_cast<Uint32*>(row)[x];
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
          static_cast<int>(p & 0xff)};
}

std::unique_ptr<player::FontLibrary> OpenFonts(std::string& error) {
  player::PlayerOptions o;
  return player::FontLibrary::Open(o.fontPath, o.emojiFontPath, error);
}

}  // namespace

class AppIconSizes : public testing::TestWithParam<int> {};

TEST_P(AppIconSizes, TransparentCornersAroundAnOpaqueTile) {
  std::string error;
  auto fonts = OpenFonts(error);
  ASSERT_TRUE(fonts) << error;
  int n = GetParam();
  SDL_Surface* icon = player::DrawAppIcon(*fonts, n, error);
  ASSERT_NE(icon, nullptr) << error;
  EXPECT_EQ(icon->w, n);
  EXPECT_EQ(icon->h, n);
  for (auto [x, y] : {std::pair{0, 0}, {n - 1, 0}, {0, n - 1}, {n - 1, n - 1}}) EXPECT_EQ(At(icon, x, y).a, 0) << x << "," << y;
  // Just inside the tile's left edge, halfway down: the game's blue, fully opaque.
  Argb edge = At(icon, n / 10, n / 2);
  EXPECT_EQ(edge.a, 255);
  EXPECT_GT(edge.b, edge.r + 80);
  // The mascot's cheek, right of its mouth: opaque and yellow, not the tile's blue.
  Argb face = At(icon, n * 165 / 256, n * 110 / 256);
  EXPECT_EQ(face.a, 255);
  EXPECT_GT(face.r, face.b + 80);
  SDL_FreeSurface(icon);
}

INSTANTIATE_TEST_SUITE_P(InstalledSizes, AppIconSizes, testing::Values(16, 48, 256));

TEST(AppIcon, RefusesSizesOutsideTheRange) {
  std::string error;
  auto fonts = OpenFonts(error);
  ASSERT_TRUE(fonts) << error;
  for (int n : {0, 7, 1025}) {
    error.clear();
    EXPECT_EQ(player::DrawAppIcon(*fonts, n, error), nullptr) << n;
    EXPECT_NE(error.find("8 to 1024"), std::string::npos) << error;
  }
}
