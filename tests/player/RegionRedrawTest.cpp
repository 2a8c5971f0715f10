// Drawing only what changed gives the pixels of a whole redraw. The real game is played
// headless through the input path (level 1's scrolling rows, the donut dragged onto the
// truck, the end screen's coins and confetti, Next into level 2, the settings panel opening
// and closing, the textures freed) and every frame is drawn twice: on one offscreen window
// only where it changed (RegionRedraw), on another whole; the two pictures must be the same,
// pixel for pixel. With OUTWIT_REDRAW_SHOTS set to a folder, the first pair that differs is
// written there.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/ads/AgeCheckPanel.h"
#include "player/AdOverlay.h"
#include "player/ChangedRegion.h"
#include "player/CommandLine.h"
#include "player/OffscreenDrawing.h"
#include "player/OverlayPainter.h"
#include "player/Player.h"
#include "player/RegionRedraw.h"
#include "player/WindowRenderer.h"
#include "scenes/Autopilot.h"
#include "services/ServiceHub.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// One offscreen window and everything that draws into it.
struct Screen {
  player::OffscreenDrawing d;
  std::unique_ptr<player::RegionRedraw> region;
  player::OverlayList overlays;

  bool Open(eng::Engine& engine) {
    if (!d.Open()) return false;
    region = std::make_unique<player::RegionRedraw>(*d.painter, d.video->window());
    overlays.Add(std::make_shared<player::AdOverlay>(svc::ServiceHub::Of(engine).screen()));
    return true;
  }
  void Paint(eng::Engine& engine) {
    d.painter->SetReservedBottom(svc::ServiceHub::Of(engine).screen().BannerInset(svc::AdPosition::Bottom) *
                                 player::kAdPointScale);
    d.drawer->Draw(engine);
    d.painter->ClipToCanvas(false);
    overlays.PaintAll(*d.painter);
  }
};

class RegionRedrawGame : public ::testing::Test {
 protected:
  void SetUp() override {
    h_->settings().SetInt(AgeCheckPanel::kAcceptedKey, 1);
    svc::ServiceHub::Of(h_.engine()).SetConsentProfile(*svc::ConsentProfile::Named("not-required"));
    if (!parts_.Open(h_.engine()) || !whole_.Open(h_.engine()))
      GTEST_SKIP() << "no offscreen video or font: " << parts_.d.error << whole_.d.error;
    ASSERT_EQ(player::PresentKindOf(parts_.d.video->renderer(), parts_.d.video->window()),
              player::PresentKind::SurfaceRects)
        << "the offscreen software renderer draws into its window's pixels";
    auto game = player::GameSetup::Outwit();
    game.registerScenes(h_.engine());
    h_.Load(game.firstScene);
    level1_ = game.levels.at(0).name;
    level2_ = game.levels.at(1).name;
  }

