#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <sstream>

#include "DemoGame.h"
#include "player/OverlayPainter.h"
#include "player/Player.h"
#include "player/SceneDrawer.h"
#include "player/Video.h"
#include "support/Harness.h"

namespace {

struct Rgb {
  int r, g, b;
};

Rgb PixelAt(SDL_Surface* s, int x, int y) {
  auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
  Uint32 p = reinterpret_cast<Uint32*>(row)[x];
  return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff)};
}

void ExpectColour(SDL_Surface* s, int x, int y, eng::Color c, const char* what) {
  Rgb px = PixelAt(s, x, y);
  SCOPED_TRACE(what);
  EXPECT_NEAR(px.r, c.r * 255, 3) << "at " << x << "," << y;
  EXPECT_NEAR(px.g, c.g * 255, 3) << "at " << x << "," << y;
  EXPECT_NEAR(px.b, c.b * 255, 3) << "at " << x << "," << y;
}

TEST(Screenshot, HeadlessScreenshotShowsTheSceneWhereItIs) {
  testing_support::TempDir dir;
  player::PlayerOptions o;
  o.headless = true;
  o.screenshot = (dir.path() / "shot.png").string();
  o.at = 1.0f;  // the splash has loaded the first level by then
  o.dataDir = (dir.path() / "data").string();
  std::ostringstream out, err;
  ASSERT_EQ(player::RunPlayer(o, demo::Game(), out, err), 0) << err.str();

  SDL_Surface* loaded = IMG_Load(o.screenshot.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_EQ(s->w, 1080);
  ASSERT_EQ(s->h, 1920);
  // The red square is one unit (192 px) wide at the world origin: the canvas centre.
  ExpectColour(s, 540, 960, demo::kStarColour, "square centre");
  ExpectColour(s, 540 - 80, 960 + 80, demo::kStarColour, "inside the square's corner");
  ExpectColour(s, 540 - 110, 960, demo::kBackground, "just left of the square");
  ExpectColour(s, 30, 30, demo::kBackground, "top-left corner");
  // The UI bar (400 x 100 at 600 px above the centre) is filled half, from the left.
  ExpectColour(s, 400, 360, demo::kBarColour, "filled half of the bar");
  ExpectColour(s, 680, 360, demo::kBackground, "empty half of the bar");
  // The end screen is not shown yet: its white Next button is absent.
  ExpectColour(s, 540, 960 + 3 * 192, demo::kBackground, "no Next button");
  SDL_FreeSurface(s);
}

TEST(Screenshot, MissingFontIsAClearError) {
  testing_support::TempDir dir;
  player::PlayerOptions o;
  o.headless = true;
  o.screenshot = (dir.path() / "shot.png").string();
  o.dataDir = dir.path().string();
  o.fontPath = (dir.path() / "nofont.ttf").string();
  std::ostringstream out, err;
  EXPECT_EQ(player::RunPlayer(o, demo::Game(), out, err), 1);
  EXPECT_NE(err.str().find("nofont.ttf' is missing"), std::string::npos) << err.str();
}

// The overlay test scene: each default look drawn over a level.
TEST(Overlays, DefaultLooksDrawOverTheScene) {
  std::string error;
  auto video = player::Video::OpenOffscreen(error);
  ASSERT_TRUE(video) << error;
  player::PlayerOptions o;
  auto fonts = player::FontLibrary::Open(o.fontPath, o.emojiFontPath, error);
  ASSERT_TRUE(fonts) << error;
  player::Painter painter(video->renderer(), *fonts);
  player::SceneDrawer drawer(painter);
  testing_support::Harness h;
  h.Register("Tap", demo::BuildTapLevel);
  h.Load("Tap");
  h.Frame();

  auto banner = std::make_shared<player::BannerOverlay>();
  auto ad = std::make_shared<player::FullScreenAdOverlay>();
  auto mrec = std::make_shared<player::MediumRectangleOverlay>();
  auto consent = player::MakeConsentDialog();
  auto review = player::MakeReviewDialog();
  player::OverlayList list;
  for (std::shared_ptr<player::OverlayPainter> p :
       std::initializer_list<std::shared_ptr<player::OverlayPainter>>{ad, mrec, banner, consent, review})
    list.Add(p);

  auto shot = [&] {
    drawer.Draw(h.engine());
    list.PaintAll(painter);
    return video->ReadPixels();
  };
  banner->shown = true;
  SDL_Surface* s = shot();
  ExpectColour(s, 540, 1900, eng::Color::Hex(0xffd54a), "banner strip at the bottom");
  ExpectColour(s, 540, 960, demo::kStarColour, "scene above the banner");
  SDL_FreeSurface(s);

  banner->shown = false;
  consent->shown = true;
  s = shot();
  ExpectColour(s, 110, 1000, eng::Color::White(), "dialog card");
  Rgb dim = PixelAt(s, 30, 30);
  EXPECT_LT(dim.g, static_cast<int>(demo::kBackground.g * 255) - 40) << "the scene is dimmed behind a dialog";
  SDL_FreeSurface(s);
  EXPECT_TRUE(list.Press(consent->ButtonRect(1).Center()));
  EXPECT_EQ(consent->pressed, 1);

  consent->shown = false;
  ad->shown = true;
  ad->secondsLeft = 0;
  s = shot();
  ExpectColour(s, 30, 960, eng::Color::Hex(0x1b1f2a), "full-screen ad covers the scene");
  SDL_FreeSurface(s);
  EXPECT_TRUE(list.Press(player::FullScreenAdOverlay::CloseButton().Center()));
  EXPECT_TRUE(ad->closed);
  EXPECT_FALSE(ad->visible());
}

}  // namespace
