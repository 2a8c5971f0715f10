// The skip button through the HUD: a watched rewarded ad loads the next level exactly as
// Next does, once, even when the reward comes twice; an ad closed early skips nothing.
#include <gtest/gtest.h>

#include "game/ads/AdsManager.h"
#include "scenes/RewardedGame.h"

using namespace test_game;

namespace {

using Placements = std::vector<std::string>;

size_t CompletionReports(testing_support::Harness& h) {
  size_t n = 0;
  for (auto& r : ads_test::Hub(h).events().recorded())
    if (r["event"] == "progression" && r["args"]["status"] == "complete") ++n;
  return n;
}

std::string LastRewardedLevel(testing_support::Harness& h) {
  std::string level;
  for (auto& r : ads_test::Hub(h).events().recorded())
    if (r["service"] == "app-metrics" && r["args"].value("name", "") == "RewardedAd") level = r["args"]["params"][0][1];
  return level;
}

TEST_F(RewardedGame, AWatchedSkipLoadsTheNextLevelAndReportsIt) {
  Boot(50);
  h.Tap("SkipBtn");
  ASSERT_TRUE(AdShowing());
  Watch();
  EXPECT_EQ(h->activeSceneName(), "TestLevel2");
  EXPECT_EQ(Preferences::CurrentLevelNumber(), 2);
  EXPECT_EQ(Preferences::CurrentLevelNumberInfinite(), 2);
  EXPECT_EQ(RewardedReports(), Placements{"SkipLevel"});
  EXPECT_EQ(LastRewardedLevel(h), "2") << "reported after Next";
  EXPECT_TRUE(h.log().Contains("Skip Level Func"));
  EXPECT_EQ(Preferences::CoinsAvailable(), 50) << "a skip earns nothing";
  EXPECT_EQ(CompletionReports(h), 0u);
}

TEST_F(RewardedGame, ADuplicatedSkipRewardSkipsOneLevel) {
  Boot(50);
  h.Tap("SkipBtn");
  ASSERT_TRUE(AdShowing());
  auto reward = AdsManager::instance->_rewarded;
  reward();
  reward();  // the same frame
  h.Frame();
  reward();  // and after the next scene has loaded
  h.Frames(2);
  EXPECT_EQ(h->activeSceneName(), "TestLevel2");
  EXPECT_EQ(Preferences::CurrentLevelNumber(), 2);
  EXPECT_EQ(Preferences::CurrentLevelNumberInfinite(), 2);
  EXPECT_EQ(RewardedReports(), Placements{"SkipLevel"});
}

// Skip 0.28 s after the level decided its win: no ad is asked for, the solve is paid.
struct DecidedCase {
  const char* name;
  void (*decide)(testing_support::Harness&);
  bool won;
};
void PrintTo(const DecidedCase& c, std::ostream* os) { *os << c.name; }

class SkipOnAVerdict : public RewardedGame, public ::testing::WithParamInterface<DecidedCase> {};

TEST_P(SkipOnAVerdict, AsksForNoAdAndTheVerdictRunsItsCourse) {
  Boot(50);
  GetParam().decide(h);
  h.Frames(17);
  h.Tap("SkipBtn");
  h.Frames(10);
  EXPECT_FALSE(AdShowing()) << "a skip asked for while the verdict is on its way";
  h.Advance(4);
  EXPECT_EQ(Preferences::CurrentLevelNumber(), 1);
  EXPECT_TRUE(RewardedReports().empty());
  EXPECT_EQ(Preferences::CoinsAvailable(), GetParam().won ? 55 : 50);
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, SkipOnAVerdict,
    ::testing::Values(DecidedCase{"Won",
                                  [](testing_support::Harness& g) {
                                    Common(g)->CallCorrect(0.75f);
                                    Common(g)->CallLevelComplete();
                                  },
                                  true},
                      DecidedCase{"Lost",
                                  [](testing_support::Harness& g) {
                                    Common(g)->CallWrong(0.5f);
                                    Common(g)->CallRestart(1.5f);
                                  },
                                  false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(RewardedGame, SkippingTheLastLevelWrapsLikeNext) {
  Boot(50);
  Preferences::SetCurrentLevelNumber(3);
  Preferences::SetCurrentLevelNumberInfinite(3);
  h.Load("TestLevel3");
  h.Frame();
  h.Tap("SkipBtn");
  Watch();
  EXPECT_EQ(h->activeSceneName(), "TestLevel1");
  EXPECT_EQ(Preferences::CurrentLevelNumber(), 1);
  EXPECT_EQ(Preferences::CurrentLevelNumberInfinite(), 4);
  EXPECT_EQ(Preferences::HasLevelFinished(), 1);
}

TEST_F(RewardedGame, ASkipAdClosedEarlySkipsNothing) {
  Boot(50);
  h.Tap("SkipBtn");
  ASSERT_TRUE(AdShowing());
  CloseEarly();
  EXPECT_EQ(h->activeSceneName(), "TestLevel1");
  EXPECT_EQ(Preferences::CurrentLevelNumber(), 1);
  EXPECT_TRUE(RewardedReports().empty());
}

TEST_F(RewardedGame, WithoutAnAdTheButtonsDoNothingAndTheGameGoesOn) {
  auto broken = ads_test::Steady();
  broken.throws = true;
  Boot(30, 0, broken);
  for (const char* button : {"SkipBtn", "HintBtn", "HintOfferWatchBtn", "ShopBtn"}) h.Tap(button);
  h.Tap("FreeCoinsBtn");
  h.Tap("ShopCloseBtn");
  h.Advance(3);
  EXPECT_EQ(h->activeSceneName(), "TestLevel1");
  EXPECT_FALSE(Shown("HintPanel"));
  EXPECT_FALSE(Preferences::isPause);
  EXPECT_EQ(Preferences::CoinsAvailable(), 45) << "only the free grant";
}

}  // namespace
