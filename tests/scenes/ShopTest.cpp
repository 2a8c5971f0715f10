// The shop through the HUD: the free grant once every 24 hours by the stored claim time
// (fresh install, not yet, exactly 24 h, a clock set back, a text that is not a time), the
// coins for a rewarded ad, and the coins flying in and being credited.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/settings/SettingsStore.h"
#include "game/framework/ClaimTime.h"
#include "game/framework/ShopManager.h"
#include "scenes/RewardedGame.h"

using namespace test_game;
using std::chrono::seconds;

namespace {

using Placements = std::vector<std::string>;
constexpr const char* kKey = ShopManager::LAST_FREE_COINS_TIME;

// A fixed local clock for the whole test.
const eng::Clock::TimePoint kNow = eng::Clock::TimePoint{} + seconds(1798000000);

std::string LocalText(eng::Clock::TimePoint t) { return claim_time::Format(claim_time::ToLocal(t)); }

class Shop : public RewardedGame {
 protected:
  void Open(int coins = 50, const std::string* stored = nullptr) {
    h->platform().clock.SetFixed(kNow);
    if (stored) h->settings().SetString(kKey, *stored);
    Boot(coins);
    h->platform().clock.SetFixed(kNow);
    h.Tap("ShopBtn");
  }
  std::string OnDisk() {
    eng::SettingsStore disk(h.dataDir() / "settings.json");
    return disk.GetString(kKey, "(absent)");
  }
  int CoinsOnDisk() {
    eng::SettingsStore disk(h.dataDir() / "settings.json");
    return disk.GetInt(Preferences::coinsAvailableKey, -1);
  }
  std::string HudCounter() { return h.Get("HUD/TopBar/CoinBar/Text").GetComponent<eng::Text>()->text; }
  std::string ShopCounter() { return h.Get("HUD/ShopPanel/Dialogue/CoinBar/Text").GetComponent<eng::Text>()->text; }
};

struct StoredCase {
  const char* name;
  std::optional<std::string> stored;  // empty: a fresh install
  bool offered;
};

class FreeCoins : public Shop, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(FreeCoins, AreOfferedExactlyWhenTheLastClaimIs24HoursOld) {
  const auto& c = GetParam();
  h->log().SetProblemStream(nullptr);
  Open(50, c.stored ? &*c.stored : nullptr);
  EXPECT_TRUE(Preferences::isPause);
  EXPECT_EQ(Shown("FreeCoinsBtn"), c.offered);
  EXPECT_EQ(Shown("RewardedCoinsBtn"), !c.offered);
  if (!c.offered) return;
  h.Tap("FreeCoinsBtn");
  EXPECT_EQ(OnDisk(), LocalText(kNow)) << "stored and flushed at the claim";
  EXPECT_FALSE(Shown("FreeCoinsBtn"));
  EXPECT_TRUE(Shown("RewardedCoinsBtn"));
  EXPECT_EQ(Preferences::CoinsAvailable(), 65) << "credited with the claim";
  EXPECT_EQ(ShopCounter(), "50") << "the counter counts them when they land";
  h.Advance(2);
  EXPECT_EQ(Preferences::CoinsAvailable(), 65);
  EXPECT_EQ(ShopCounter(), "65");
  EXPECT_TRUE(RewardedReports().empty()) << "the free grant is no ad";
}

// Negative hours give a claim time in the future: Ago(-2) lies two hours after kNow.
std::string Ago(double hours) { return LocalText(kNow - seconds(static_cast<long long>(hours * 3600))); }

// The 23.9 hour case is about six minutes short of the mark, and 24 hours is already enough.
// ClockSetBackADay lies 30 hours ahead, so comparing only the size of the gap would wrongly offer
// the coins. NotADate has the form of a time but names a day that does not exist, and counts as no
// claim.
INSTANTIATE_TEST_SUITE_P(
    Shop, FreeCoins,
    ::testing::Values(StoredCase{"FreshInstall", std::nullopt, true}, StoredCase{"After23_9Hours", Ago(23.9), false},
                      StoredCase{"AtExactly24Hours", Ago(24), true}, StoredCase{"After3Days", Ago(72), true},
                      StoredCase{"ClockSetBack", Ago(-2), false}, StoredCase{"ClockSetBackADay", Ago(-30), false},
                      StoredCase{"NotATime", "yesterday", true}, StoredCase{"NotADate", "2026-02-30 10:00:00", true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Shop, AStoredTextThatIsNotATimeIsSaidOnStderr) {
  std::ostringstream problems;
  // Set before Open, since the stored text is read while the scene starts up.
  h->log().SetProblemStream(&problems);
  const std::string junk = "not a time";
  Open(50, &junk);
  EXPECT_NE(problems.str().find("LastFreeCoinsTime"), std::string::npos);
}

TEST_F(Shop, AvailabilityIsDecidedOnceAScene) {
  const std::string stored = Ago(23.5);
  Open(50, &stored);
  ASSERT_TRUE(Shown("RewardedCoinsBtn"));
  // The claim is now 23.5 + 1 = 24.5 hours old, yet reopening the panel must not change the offer.
  h->platform().clock.SetFixed(kNow + seconds(3600));  // past the mark while in the scene
  h.Tap("ShopCloseBtn");
  h.Tap("ShopBtn");
  EXPECT_TRUE(Shown("RewardedCoinsBtn"));
  Common(h)->CallRestart(0);  // the next scene decides anew
  h.Frames(2);
  h.Tap("ShopBtn");
  EXPECT_TRUE(Shown("FreeCoinsBtn"));
}

TEST_F(Shop, CoinsForAWatchedAdFlyInAndAreReported) {
  const std::string stored = Ago(1);
  Open(50, &stored);
  h.Tap("RewardedCoinsBtn");
  ASSERT_TRUE(AdShowing());
  Watch();
  h.Advance(2);
  EXPECT_EQ(Preferences::CoinsAvailable(), 65);
  // The placement is a reporting label, not the amount: the balance rises by 15.
  EXPECT_EQ(RewardedReports(), Placements{"100 Coins"});
  EXPECT_EQ(OnDisk(), stored) << "an ad grant leaves the free claim's time alone";
  EXPECT_TRUE(Shown("RewardedCoinsBtn"));

  h.Advance(2);  // and once more, closed early this time
  h.Tap("RewardedCoinsBtn");
  ASSERT_TRUE(AdShowing());
  CloseEarly();
  h.Advance(2);
  EXPECT_EQ(Preferences::CoinsAvailable(), 65);
  EXPECT_EQ(RewardedReports().size(), 1u);
}

// No time is advanced between the claim and the close, so closing the shop itself has to credit
// the 15 coins.
TEST_F(Shop, CoinsStillInTheAirWhenTheShopClosesAreCredited) {
  Open(50);
  h.Tap("FreeCoinsBtn");
  h.Tap("ShopCloseBtn");
  EXPECT_FALSE(Preferences::isPause);
  EXPECT_EQ(Preferences::CoinsAvailable(), 65);
}

TEST_F(Shop, ADuplicatedRewardGrantsOnce) {
  const std::string stored = Ago(1);
  Open(50, &stored);
  h.Tap("RewardedCoinsBtn");
  ASSERT_TRUE(AdShowing());
  // Kept as a copy, so the second call below still has a callback even if the first one clears the
  // manager's own.
  auto reward = AdsManager::instance->_rewarded;
  reward();
  reward();
  // Closing before the ad's own reward keeps the two calls above as the only ones.
  CloseEarly();  // (the game stands still under the ad)
  h.Advance(2);
  EXPECT_EQ(Preferences::CoinsAvailable(), 65);
  EXPECT_EQ(RewardedReports(), Placements{"100 Coins"});
}


// A kill at any moment of the flight (the process gone, nothing more written) finds the
// grant and its record on disk together: the claim time with its coins, the reward's report
// with its coins.
TEST_F(Shop, AGrantReachesTheDiskWithItsRecordBeforeItsFlightLands) {
  Open(50);
  h.Tap("FreeCoinsBtn");
  EXPECT_EQ(OnDisk(), LocalText(kNow));
  EXPECT_EQ(CoinsOnDisk(), 65) << "the claim's coins with the claim";
  EXPECT_EQ(HudCounter(), "50") << "still in the air";

  h.Advance(2);
  EXPECT_EQ(HudCounter(), "65");
  h.Advance(1);  // past the guard on the spot the free button left
  h.Tap("RewardedCoinsBtn");
  ASSERT_TRUE(AdShowing());
  ads_test::CloseAd(h, true);  // watched to its reward and closed
  ASSERT_TRUE(h.RunUntil([&] { return !RewardedReports().empty(); }, 3)) << "no reward reported";
  EXPECT_EQ(RewardedReports(), Placements{"100 Coins"});
  EXPECT_EQ(CoinsOnDisk(), 80) << "the reported reward's coins";
  h.Advance(2);
  EXPECT_EQ(HudCounter(), "80");
  EXPECT_EQ(ShopCounter(), "80");
}

TEST_F(Shop, ADoubleTapOnTheFreeCoinsStartsNoAd) {
  Open(50);
  auto& free = h.Get("FreeCoinsBtn");
  const eng::Vec2 spot = h.ScreenOf(free);
  h.TapScreen(spot);
  ASSERT_TRUE(Shown("RewardedCoinsBtn")) << "the ad button now sits where the free one was";
  h.Frames(4);  // a second tap about 0.1 s after the first
  h.TapScreen(spot);
  h.Advance(0.5f);
  EXPECT_FALSE(AdShowing()) << "the second tap of a double tap was meant for the free coins";
  EXPECT_EQ(Preferences::CoinsAvailable(), 65);
  h.TapScreen(spot);
  EXPECT_TRUE(AdShowing()) << "a tap after the moment asks for the ad";
}

// With 40 coins the hint still costs an ad; 40 + 15 = 55 covers its price, and the button has to
// change within the same scene.
TEST_F(Shop, TheHintButtonShowsItsPriceOnceGrantedCoinsCoverIt) {
  Open(40);
  ASSERT_TRUE(Shown("HintAdIcon"));
  h.Tap("FreeCoinsBtn");
  h.Advance(2);
  ASSERT_EQ(Preferences::CoinsAvailable(), 55);
  EXPECT_TRUE(Shown("HintCoins"));
  EXPECT_FALSE(Shown("HintAdIcon"));
}

}  // namespace
