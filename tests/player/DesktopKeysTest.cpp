// The desktop's keys as the window gets them: Ctrl+Q quits, F11 and Alt+Enter flip the
// stored window mode (held repeats do nothing), and Escape goes to what is drawn over the
// game first: a full-screen ad closes once its close shows, the consent form keeps it
// without answering, and with nothing over the game it is the game's key.
#include "player/DesktopKeys.h"

#include <gtest/gtest.h>

#include "engine/input/RawInput.h"
#include "game/framework/Preferences.h"
#include "player/AdOverlay.h"
#include "player/ConsentOverlay.h"
#include "player/InputTranslator.h"
#include "services/ServiceHub.h"
#include "services/ads/AdNetworkClient.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
using Outcome = player::DesktopKeys::Outcome;

SDL_Event Key(SDL_Keycode key, Uint16 mod = KMOD_NONE, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

struct KeyCase {
  const char* name;
  SDL_Event event;
  Outcome outcome;
  int fullscreenAfter;  // the stored window mode after the key, from a window
};

class DesktopKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DesktopKey, MeansWhatTheDesktopMeans) {
  Harness h;
  player::OverlayList nothingOver;
  EXPECT_EQ(player::DesktopKeys::Handle(GetParam().event, nothingOver), GetParam().outcome);
  EXPECT_EQ(Preferences::FullscreenState(), GetParam().fullscreenAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DesktopKey,
    ::testing::Values(KeyCase{"CtrlQ", Key(SDLK_q, KMOD_LCTRL), Outcome::Quit, 0},
                      KeyCase{"RightCtrlQ", Key(SDLK_q, KMOD_RCTRL), Outcome::Quit, 0},
                      KeyCase{"PlainQ", Key(SDLK_q), Outcome::NotOurs, 0},
                      KeyCase{"F11", Key(SDLK_F11), Outcome::Used, 1},
                      KeyCase{"F11Held", Key(SDLK_F11, KMOD_NONE, true), Outcome::NotOurs, 0},
                      KeyCase{"AltEnter", Key(SDLK_RETURN, KMOD_LALT), Outcome::Used, 1},
                      KeyCase{"AltKeypadEnter", Key(SDLK_KP_ENTER, KMOD_RALT), Outcome::Used, 1},
                      KeyCase{"PlainEnter", Key(SDLK_RETURN), Outcome::NotOurs, 0},
                      KeyCase{"EscapeWithNothingOver", Key(SDLK_ESCAPE), Outcome::NotOurs, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& p) { return std::string(p.param.name); });

TEST(DesktopKeys, F11TwiceIsBackToAWindow) {
  Harness h;
  player::OverlayList none;
  player::DesktopKeys::Handle(Key(SDLK_F11), none);
  player::DesktopKeys::Handle(Key(SDLK_F11), none);
  EXPECT_EQ(h->settings().GetInt(Preferences::FullscreenKey, -1), 0);
}

// Escape that the game does not take reaches it as a key, like a typed letter.
TEST(DesktopKeys, EscapeIsAKeyOfTheGameFeed) {
  struct Keys : player::InputFeed {
    std::vector<int> codes;
    void Mouse(eng::Vec2, bool) override {}
    void Wheel(float) override {}
    void FingerDown(int, eng::Vec2) override {}
    void FingerMove(int, eng::Vec2) override {}
    void FingerUp(int) override {}
    void Key(int code) override { codes.push_back(code); }
  } feed;
  player::InputTranslator input(feed);
  input.Handle(Key(SDLK_ESCAPE));
  input.Handle(Key(SDLK_ESCAPE, KMOD_LCTRL));
  EXPECT_EQ(feed.codes, std::vector<int>{eng::RawInput::kEscape});
}

TEST(DesktopKeys, EscapeClosesAFullScreenAdOnlyOnceItsCloseShows) {
  Harness h;
  auto& hub = svc::ServiceHub::Of(h.engine());
  std::shared_ptr<svc::NetworkInterstitialAd> ad;
  hub.adNetwork().LoadInterstitial("i", [&](auto a, auto) { ad = a; });
  h.Advance(2);
  ASSERT_TRUE(ad);
  ad->Show();
  h.Frame();
  player::OverlayList overlays;
  overlays.Add(std::make_shared<player::AdOverlay>(hub.screen()));
  EXPECT_EQ(player::DesktopKeys::Handle(Key(SDLK_ESCAPE), overlays), Outcome::Used) << "the ad takes it";
  EXPECT_TRUE(hub.screen().fullScreenShowing()) << "but its close is still counting down";
  h.Advance(3.5f);
  EXPECT_EQ(player::DesktopKeys::Handle(Key(SDLK_ESCAPE), overlays), Outcome::Used);
  EXPECT_FALSE(hub.screen().fullScreenShowing());
  EXPECT_EQ(player::DesktopKeys::Handle(Key(SDLK_ESCAPE), overlays), Outcome::NotOurs) << "gone: the game's key again";
}

TEST(DesktopKeys, EscapeDoesNotAnswerTheConsentForm) {
  Harness h;
  auto& hub = svc::ServiceHub::Of(h.engine());
  int answers = 0;
  ASSERT_TRUE(hub.consentScreen().Show([&](bool) { ++answers; }));
  player::OverlayList overlays;
  overlays.Add(std::make_shared<player::ConsentOverlay>(hub.consentScreen()));
  EXPECT_EQ(player::DesktopKeys::Handle(Key(SDLK_ESCAPE), overlays), Outcome::Used) << "kept from the game under it";
  EXPECT_TRUE(hub.consentScreen().showing());
  EXPECT_EQ(answers, 0);
}

}  // namespace