  // One frame of the game, drawn both ways and compared.
  void Frame() {
    h_->RunFrame(Harness::kFrame);
    ++frames_;
    auto paintParts = [this] { parts_.Paint(h_.engine()); };
    const uint64_t signature = parts_.region->Sign(paintParts);
    if (signature != lastSignature_ || parts_.region->unsettled() || frames_ == 1) {
      parts_.region->DrawAndPresent(paintParts, false);
      if (!parts_.region->drewWhole()) {
        ++partFrames_;
        partPixels_ += player::PixelsOf(parts_.region->drawnAreas());
      }
    }
    lastSignature_ = signature;
    whole_.Paint(h_.engine());
    whole_.d.painter->EndFrame();
    Compare();
  }
  void Frames(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / Harness::kFrame + 0.5f); ++i) Frame();
  }
  bool FramesUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / Harness::kFrame); ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  void Press(eng::Vec2 at) {
    h_.PointerDown(at);
    Frame();
  }
  void MoveTo(eng::Vec2 from, eng::Vec2 to, int steps) {
    for (int i = 1; i <= steps; ++i) {
      h_.PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      Frame();
    }
  }
  void Release() {
    h_.PointerUp();
    Frame();
  }
  void Tap(const std::string& name) {
    Press(h_.ScreenOf(h_.Get(name)));
    Release();
  }
  bool Shown(const std::string& name) {
    auto* o = scenes::FindObjectForInput(h_.engine(), name);
    return o && o->activeInHierarchy();
  }

  void Compare() {
    if (differing_) return;  // one report is enough
    // The windows' own pixels, read in place: what each has drawn so far.
    SDL_RenderFlush(parts_.d.video->renderer());
    SDL_RenderFlush(whole_.d.video->renderer());
    SDL_Surface* a = SDL_GetWindowSurface(parts_.d.video->window());
    SDL_Surface* b = SDL_GetWindowSurface(whole_.d.video->window());
    ASSERT_TRUE(a && b && a->w == b->w && a->h == b->h);
    long count = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < a->h; ++y) {
      auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
      auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
      if (std::memcmp(ra, rb, static_cast<size_t>(a->w) * 4) == 0) continue;
      for (int x = 0; x < a->w; ++x)
        if (ra[x] != rb[x]) {
          if (!count++) firstX = x, firstY = y;
        }
    }
    if (count) {
      differing_ = true;
      ADD_FAILURE() << count << " pixels differ at frame " << frames_ << " (" << stage_ << "), the first at " << firstX
                    << "," << firstY;
      if (const char* keep = std::getenv("OUTWIT_REDRAW_SHOTS")) {
        std::string error;
        parts_.d.video->SavePng((std::filesystem::path(keep) / "redraw-parts.png").string(), error);
        whole_.d.video->SavePng((std::filesystem::path(keep) / "redraw-whole.png").string(), error);
      }
    }
  }

  Harness h_;
  Screen parts_, whole_;
  std::string level1_, level2_, stage_ = "start";
  int frames_ = 0, partFrames_ = 0;
  int64_t partPixels_ = 0;
  uint64_t lastSignature_ = 0;
  bool differing_ = false;
};

TEST_F(RegionRedrawGame, EveryFrameDrawnWhereItChangedIsTheWholeRedraw) {
  stage_ = "the splash, then level 1";
  ASSERT_TRUE(FramesUntil([&] { return h_->activeSceneName() == level1_; }, 20)) << "level 1 never started";
  stage_ = "level 1 at rest: the rows scroll";
  Frames(2);
  const int restFrames = partFrames_;
  EXPECT_GT(restFrames, 60) << "level 1 at rest is drawn where it changes";
  EXPECT_LT(partPixels_ / std::max(restFrames, 1), 1080 * 1920 / 2) << "and that is less than half the picture";

  stage_ = "the donut dragged onto the truck";
  eng::Vec2 donut = h_.ScreenOf(h_.Get("Donut")), truck = h_.ScreenOf(h_.Get("Truck"));
  Press(donut);
  MoveTo(donut, truck, 20);
  Release();
  stage_ = "the end screen: coins and confetti";
  ASSERT_TRUE(FramesUntil([&] { return Shown(scenes::Autopilot::kEndScreen); }, 15)) << "no end screen";
  Frames(2.5f);

  stage_ = "Next, into level 2";
  Tap("NextBtn");
  ASSERT_TRUE(FramesUntil([&] { return h_->activeSceneName() == level2_; }, 5)) << "Next did not lead on";
  Frames(1.5f);

  stage_ = "the settings panel opening";
  Tap("SettingsBtn");
  ASSERT_TRUE(FramesUntil([&] { return Shown("SettingCloseBtn"); }, 3)) << "no settings panel";
  Frames(1);
  stage_ = "the settings panel closing";
  Tap("SettingCloseBtn");
  Frames(1);

  stage_ = "the textures freed (low memory), nothing moving";
  parts_.d.painter->cache().Clear();
  parts_.region->Forget();
  whole_.d.painter->cache().Clear();
  Frames(0.5f);
  EXPECT_GT(partFrames_, restFrames) << "the rest of the run was drawn in parts too";
}

