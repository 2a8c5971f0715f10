// The large banner on the real game's end screen, through the player's input path: it shows
// with the end screen, leaves the card and Next uncovered, Next still advances and the next
// level shows no banner; a device whose flags rule the banner out shows none.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/UIManager.h"
#include "player/AdOverlay.h"
#include "player/InputTranslator.h"
#include "player/Letterbox.h"
#include "player/Player.h"
#include "scenes/Autopilot.h"
#include "services/ServiceHub.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

class EngineFeed : public player::InputFeed {
 public:
  explicit EngineFeed(eng::Engine& e) : in_(e.system<eng::InputSystem>()) {}
  void Mouse(eng::Vec2 p, bool down) override { in_.SetMouse(p, down); }
  void Wheel(float) override {}
  void FingerDown(int, eng::Vec2) override {}
  void FingerMove(int, eng::Vec2) override {}
  void FingerUp(int) override {}

 private:
  eng::InputSystem& in_;
};

// An object's box in logical canvas pixels (origin top-left), from its rect's size.
eng::Rect BoxOf(eng::Engine& e, const std::string& name) {
  auto* o = scenes::FindObjectForInput(e, name);
  if (!o) throw std::runtime_error("no " + name);
  eng::Vec2 c = eng::Camera::main()->WorldToScreenPoint(o->transform().position()).xy();
  eng::Vec2 size = o->GetComponent<eng::RectTransform>()->sizeDelta;
  return {c.x - size.x / 2, player::kLogicalHeight - c.y - size.y / 2, size.x, size.y};
}

// The same, from the rect's world corners: scale included.
eng::Rect ScaledBoxOf(eng::Engine& e, const std::string& name) {
  auto* o = scenes::FindObjectForInput(e, name);
  if (!o) throw std::runtime_error("no " + name);
  eng::Vec3 w[4];
  o->GetComponent<eng::RectTransform>()->GetWorldCorners(w);
  eng::Vec2 lo = eng::Camera::main()->WorldToScreenPoint(w[0]).xy(), hi = eng::Camera::main()->WorldToScreenPoint(w[2]).xy();
  return {lo.x, player::kLogicalHeight - hi.y, hi.x - lo.x, hi.y - lo.y};
}

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::shared_ptr<const svc::BannerSlot> LargeBanner(Harness& h) {
  for (auto& b : svc::ServiceHub::Of(h.engine()).screen().VisibleBanners())
    if (b->size.height > svc::AdSize::Banner().height) return b;
  return nullptr;
}

struct DeviceCase {
  const char* name;
  int memoryMB;
  const char* shownBy;  // empty: no large banner
  float notch = 0;      // pixels of the screen's top outside the safe area
  float homeBar = 0;    // and of its bottom
};

class EndScreenBanner : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(EndScreenBanner, ShowsWithTheEndScreenLeavesNextFreeAndGoesWithTheLevel) {
  const auto& c = GetParam();
  Harness h;
  h->platform().systemMemoryMB = c.memoryMB;
  h->platform().safeArea = {0, c.homeBar, player::kLogicalWidth, player::kLogicalHeight - c.notch - c.homeBar};
  h->settings().SetInt("AgePanelPuzzle", 1);
  auto& hub = svc::ServiceHub::Of(h.engine());
  hub.SetConsentProfile(*svc::ConsentProfile::Named("not-required"));
  auto game = player::GameSetup::Outwit();
  game.registerScenes(h.engine());
  h.Load(game.firstScene);
  const std::string first = game.levels.at(0).name, second = game.levels.at(1).name;
  ASSERT_TRUE(h.RunUntil([&] { return h->activeSceneName() == first; }, 20));
  h.Advance(8);  // the large banner is requested about 6 s after start
  EXPECT_EQ(LargeBanner(h), nullptr) << "nothing before the end screen";

  UIManager::Instance->LevelComplete();
  ASSERT_TRUE(h.RunUntil([&] {
    auto* end = scenes::FindObjectForInput(h.engine(), "EndScreen");
    return end && end->activeInHierarchy();
  }));
  h.Advance(1);
  ASSERT_FALSE(hub.screen().fullScreenShowing());
  auto banner = LargeBanner(h);
  eng::Rect next = BoxOf(h.engine(), "NextBtn");
  if (*c.shownBy) {
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->service, c.shownBy);
    eng::Rect area = player::AdOverlay::AreaOf(*banner);
    EXPECT_FALSE(Overlap(area, next)) << "Next stays uncovered";
    eng::Rect card = BoxOf(h.engine(), "Card");
    EXPECT_FALSE(Overlap(area, card)) << "the card stays readable";
    EXPECT_FALSE(Overlap(area, BoxOf(h.engine(), "Reward"))) << "the coins stay readable";
    EXPECT_FALSE(Overlap(BoxOf(h.engine(), "LevelLabel"), card)) << "the top bar leaves the card alone";
  } else {
    EXPECT_EQ(banner, nullptr);
  }
  // Everything of the end screen lies inside the safe area, under the top bar, and the title
  // keeps a readable size.
  const eng::Rect bar = BoxOf(h.engine(), "LevelLabel");
  for (const char* part : {"Card", "NextBtn", "Title", "CompletedText"}) {
    SCOPED_TRACE(part);
    const eng::Rect box = ScaledBoxOf(h.engine(), part);
    EXPECT_GE(box.y, bar.y + bar.height - 1) << "under the top bar";
    EXPECT_LE(box.y + box.height, player::kLogicalHeight - c.homeBar + 1) << "above the home bar";
  }
  EXPECT_GE(ScaledBoxOf(h.engine(), "Title").height, 60) << "a readable title";

  // Next, pressed with the mouse through the player's input translation and its overlays.
  player::OverlayList overlays;
  overlays.Add(std::make_shared<player::AdOverlay>(hub.screen()));
  EngineFeed feed(h.engine());
  player::InputTranslator input(feed);
  input.SetOverlayPress([&](eng::Vec2 logical) { return overlays.Press(logical); });
  SDL_Event e{};
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = static_cast<int>(next.Center().x);
  e.button.y = static_cast<int>(next.Center().y);
  e.type = SDL_MOUSEBUTTONDOWN;
  input.Handle(e);
  h.Frame();
  e.type = SDL_MOUSEBUTTONUP;
  input.Handle(e);
  ASSERT_TRUE(h.RunUntil([&] { return h->activeSceneName() == second; }, 3)) << "Next advances";
  h.Advance(1);
  EXPECT_EQ(LargeBanner(h), nullptr) << "the next level shows no large banner";
}

INSTANTIATE_TEST_SUITE_P(Devices, EndScreenBanner,
                         ::testing::Values(DeviceCase{"Roomy", 4096, "Mediation"},
                                           DeviceCase{"NoMediation", 2048, "Ad network"},
                                           DeviceCase{"UnderANotch", 4096, "Mediation", 120},
                                           DeviceCase{"NotchAndHomeBar", 4096, "Mediation", 200, 100},
                                           DeviceCase{"DeepNotch", 4096, "", 300, 100},
                                           DeviceCase{"ShortScreen", 4096, "", 600, 600},
                                           DeviceCase{"BannerOffUnderANotch", 1200, "", 300, 200},
                                           DeviceCase{"BannerOff", 1200, ""}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
