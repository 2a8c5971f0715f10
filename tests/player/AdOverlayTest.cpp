// What a player sees of the ads and how their presses go: a full-screen ad takes every
// press and closes only from its close button once that shows; a bottom banner gets a strip
// of its own below the canvas, where presses never reach the game.
#include "player/AdOverlay.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "player/OffscreenDrawing.h"
#include "Pixels.h"
#include "player/InputTranslator.h"
#include "services/ServiceHub.h"
#include "services/ads/AdNetworkClient.h"
#include "services/ads/MediationClient.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

struct CountingFeed : player::InputFeed {
  int mouse = 0;
  void Mouse(eng::Vec2, bool) override { ++mouse; }
  void Wheel(float) override {}
  void FingerDown(int, eng::Vec2) override {}
  void FingerMove(int, eng::Vec2) override {}
  void FingerUp(int) override {}
};

SDL_Event Press(eng::Vec2 window) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = static_cast<int>(window.x);
  e.button.y = static_cast<int>(window.y);
  return e;
}

// Shows a full-screen ad of the ad network's simulation.
template <class Show>
void ShowAd(Harness& h, Show&& show) {
  auto& hub = svc::ServiceHub::Of(h.engine());
  show(hub.adNetwork());
  h.Advance(2);
}

TEST(AdOverlay, TheInterstitialClosesFromItsCloseButtonOnlyOnceItShows) {
  Harness h;
  auto& screen = svc::ServiceHub::Of(h.engine()).screen();
  std::shared_ptr<svc::NetworkInterstitialAd> ad;
  ShowAd(h, [&](svc::AdNetworkClient& c) { c.LoadInterstitial("i", [&](auto a, auto) { ad = a; }); });
  ASSERT_TRUE(ad);
  ad->Show();
  h.Frame();
  player::AdOverlay overlay(screen);
  player::OverlayList overlays;
  overlays.Add(std::shared_ptr<player::AdOverlay>(&overlay, [](auto*) {}));
  CountingFeed feed;
  player::InputTranslator input(feed);
  input.SetOverlayPress([&](eng::Vec2 logical) { return overlays.Press(logical); });
  eng::Vec2 close = player::AdOverlay::CloseButton().Center();

  input.Handle(Press(close));  // the countdown is still running
  input.Handle(Press({540, 960}));
  EXPECT_TRUE(screen.fullScreenShowing());
  EXPECT_EQ(feed.mouse, 0) << "the game under the ad hears nothing";
  h.Advance(3.5f);
  input.Handle(Press(close));
  EXPECT_FALSE(screen.fullScreenShowing());
  input.Handle(Press({540, 960}));
  EXPECT_GT(feed.mouse, 0);
}

TEST(AdOverlay, ABottomBannerHasAStripOfItsOwnBelowTheCanvas) {
  Harness h;
  auto& hub = svc::ServiceHub::Of(h.engine());
  auto view = hub.adNetwork().CreateBannerView("b", svc::AdSize::Banner(), svc::AdPosition::Bottom);
  view->LoadAd();
  h.Advance(2);
  ASSERT_EQ(hub.screen().BannerInset(svc::AdPosition::Bottom), 50);
  float strip = 50 * player::kAdPointScale;
  player::AdOverlay overlay(hub.screen());
  auto area = player::AdOverlay::AreaOf(*hub.screen().VisibleBanners().front());
  EXPECT_FLOAT_EQ(area.y, player::kLogicalHeight);
  EXPECT_FLOAT_EQ(area.height, strip);

  CountingFeed feed;
  player::InputTranslator input(feed);
  input.SetOverlayPress([&](eng::Vec2 logical) { return overlay.Press(logical); });
  input.SetReservedBottom(strip);
  // A 1080 x 1920 window: the canvas and the strip share it, the canvas shrunk to fit.
  input.Handle(Press({540, 1900}));  // on the banner
  EXPECT_EQ(feed.mouse, 0);
  input.Handle(Press({540, 1700}));  // the bottom of the canvas, above the strip
  EXPECT_EQ(feed.mouse, 1);
}

