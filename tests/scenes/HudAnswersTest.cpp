// The HUD answers every press a player makes on it: a press for an ad that does not come says
// so (Hint, Skip and the shop's "Watch an ad" with no ad to fill), the buttons that stop
// working once the level is solved look it, and the shop says when the free coins come back.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/framework/ClaimTime.h"
#include "game/framework/ShopManager.h"
#include "scenes/HudAdAsk.h"
#include "scenes/HudButtonDim.h"
#include "scenes/HudFreeCoinsWait.h"
#include "scenes/HudNotice.h"
#include "scenes/RewardedGame.h"

using namespace test_game;
using std::chrono::seconds;

namespace {

std::string NoticeLine(testing_support::Harness& h) {
  auto* notice = h->FindFirst<scenes::HudNotice>();
  return notice && notice->saying() ? notice->said() : std::string{};
}

struct NoAdCase {
  const char* name;
  std::vector<const char*> taps;
};

class NoAdToShow : public RewardedGame, public ::testing::WithParamInterface<NoAdCase> {};

TEST_P(NoAdToShow, ThePressIsAnsweredWithALine) {
  h->platform().clock.SetFixed(eng::Clock::TimePoint{} + seconds(1798000000));
  h->settings().SetString(ShopManager::LAST_FREE_COINS_TIME,
                          claim_time::Format(claim_time::ToLocal(h->platform().clock.Now())));
  Boot(30, 0, ads_test::Steady(false));
  for (const char* tap : GetParam().taps) h.Tap(tap);
  EXPECT_FALSE(AdShowing());
  EXPECT_EQ(NoticeLine(h), scenes::kNoAdLine);
  EXPECT_EQ(h->activeSceneName(), "TestLevel1");
  h.Advance(scenes::HudNotice::kSeconds + 0.5f);
  EXPECT_EQ(NoticeLine(h), "") << "the line goes by itself";
}

INSTANTIATE_TEST_SUITE_P(Hud, NoAdToShow,
                         ::testing::Values(NoAdCase{"Skip", {"SkipBtn"}}, NoAdCase{"Hint", {"HintBtn", "HintOfferWatchBtn"}},
                                           NoAdCase{"ShopAd", {"ShopBtn", "RewardedCoinsBtn"}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RewardedGame, PressesThatAskForNoAdSayNothingOfAds) {
  Boot(80, 0, ads_test::Steady(false));
  h.Tap("HintBtn");  // bought with coins
  EXPECT_TRUE(Shown("HintPanel"));
  h.Tap("HintCloseBtn");
  h.Tap("ShopBtn");
  h.Tap("FreeCoinsBtn");  // the free grant of a fresh install
  EXPECT_EQ(NoticeLine(h), "");
}

// A reward still pending from an earlier ad is not lost to a press that asked for none.
TEST_F(RewardedGame, APendingRewardSurvivesAPressThatAsksForNoAd) {
  Boot(80);
  int paid = 0;
  AdsManager::instance->_rewarded = [&paid] { ++paid; };
  EXPECT_EQ(scenes::AskForAd(h.engine(), false, [] {}), scenes::AdAsk::NotAsked);
  ASSERT_TRUE(AdsManager::instance->_rewarded);
  AdsManager::instance->_rewarded();
  EXPECT_EQ(paid, 1);
}

TEST_F(RewardedGame, TheTopAndBottomButtonsLookOffOnceTheLevelIsSolved) {
  Boot(80);
  const char* buttons[] = {"SettingsBtn", "ShopBtn", "HintBtn", "SkipBtn"};
  auto face = [&](const char* name) { return h.Get(name).GetComponent<eng::Image>()->color.a; };
  for (const char* b : buttons) EXPECT_FLOAT_EQ(face(b), 1) << b;
  Common(h)->CallLevelComplete();
  h.Advance(3);
  ASSERT_TRUE(Shown("EndScreen"));
  for (const char* b : buttons) {
    EXPECT_FLOAT_EQ(face(b), scenes::HudButtonDim::kDimmedAlpha) << b;
    EXPECT_LT(h.Get(std::string(b)).GetComponentsInChildren<eng::Graphic>().back()->color.a, 1) << b << "'s icon or label";
  }
  h.Tap("ShopBtn");
  EXPECT_FALSE(Shown("ShopPanel")) << "off, as it looks";
}

struct WaitCase {
  const char* name;
  double claimedHoursAgo;
  const char* line;
};

class FreeCoinsLine : public RewardedGame, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(FreeCoinsLine, SaysWhenTheFreeCoinsComeBack) {
  const auto now = eng::Clock::TimePoint{} + seconds(1798000000);
  h->platform().clock.SetFixed(now);
  const auto claimed = now - seconds(static_cast<long long>(GetParam().claimedHoursAgo * 3600));
  h->settings().SetString(ShopManager::LAST_FREE_COINS_TIME, claim_time::Format(claim_time::ToLocal(claimed)));
  Boot(30);
  h->platform().clock.SetFixed(now);
  h.Tap("ShopBtn");
  ASSERT_TRUE(Shown("RewardedCoinsBtn"));
  h.Frame();
  EXPECT_EQ(h.Get("HUD/ShopPanel/Dialogue/RewardedCoinsBtn/Note").GetComponent<eng::Text>()->text,
            std::string("Free coins again ") + GetParam().line + ". Watch a short ad to get them now.");
}

INSTANTIATE_TEST_SUITE_P(Shop, FreeCoinsLine,
                         ::testing::Values(WaitCase{"JustClaimed", 0, "in 24 h"}, WaitCase{"AnHourAgo", 1, "in 23 h"},
                                           WaitCase{"HalfAnHourLeft", 23.5, "in 30 min"},
                                           WaitCase{"ClockSetBack", -2, "in 26 h"}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