// What changed between two lists of drawn items: the old and new places of the items that
// are not shared in order, and nothing for those that are.
TEST(ChangeFinder, TheAreasAreThoseOfTheItemsNotShared) {
  auto list = [](std::initializer_list<player::DrawnItem> items) {
    player::DrawnItems l;
    for (const auto& i : items) l.Add(i.look, i.area);
    return l;
  };
  const player::DrawnItem sky{1, {0, 0, 100, 100}}, cloud{2, {10, 10, 5, 5}}, movedCloud{2, {12, 10, 5, 5}},
      sun{3, {50, 50, 9, 9}}, bird{4, {70, 20, 3, 3}}, hidden{5, {0, 0, 0, 0}};
  struct Case {
    const char* what;
    player::DrawnItems before, after;
    std::vector<SDL_Rect> areas;
  };
  const Case cases[] = {
      {"nothing changed", list({sky, cloud, sun}), list({sky, cloud, sun}), {}},
      {"one moved: old and new place", list({sky, cloud, sun}), list({sky, movedCloud, sun}),
       {cloud.area, movedCloud.area}},
      {"one came, the rest stays", list({sky, cloud, sun}), list({sky, cloud, bird, sun}), {bird.area}},
      {"one went", list({sky, cloud, bird, sun}), list({sky, cloud, sun}), {bird.area}},
      {"two swapped", list({sky, cloud, sun}), list({sky, sun, cloud}), {cloud.area, sun.area, sun.area, cloud.area}},
      {"an item that shows nowhere", list({sky, cloud}), list({sky, cloud, hidden}), {}},
      {"the first frame", list({}), list({sky}), {sky.area}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player::ChangeFinder finder;
    std::vector<SDL_Rect> got;
    finder.Find(c.before, c.after, got);
    ASSERT_EQ(got.size(), c.areas.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(SDL_RectEquals(&got[i], &c.areas[i])) << i;
  }
}

// Near areas become one pass; far ones stay apart up to the most passes; a shower of small
// ones is one area around them all. The merged areas always cover what was asked.
TEST(MergeAreas, NearOnesMergeFarOnesStayAndAllIsCovered) {
  auto covers = [](const std::vector<SDL_Rect>& merged, const SDL_Rect& r) {
    for (const SDL_Rect& m : merged) {
      SDL_Rect in;
      if (SDL_IntersectRect(&m, &r, &in) && SDL_RectEquals(&in, &r)) return true;
    }
    return false;
  };
  std::vector<SDL_Rect> near{{0, 0, 100, 100}, {0, 50, 100, 100}};
  player::MergeAreas(near, 4, 0);
  ASSERT_EQ(near.size(), 1u);
  EXPECT_TRUE(SDL_RectEquals(&near[0], std::array{SDL_Rect{0, 0, 100, 150}}.data()));

  const std::vector<SDL_Rect> far{{0, 0, 10, 10}, {500, 0, 10, 10}, {0, 500, 10, 10}, {500, 500, 10, 10}, {900, 900, 10, 10}};
  std::vector<SDL_Rect> merged = far;
  player::MergeAreas(merged, 4, 0);
  EXPECT_EQ(merged.size(), 4u);
  for (const SDL_Rect& r : far) EXPECT_TRUE(covers(merged, r));

  std::vector<SDL_Rect> shower;
  for (int i = 0; i < 100; ++i) shower.push_back({i * 7 % 1000, i * 13 % 1900, 8, 8});
  const std::vector<SDL_Rect> asked = shower;
  player::MergeAreas(shower, 4, 0);
  ASSERT_EQ(shower.size(), 1u);
  for (const SDL_Rect& r : asked) EXPECT_TRUE(covers(shower, r));

  std::vector<SDL_Rect> empty{{5, 5, 0, 10}};
  player::MergeAreas(empty, 4, 0);
  EXPECT_TRUE(empty.empty()) << "an empty area is no pass";
}

}  // namespace
