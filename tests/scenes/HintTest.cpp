// The hint button through the HUD: bought with coins and free to reopen in the same scene,
// or, with too few coins, seen for a rewarded ad; the picture hint; the panel pausing and
// blocking the level.
#include <gtest/gtest.h>

#include "game/ads/AdsManager.h"
#include "scenes/GameArt.h"
#include "scenes/RewardedGame.h"

using namespace test_game;

namespace {

using Placements = std::vector<std::string>;

// The tests tap the HUD's real buttons and read the outcome from what is shown, the coin count,
// the pause flag and the recorded ad reports. The coins given to Boot() choose the path: 50 or 120
// cover the price of 50, while 30 leads to a rewarded ad. On the ad path the panel opens only once
// Watch() has earned the reward, and CloseEarly() leaves the level running with no hint. The
// picture test registers a scene of its own instead of booting the usual one.
struct PriceCase {
  int coins;
  int left;
};

class HintBought : public RewardedGame, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(HintBought, CostsFiftyOnceAndReopensFree) {
  Boot(GetParam().coins);
  EXPECT_TRUE(Shown("HintCoins")) << "the price tag";
  EXPECT_FALSE(Shown("HintAdIcon"));
  h.Tap("HintBtn");
  EXPECT_TRUE(Shown("HintPanel"));
  EXPECT_EQ(h.Get("HintText").GetComponent<eng::Text>()->text, h->FindFirst<HintManager>()->hint);
  EXPECT_TRUE(Preferences::isPause);
  EXPECT_EQ(Preferences::CoinsAvailable(), GetParam().left);
  EXPECT_FALSE(Shown("HintCoins")) << "owned: no price any more";
  // Both price cases matter here. Starting from 50, no coins are left, so reopening cannot depend
  // on being able to pay. Starting from 120, the 70 left would cover a second charge, so the
  // unchanged count shows that none was made.
  for (int again = 0; again < 3; ++again) {
    h.Tap("HintCloseBtn");
    EXPECT_FALSE(Shown("HintPanel"));
    EXPECT_FALSE(Preferences::isPause);
    h.Tap("HintBtn");
    EXPECT_TRUE(Shown("HintPanel")) << "reopened for free";
  }
  EXPECT_EQ(Preferences::CoinsAvailable(), GetParam().left) << "charged once";
  EXPECT_FALSE(AdShowing());
  EXPECT_TRUE(RewardedReports().empty());
}

INSTANTIATE_TEST_SUITE_P(Hint, HintBought, ::testing::Values(PriceCase{50, 0}, PriceCase{120, 70}));

TEST_F(RewardedGame, AReloadedLevelSellsItsHintAgain) {
  Boot(120);
  h.Tap("HintBtn");
  h.Tap("HintCloseBtn");
  Common(h)->CallRestart(0);
  // The restart needs frames to take effect; the next tap must reach the reloaded scene's button,
  // not the old one.
  h.Frames(2);
  h.Tap("HintBtn");
  // 120 - 50 - 50 = 20: ownership of a hint ends with the loaded scene, even when the same level
  // comes back.
  EXPECT_EQ(Preferences::CoinsAvailable(), 20);
}

// maxAdStop picks who serves the ad: 0 expects the mediation service, 1 the ad network.
struct AdPathCase {
  int maxAdStop;
  const char* service;
};

class HintForAnAd : public RewardedGame, public ::testing::WithParamInterface<AdPathCase> {};

TEST_P(HintForAnAd, WatchedShowsTheHintAndReportsIt) {
  Boot(30, GetParam().maxAdStop);
  EXPECT_FALSE(Shown("HintCoins"));
  EXPECT_TRUE(Shown("HintAdIcon"));
  h.Tap("HintBtn");
  EXPECT_FALSE(AdShowing()) << "the price and the balance are said first";
  h.Tap("HintOfferWatchBtn");
  ASSERT_TRUE(AdShowing());
  EXPECT_EQ(Screen().fullScreen()->service, GetParam().service);
  EXPECT_FALSE(Shown("HintPanel")) << "not before the reward";
  Watch();
  EXPECT_TRUE(Shown("HintPanel"));
  EXPECT_TRUE(Preferences::isPause);
  EXPECT_EQ(RewardedReports(), Placements{"Hint"});
  EXPECT_EQ(Preferences::CoinsAvailable(), 30);
  // Not owned: the button asks for an ad again.
  h.Tap("HintCloseBtn");
  EXPECT_TRUE(Shown("HintAdIcon"));
  h.Advance(2);  // the next rewarded ad loads
  h.Tap("HintBtn");
  h.Tap("HintOfferWatchBtn");
  EXPECT_TRUE(AdShowing());
}

INSTANTIATE_TEST_SUITE_P(Hint, HintForAnAd,
                         ::testing::Values(AdPathCase{0, "Mediation"}, AdPathCase{1, "Ad network"}),
                         [](const auto& param) { return std::string(param.param.maxAdStop ? "Network" : "Mediation"); });

TEST_F(RewardedGame, AHintAdClosedEarlyGivesNothing) {
  Boot(30);
  h.Tap("HintBtn");
  h.Tap("HintOfferWatchBtn");
  ASSERT_TRUE(AdShowing());
  CloseEarly();
  EXPECT_FALSE(Shown("HintPanel"));
  EXPECT_FALSE(Preferences::isPause);
  EXPECT_TRUE(RewardedReports().empty());
  // A stale reward later (another requester's ad) does not open it either.
  if (auto* ads = AdsManager::instance.get()) ads->_rewarded = nullptr;
  h.Advance(1);
  EXPECT_FALSE(Shown("HintPanel"));
}

TEST_F(RewardedGame, ALevelsPictureHintIsShownInsteadOfTheText) {
  // Boot() is not used here, so the static game flags are reset by hand.
  ResetFlags();
  h.Register("PictureLevel", [](eng::Engine& e) {
    scenes::HudOptions options;
    // A text is given along with the picture, so the checks below show which of the two wins.
    options.hint = "Look at the picture.";
    options.hintPicture = [](eng::Object& holder) { scenes::art::EmojiImage(holder, "Key", "🔑", 300, {0, 0}); };
    scenes::BuildHud(e, options);
  });
  h.Load("PictureLevel");
  h.Frame();
  h.Tap("HintBtn");
  EXPECT_TRUE(Shown("HUD/HintPanel/Dialogue/HintPicture/Key"));
  // The text's object can still be found; it is its Text component that is switched off.
  EXPECT_FALSE(h.Get("HintText").GetComponent<eng::Text>()->enabled());
}

// With too few coins the press tells the price and the balance and offers the ad; "Not now"
// (the close button) leaves the level as it was, with no ad and no charge.
TEST_F(RewardedGame, TooFewCoinsAreSaidBeforeAnyAd) {
  Boot(30);
  h.Tap("HintBtn");
  EXPECT_TRUE(Shown("HintOfferPanel"));
  EXPECT_FALSE(AdShowing());
  EXPECT_TRUE(Preferences::isPause) << "the level waits behind the offer";
  const std::string line = h.Get("HUD/HintOfferPanel/Dialogue/OfferLine").GetComponent<eng::Text>()->text;
  EXPECT_NE(line.find("50 coins"), std::string::npos) << line;
  EXPECT_NE(line.find("You have 30"), std::string::npos) << line;
  h.Tap("HintOfferCloseBtn");
  EXPECT_FALSE(Shown("HintOfferPanel"));
  EXPECT_FALSE(Preferences::isPause);
  h.Advance(1);
  EXPECT_FALSE(AdShowing());
  EXPECT_FALSE(Shown("HintPanel"));
  EXPECT_EQ(Preferences::CoinsAvailable(), 30);
}

// A scene's own price is the one on the tag and in the offer (the tag once read "50" always).
TEST_F(RewardedGame, TheTagAndTheOfferShowTheHintsRealPrice) {
  Boot(70);
  auto* hints = h->FindFirst<HintManager>();
  hints->hintAmount = 80;
  hints->ResetHintBtn();
  h.Frame();
  EXPECT_EQ(h.Get("HUD/BottomUI/HintBtn/HintCoins/Price").GetComponent<eng::Text>()->text, "80");
  h.Tap("HintBtn");
  EXPECT_FALSE(Shown("HintPanel")) << "70 coins do not buy an 80-coin hint";
  const std::string line = h.Get("HUD/HintOfferPanel/Dialogue/OfferLine").GetComponent<eng::Text>()->text;
  EXPECT_NE(line.find("80 coins.\nYou have 70."), std::string::npos) << line;
}

}  // namespace