// The rewarded ad is drawn with its countdown; the banner is not drawn under it (no one can
// see it there), and is drawn again in its strip once the ad has closed.
TEST(AdOverlay, TheRewardedCountdownIsDrawnAndTheBannerOnlyOnceTheAdHasClosed) {
  player::OffscreenDrawing d;
  if (!d.Open()) GTEST_SKIP() << d.error;
  Harness h;
  auto& hub = svc::ServiceHub::Of(h.engine());
  auto view = hub.adNetwork().CreateBannerView("b", svc::AdSize::Banner(), svc::AdPosition::Bottom);
  view->LoadAd();
  std::shared_ptr<svc::NetworkRewardedAd> ad;
  hub.adNetwork().LoadRewarded("r", [&](auto a, auto) { ad = a; });
  h.Advance(2);
  ASSERT_TRUE(ad);
  ad->Show([](const svc::Reward&) {});
  h.Advance(1.5f);
  player::AdOverlay overlay(hub.screen());
  d.painter->SetReservedBottom(hub.screen().BannerInset(svc::AdPosition::Bottom) * player::kAdPointScale);
  d.painter->BeginFrame(eng::Color::White());
  d.painter->ClipToCanvas(false);
  overlay.Paint(*d.painter);
  std::string error;
  // OUTWIT_SHOTS=<folder> keeps the picture for a person to look at.
  if (const char* dir = std::getenv("OUTWIT_SHOTS")) d.video->SavePng(std::string(dir) + "/rewarded.png", error);
  SDL_Surface* shot = d.video->ReadPixels();
  ASSERT_TRUE(shot);
  auto backdrop = test_pixels::PixelAt(shot, 540, 250);  // the ad's dark backdrop over the canvas
  auto strip = test_pixels::PixelAt(shot, 300, 1905);    // the banner's strip below the canvas
  SDL_FreeSurface(shot);
  EXPECT_LT(backdrop.r + backdrop.g + backdrop.b, 120);
  EXPECT_LT(strip.r + strip.g + strip.b, 100) << "no banner under the full-screen ad";
  d.painter->EndFrame();
  EXPECT_TRUE(hub.screen().fullScreenShowing());
  EXPECT_GT(hub.screen().RewardSecondsLeft(), 0);
  EXPECT_TRUE(hub.screen().CanClose()) << "a rewarded ad can be left at any time, without its reward";

  ASSERT_TRUE(hub.screen().PressClose());
  h.Frame();
  d.painter->BeginFrame(eng::Color::White());
  d.painter->ClipToCanvas(false);
  overlay.Paint(*d.painter);
  shot = d.video->ReadPixels();
  ASSERT_TRUE(shot);
  strip = test_pixels::PixelAt(shot, 300, 1905);
  SDL_FreeSurface(shot);
  d.painter->EndFrame();
  EXPECT_GT(strip.r + strip.g + strip.b, 600) << "the banner is back in its strip";
}

}  // namespace

namespace {

TEST(AdOverlay, TheMediumRectangleIsAPanelOverTheMiddleOfTheGame) {
  player::OffscreenDrawing d;
  if (!d.Open()) GTEST_SKIP() << d.error;
  Harness h;
  auto& hub = svc::ServiceHub::Of(h.engine());
  auto& m = hub.mediation();
  m.InitializeSdk();
  h.Advance(1);
  m.CreateMRec("m", svc::AdPosition::Center);
  m.ShowMRec("m");
  h.Advance(2);
  auto shown = hub.screen().VisibleBanners();
  ASSERT_EQ(shown.size(), 1u);
  auto area = player::AdOverlay::AreaOf(*shown[0]);
  EXPECT_FLOAT_EQ(area.width, 300 * player::kAdPointScale);
  EXPECT_FLOAT_EQ(area.height, 250 * player::kAdPointScale);
  EXPECT_NEAR(area.y + area.height / 2, player::kLogicalHeight / 2, 1);
  EXPECT_EQ(hub.screen().BannerInset(svc::AdPosition::Bottom), 0) << "no strip is kept for it";
  player::AdOverlay overlay(hub.screen());
  d.painter->BeginFrame(eng::Color::White());
  d.painter->ClipToCanvas(false);
  overlay.Paint(*d.painter);
  std::string error;
  if (const char* dir = std::getenv("OUTWIT_SHOTS")) d.video->SavePng(std::string(dir) + "/mrec.png", error);
  d.painter->EndFrame();
}

}  // namespace
