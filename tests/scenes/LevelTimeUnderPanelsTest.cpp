// A level's time stands still while a HUD panel or a full-screen ad is up: its clocks,
// delayed calls, tweens and movers wait, and go on from where they were once it is closed;
// the panel's own animations (the shop's coin flight, the settings' entrance) run on.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Graphic.h"
#include "game/framework/CoinAnimator.h"
#include "game/framework/CorrectImage.h"
#include "game/framework/Preferences.h"
#include "scenes/RewardedGame.h"
#include "scenes/SceneCatalog.h"
#include "support/Harness.h"

using testing_support::Harness;

namespace {

// A level of the real list, started as a player would reach it, 50 coins for a hint.
void StartLevel(Harness& h, const std::string& name) {
  scenes::RegisterAllScenes(h.engine());
  const auto levels = scenes::LevelScenes();
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i].name == name) Preferences::SetCurrentLevelNumber(static_cast<int>(i) + 1);
  Preferences::isPause = false;
  Preferences::iskeyboardInput = true;
  Preferences::SetCoinsAvailable(50);
  h.Load(name);
  h.Advance(0.5f);
}

struct TimedCase {
  const char* level;
  const char* before;  // tapped first, when the level's time only starts on a tap
  // What the level's time moves: a text or a position, read as a string.
  std::string (*probe)(Harness&);
};
void PrintTo(const TimedCase& c, std::ostream* os) { *os << c.level; }

std::string Clock(Harness& h) { return h.Get("TimerText").GetComponent<eng::Text>()->text; }
std::string PlaceOf(Harness& h, const char* name) {
  auto p = h.Get(name).transform().position();
  return std::to_string(p.x) + "," + std::to_string(p.y);
}

class UnderTheHintPanel : public ::testing::TestWithParam<TimedCase> {};

TEST_P(UnderTheHintPanel, TheLevelsTimeStandsStillAndGoesOnWhenItCloses) {
  const TimedCase& c = GetParam();
  Harness h;
  StartLevel(h, c.level);
  if (*c.before) {
    h.Tap(c.before);
    h.Frames(6);
  }
  h.Tap("HintBtn");
  ASSERT_TRUE(h.Get("HintPanel").activeSelf());
  const std::string shown = c.probe(h);
  h.Advance(6);
  EXPECT_EQ(c.probe(h), shown) << "the level's time ran under the panel";
  EXPECT_TRUE(h.Get("HintPanel").activeSelf()) << "nothing of the level closed the panel";
  EXPECT_EQ(h->activeSceneName(), c.level);
  h.Advance(1.7f);  // the close button has grown in
  h.Tap("HintCloseBtn");
  ASSERT_FALSE(h.Get("HintPanel").activeSelf());
  h.Advance(1);
  EXPECT_NE(c.probe(h), shown) << "the level's time goes on once the panel is closed";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, UnderTheHintPanel,
    ::testing::Values(TimedCase{"level55", "", Clock},
                      TimedCase{"Level70_ProtectEarth", "", [](Harness& h) { return PlaceOf(h, "Asteroid"); }},
                      TimedCase{"Level36_DiveJump", "JumpBtn", [](Harness& h) { return PlaceOf(h, "Girl"); }}),
    [](const auto& p) { return std::string(p.param.level); });

bool CrossShown(Harness& h) {
  auto* verdict = h->FindFirst<CorrectImage>(true);
  auto* image = verdict ? verdict->correctImage.get() : nullptr;
  return image && image->object().activeInHierarchy();
}

class UnderAnAd : public test_game::RewardedGame {};

// The probe level's cross is a delayed call of the level: it waits while the skip's rewarded
// ad is up, and comes its second later once the ad is closed.
TEST_F(UnderAnAd, ALevelsDelayedCallWaitsForTheAdToClose) {
  Boot(50);
  test_game::Common(h)->CallWrong(1.0f);
  auto crossShown = [&] { return CrossShown(h); };
  h.Tap("SkipBtn");
  ASSERT_TRUE(AdShowing());
  h.Advance(3);
  EXPECT_FALSE(crossShown()) << "the level's call ran under the ad";
  Screen().PressClose();
  h.Advance(0.5f);
  EXPECT_FALSE(crossShown());
  h.Advance(1);
  EXPECT_TRUE(crossShown());
}

class ShopFlight : public test_game::RewardedGame {};

TEST_F(ShopFlight, RunsOnUnderTheOpenShopWhileTheLevelWaits) {
  Boot(50);
  test_game::Common(h)->CallWrong(1.0f);
  h.Tap("ShopBtn");
  h.Tap("FreeCoinsBtn");
  ASSERT_EQ(Preferences::CoinsAvailable(), 65);
  auto* flight = h.Get("ShopCoinAnimator").GetComponent<CoinAnimator>();
  ASSERT_TRUE(h.RunUntil([&] { return flight->pendingFlights() == 0; }, 3)) << "the shop's flight stood still";
  h.Frame();  // the counter follows on the next frame
  EXPECT_EQ(h.Get("HUD/ShopPanel/Dialogue/CoinBar/Text").GetComponent<eng::Text>()->text, "65");
  EXPECT_FALSE(CrossShown(h)) << "the level's call waits under the shop";
}

}  // namespace
