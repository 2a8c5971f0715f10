#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <sstream>

#include "DemoGame.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "player/OffscreenDrawing.h"
#include "Pixels.h"
#include "player/OverlayPainter.h"
#include "player/Player.h"
#include "player/SceneDrawer.h"
#include "player/TextureCache.h"
#include "player/Video.h"
#include "support/Harness.h"

namespace {

using test_pixels::PixelAt;
using test_pixels::Rgb;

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
  player::OffscreenDrawing d;
  ASSERT_TRUE(d.Open()) << d.error;
  auto& video = d.video;
  player::Painter& painter = *d.painter;
  player::SceneDrawer& drawer = *d.drawer;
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

// Particles are drawn where they are, with their sprite's aspect, rotation and faded colour,
// over the world sprites below their sorting key.
TEST(Particles, BurstIsDrawnWhereItsParticlesAre) {
  constexpr eng::Color kMagenta{1, 0, 1, 1}, kBlue{0, 0, 1, 1};
  player::OffscreenDrawing d;
  ASSERT_TRUE(d.Open()) << d.error;
  auto& video = d.video;
  player::SceneDrawer& drawer = *d.drawer;
  testing_support::Harness h;
  h.Register("Fx", [](eng::Engine& e) {
    e.CreateObject("Main Camera").AddComponent<eng::Camera>().backgroundColor = demo::kBackground;
    // A white 2 x 2 unit square under the particles.
    e.CreateObject("Ground").AddComponent<eng::SpriteRenderer>().sprite =
        eng::Sprite::MakeRect({384, 384}, eng::Color::White());
    auto still = [&e](const char* name, eng::Vec3 at, eng::Color colour) -> eng::ParticleSystem& {
      auto& obj = e.CreateObject(name);
      obj.transform().SetPosition(at);
      auto& ps = obj.AddComponent<eng::ParticleSystem>();
      ps.looping = false;
      ps.duration = 1;
      ps.rateOverTime = 0;
      ps.bursts = {{0, 20}};
      ps.startSpeed = 0;
      ps.startSize = 1;
      ps.startColor = ps.startColorAlt = colour;
      ps.sortingLayer = 5;
      return ps;
    };
    // Opaque 2:1 strips turned a quarter: half a unit wide, a unit tall.
    auto& strips = still("Strips", {0, 0, 0}, kMagenta);
    strips.sprite = eng::Sprite::MakeRect({200, 100}, eng::Color::White());
    strips.startRotation = 90;
    strips.startLifetime = 100;
    strips.fadeOut = false;
    // One square halfway through a fading lifetime: half transparent.
    auto& fading = still("Fading", {0, 3, 0}, kBlue);
    fading.bursts = {{0, 1}};
    fading.sprite = eng::Sprite::MakeRect({100, 100}, eng::Color::White());
    fading.startLifetime = 2;
  });
  h.Load("Fx");
  h.Advance(1.0f);
  ASSERT_EQ(h.Get("Strips").GetComponent<eng::ParticleSystem>()->particleCount(), 20u);
  auto& faded = h.Get("Fading").GetComponent<eng::ParticleSystem>()->particles();
  ASSERT_EQ(faded.size(), 1u);
  ASSERT_NEAR(faded[0].color.a, 0.5f, 0.01f);

  drawer.Draw(h.engine());
  SDL_Surface* s = video->ReadPixels();
  // One unit is 192 px; the world origin is the canvas centre (540, 960).
  ExpectColour(s, 540, 960, kMagenta, "strip centre, over the ground");
  ExpectColour(s, 540, 960 - 80, kMagenta, "strip runs up: it is turned");
  ExpectColour(s, 540, 960 + 80, kMagenta, "and down");
  ExpectColour(s, 540 + 70, 960, eng::Color::White(), "ground beside the narrow strip");
  ExpectColour(s, 540 + 300, 960, demo::kBackground, "background beyond the ground");
  eng::Color half = eng::Color::Lerp(demo::kBackground, kBlue, 0.5f);
  ExpectColour(s, 540, 960 - 3 * 192, half, "fading square at half alpha");
  ExpectColour(s, 540 + 150, 960 - 3 * 192, demo::kBackground, "outside the fading square");
  SDL_FreeSurface(s);

  // Once the fading one has run out, only the background is left where they were.
  h.Advance(1.1f);
  drawer.Draw(h.engine());
  s = video->ReadPixels();
  ExpectColour(s, 540, 960 - 3 * 192, demo::kBackground, "faded out");
  SDL_FreeSurface(s);
}

// Cached pictures are drawn with linear filtering: an emoji bitmap scaled up shows smooth
// edges, not blocks. A black and a white pixel stretched wide blend in between.
TEST(Screenshot, ScaledPicturesAreFilteredSmoothly) {
  std::string error;
  auto video = player::Video::OpenOffscreen(error);
  ASSERT_TRUE(video) << error;
  SDL_Surface* two = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(two, nullptr);
  static_cast<Uint32*>(two->pixels)[0] = 0xff000000;
  static_cast<Uint32*>(two->pixels)[1] = 0xffffffff;
  SDL_Texture* t = player::TextureCache::FromSurface(video->renderer(), two);
  ASSERT_NE(t, nullptr);
  SDL_SetRenderDrawColor(video->renderer(), 255, 0, 0, 255);
  SDL_RenderClear(video->renderer());
  SDL_Rect wide{0, 0, 400, 20};
  SDL_RenderCopy(video->renderer(), t, nullptr, &wide);
  SDL_Surface* s = video->ReadPixels();
  Rgb middle = PixelAt(s, 200, 10);
  EXPECT_GT(middle.r, 60);
  EXPECT_LT(middle.r, 195);
  EXPECT_EQ(middle.r, middle.g) << "grey, between black and white";
  Rgb left = PixelAt(s, 10, 10), right = PixelAt(s, 390, 10);
  EXPECT_LT(left.r, 40);
  EXPECT_GT(right.r, 215);
  SDL_FreeSurface(s);
  SDL_DestroyTexture(t);
}

}  // namespace
