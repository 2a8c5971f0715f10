// A solved level pays its coins once per play (the shown level number): quitting on the end
// screen, or a crash before Next, and solving it again pays nothing, because the record of the
// payment reaches the disk in the same write as the coins.
#include <gtest/gtest.h>

#include <limits>

#include "engine/settings/SettingsStore.h"
#include "game/framework/Preferences.h"
#include "game/framework/UIManager.h"
#include "scenes/TestGame.h"

using testing_support::Harness;
using namespace test_game;

namespace {

class CoinsOncePerPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFlags();
    RegisterGame(h, 2);
    h.Load("TestLevel1");
    h.Frame();
  }
  // Solves the running level and lets the coins land and the end screen come up.
  void SolveAndWait() {
    UIManager::Instance->LevelComplete();
    h.Advance(3.5f);
  }
  // What is on disk now, as a fresh run would read it.
  std::pair<int, int> OnDisk() {
    eng::SettingsStore disk(h.dataDir() / "settings.json");
    return {disk.GetInt(Preferences::coinsAvailableKey, 50), disk.GetInt(Preferences::coinsCreditedLevelKey, 0)};
  }
  Harness h;
};

TEST_F(CoinsOncePerPlay, QuittingOnTheEndScreenAndSolvingAgainPaysNothing) {
  for (int restart = 0; restart < 3; ++restart) {
    SolveAndWait();
    EXPECT_EQ(Preferences::CoinsAvailable(), 55) << "restart " << restart;
    h.Restart();  // the player quits on the end screen
    RegisterGame(h, 2);
    h.Load("TestLevel1");
    h.Frame();
    EXPECT_EQ(Preferences::CurrentLevelNumberInfinite(), 1);
  }
  SolveAndWait();
  EXPECT_TRUE(h.log().Contains("the coins of level 1 were credited already"));
  EXPECT_FALSE(h.Get("CoinAnimator").activeSelf()) << "no flight of coins that are not counted";
  h.Tap("NextBtn");
  h.Frame();
  ASSERT_EQ(h->activeSceneName(), "TestLevel2");
  SolveAndWait();
  EXPECT_EQ(Preferences::CoinsAvailable(), 60) << "the next play pays as usual";
}

TEST_F(CoinsOncePerPlay, CoinsAndTheirRecordReachTheDiskInOneWrite) {
  UIManager::Instance->LevelComplete();
  bool paid = false;
  for (int frame = 0; frame < 240; ++frame) {
    h.Frame();
    auto [coins, record] = OnDisk();
    // A kill after any frame leaves one of these two states, never coins without their record.
    if (coins == 50) ASSERT_EQ(record, 0) << "frame " << frame;
    else {
      ASSERT_EQ(coins, 55) << "frame " << frame;
      ASSERT_EQ(record, 1) << "frame " << frame;
      paid = true;
    }
  }
  EXPECT_TRUE(paid);
}

TEST_F(CoinsOncePerPlay, AfterTheListWrapsTheSameSceneIsANewPlayAndPays) {
  SolveAndWait();
  h.Tap("NextBtn");
  h.Frame();
  SolveAndWait();
  h.Tap("NextBtn");
  h.Frame();
  ASSERT_EQ(h->activeSceneName(), "TestLevel1");
  ASSERT_EQ(Preferences::CurrentLevelNumberInfinite(), 3);
  SolveAndWait();
  EXPECT_EQ(Preferences::CoinsAvailable(), 65);
}

}  // namespace

namespace {

TEST_F(CoinsOncePerPlay, NextAtTheLargestShownNumberDoesNotWrapIt) {
  h->settings().SetInt(Preferences::currentLevelInfiniteKey, std::numeric_limits<int>::max());
  SolveAndWait();
  h.Tap("NextBtn");
  h.Frame();
  EXPECT_EQ(Preferences::CurrentLevelNumberInfinite(), std::numeric_limits<int>::max());
  EXPECT_EQ(Preferences::CurrentLevelNumber(), 2);
}

}  // namespace
