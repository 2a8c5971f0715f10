// Stored progress, the splash and the end screen's Next, driven through the real scenes.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/settings/SettingsStore.h"
#include "engine/ui/Graphic.h"
#include "game/framework/BGSound.h"
#include "game/framework/EndScreen.h"
#include "game/framework/Preferences.h"
#include "game/framework/UIManager.h"
#include "scenes/TestGame.h"

using testing_support::Harness;
using namespace test_game;

namespace {

// Each test owns a harness and drives scenes through it, by loading the splash or a level,
// completing the level and tapping Next. Results are then read back from Preferences, the active
// scene, the top bar's label and the log. Tests about saved state also restart the harness, after
// which scenes and the problem stream have to be set up again before anything loads. SolveAndNext
// is the shared step for moving on one level, and it needs a level already running.
class LevelFlow : public ::testing::Test {
 protected:
  void SetUp() override { ResetFlags(); }
  Harness h;

  std::string Scene() { return h->activeSceneName(); }
  std::string LabelText() { return h.Get("HUD/TopBar/LevelLabel/Text").GetComponent<eng::Text>()->text; }
  // Completes the running level and presses Next on its end screen through the input path.
  void SolveAndNext() {
    // Completion is called directly, so no puzzle input is needed. The button may not exist or may
    // still be inactive for a while, hence the null check and the wait of up to 3 seconds. A
    // failed ASSERT leaves only this helper and not the calling test, so callers check the
    // resulting scene or numbers themselves.
    UIManager::Instance->LevelComplete();
    ASSERT_TRUE(h.RunUntil([&] { return h.Find("NextBtn") && h.Get("NextBtn").activeInHierarchy(); }, 3));
    h.Advance(0.1f);
    h.Tap("NextBtn");
    h.Frame();
  }
};

TEST_F(LevelFlow, FirstRunReadsTheDefaults) {
  // Nothing is registered, loaded or stored before these reads, so each value is what the getter
  // gives for a missing key.
  EXPECT_EQ(Preferences::CoinsAvailable(), 50);
  EXPECT_EQ(Preferences::CurrentLevelNumber(), 1);
  EXPECT_EQ(Preferences::CurrentLevelNumberInfinite(), 1);
  EXPECT_EQ(Preferences::MusicState(), 1);
  EXPECT_EQ(Preferences::SoundState(), 1);
  EXPECT_EQ(Preferences::VibrateState(), 1);
  EXPECT_EQ(Preferences::HasLevelFinished(), 0);
  EXPECT_FALSE(Preferences::isPause);
  EXPECT_TRUE(Preferences::iskeyboardInput);
}

TEST_F(LevelFlow, StoredValuesSurviveARestartUnderTheirKeys) {
  Preferences::SetCoinsAvailable(75);
  Preferences::SetCurrentLevelNumber(3);
  Preferences::SetCurrentLevelNumberInfinite(9);
  Preferences::SetMusicState(0);
  Preferences::SetHasLevelFinished(1);
  h.Frame();
  h.Restart();
  EXPECT_EQ(Preferences::CoinsAvailable(), 75);
  EXPECT_EQ(Preferences::CurrentLevelNumber(), 3);
  EXPECT_EQ(Preferences::CurrentLevelNumberInfinite(), 9);
  EXPECT_EQ(Preferences::MusicState(), 0);
  EXPECT_EQ(Preferences::HasLevelFinished(), 1);
  // The keys are spelled out instead of taken from the Preferences constants. Renaming a
  // constant's key would still satisfy the getters above, but existing saves would no longer be
  // found; these lines catch that.
  EXPECT_EQ(h->settings().GetInt("coinsAvailable"), 75);
  EXPECT_EQ(h->settings().GetInt("currentLevelKey"), 3);
  EXPECT_EQ(h->settings().GetInt("currentLevelInfiniteKey"), 9);
  EXPECT_EQ(h->settings().GetInt("Music"), 0);
  EXPECT_EQ(h->settings().GetInt("hasLevelFinishedKey"), 1);
}

// One start of the splash with a three-level list. A stored value of 0 means no number is written
// at all, and expectStored is the 1-based number left afterwards. logsFinished covers both the
// completion line in the log and the data problem, which must appear together or not at all.
struct SplashCase {
  int stored;
  std::string expectScene;
  int expectStored;
  bool logsFinished;
};

// LevelFlow already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SplashLoads : public LevelFlow, public ::testing::WithParamInterface<SplashCase> {};

TEST_P(SplashLoads, TheStoredLevelAfterTheBar) {
  const auto& c = GetParam();
  RegisterGame(h, 3);
  std::ostringstream problems;
  h->log().SetProblemStream(&problems);
  if (c.stored != 0) Preferences::SetCurrentLevelNumber(c.stored);
  // Not the defaults, so that a splash that touched them would show.
  Preferences::SetCurrentLevelNumberInfinite(12);
  Preferences::SetHasLevelFinished(1);
  h.Load("Splash");
  // Together with the wait below, this brackets the load: still on the splash at 2.3 seconds, gone
  // by about 3.3.
  h.Advance(2.3f);
  EXPECT_EQ(Scene(), "Splash") << "the level loads only once the bar has run";
  ASSERT_TRUE(h.RunUntil([&] { return Scene() != "Splash"; }, 1));
  EXPECT_EQ(Scene(), c.expectScene);
  EXPECT_EQ(Preferences::CurrentLevelNumber(), c.expectStored);
  EXPECT_EQ(h.log().Count("All levels completed!"), c.logsFinished ? 1u : 0u);
  // A stored level past the list is said, not taken back to level 1 in silence.
  EXPECT_EQ(problems.str().find("past the level list") != std::string::npos, c.logsFinished) << problems.str();
  EXPECT_EQ(Preferences::CurrentLevelNumberInfinite(), 12) << "the number shown keeps counting";
  EXPECT_EQ(Preferences::HasLevelFinished(), 1);
}

// With three levels, 7 is past the end: level 1 opens, 1 is stored, and both messages are
// expected. -4 also ends at level 1, but with neither message.
INSTANTIATE_TEST_SUITE_P(Stored, SplashLoads,
                         ::testing::Values(SplashCase{0, "TestLevel1", 1, false},  // fresh install
                                           SplashCase{2, "TestLevel2", 2, false},
                                           SplashCase{3, "TestLevel3", 3, false},
                                           SplashCase{7, "TestLevel1", 1, true},   // list got shorter
                                           SplashCase{-4, "TestLevel1", 1, false}));

// A save made at the second level of one list, started with another: the stored name finds
// the level the player was on wherever the list moved it; a name the list lost falls back to
// the stored position. Either change is said as a data problem.
struct ChangedList {
  const char* name;
  std::vector<std::string> next;
  std::string expectScene;
  // 1-based position of the expected scene in the new list.
  int expectStored;
  const char* problem;  // "" when nothing is said
};

class StartsWithAChangedList : public LevelFlow, public ::testing::WithParamInterface<ChangedList> {};

TEST_P(StartsWithAChangedList, FromASaveMadeWithTheOldList) {
  const auto& c = GetParam();
  RegisterGame(h, {"TestLevel1", "TestLevel2", "TestLevel3"});
  h.Load("Splash");
  ASSERT_TRUE(h.RunUntil([&] { return Scene() == "TestLevel1"; }, 5));
  SolveAndNext();
  // The save now holds position 2 and the name TestLevel2, the starting point for every case.
  ASSERT_EQ(Scene(), "TestLevel2");
  h.Frame();
  h.Restart();
  std::ostringstream problems;
  // Set on the restarted engine before the splash loads, so that whatever the splash reports about
  // the list is captured.
  h->log().SetProblemStream(&problems);
  RegisterGame(h, c.next);
  h.Load("Splash");
  ASSERT_TRUE(h.RunUntil([&] { return Scene() != "Splash"; }, 5));
  EXPECT_EQ(Scene(), c.expectScene);
  EXPECT_EQ(Preferences::CurrentLevelNumber(), c.expectStored);
  // The name must be rewritten as well as the number: in TakenOut the saved TestLevel2 gives way
  // to TestLevel3.
  EXPECT_EQ(h->settings().GetString(Preferences::currentLevelNameKey), c.expectScene);
  if (*c.problem) EXPECT_NE(problems.str().find(c.problem), std::string::npos) << problems.str();
  else EXPECT_EQ(problems.str(), "");
  // The mended position and name are what the next start reads.
  h.Frame();
  h.Restart();
  // No scene has been loaded since this restart, so the number can only come from the saved
  // settings.
  EXPECT_EQ(h->settings().GetInt(Preferences::currentLevelKey), c.expectStored);
}

// In OneInsertedBefore, position 2 now holds New, but the saved name is found at 3 and wins. In
// TakenOut the name is gone, so position 2 stands and opens TestLevel3.
INSTANTIATE_TEST_SUITE_P(
    Lists, StartsWithAChangedList,
    ::testing::Values(
        ChangedList{"Unchanged", {"TestLevel1", "TestLevel2", "TestLevel3"}, "TestLevel2", 2, ""},
        ChangedList{"OneInsertedBefore", {"TestLevel1", "New", "TestLevel2", "TestLevel3"}, "TestLevel2", 3,
                    "is now at position 3"},
        ChangedList{"MovedToTheFront", {"TestLevel2", "TestLevel1", "TestLevel3"}, "TestLevel2", 1,
                    "is now at position 1"},
        ChangedList{"TakenOut", {"TestLevel1", "TestLevel3"}, "TestLevel3", 2, "no longer in the level list"}),
    [](const auto& param) { return std::string(param.param.name); });

// Next (tapped) moves the stored level on; the save is on disk before the next level's scene
// is built, so nothing that scene reports (its start) can run ahead of it after a kill.
TEST_F(LevelFlow, TheSaveIsOnDiskBeforeTheNextLevelStarts) {
  RegisterGame(h, 3);
  // These start at values the checks below reject, so the test also fails if the builder never
  // runs.
  int storedLevel = 0, storedShown = 0;
  std::string storedName;
  // This builder takes the place of the registered TestLevel2 and runs while that scene is being
  // built. It opens a second, read-only store on the same file, so it sees what has reached the
  // disk and not what the engine merely holds in memory.
  h.Register("TestLevel2", [&](eng::Engine& e) {
    eng::SettingsStore onDisk(e.settings().file(), nullptr, eng::SettingsStore::Mode::ReadOnly);
    storedLevel = onDisk.GetInt(Preferences::currentLevelKey);
    storedShown = onDisk.GetInt(Preferences::currentLevelInfiniteKey);
    storedName = onDisk.GetString(Preferences::currentLevelNameKey);
  });
  h.Load("Splash");
  ASSERT_TRUE(h.RunUntil([&] { return Scene() == "TestLevel1"; }, 5));
  SolveAndNext();
  ASSERT_EQ(Scene(), "TestLevel2");
  EXPECT_EQ(storedLevel, 2);
  EXPECT_EQ(storedShown, 2);
  EXPECT_EQ(storedName, "TestLevel2");
}

TEST_F(LevelFlow, MusicPlayerStartsOnceAndOutlivesTheSplash) {
  RegisterGame(h, 2);
  h.Load("Splash");
  h.Advance(3);
  ASSERT_EQ(Scene(), "TestLevel1");
  // Checked with TestLevel1 already active, so the player has to have survived the change of
  // scene.
  ASSERT_TRUE(BGSound::instance);
  auto* music = BGSound::instance->source.get();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->clip(), BGSound::instance->bgm);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop());
  EXPECT_FALSE(music->mute());
}

TEST_F(LevelFlow, NextAdvancesBothNumbersAndWrapsAfterTheLast) {
  RegisterGame(h, 3);
  h.Load("TestLevel1");
  h.Frame();
  EXPECT_EQ(LabelText(), "Level 1");
  // The two numbers move together up to the last level. The next press then splits them: the
  // stored level goes from 3 back to 1, the shown number goes on to 4, and the finished flag turns
  // to 1.
  for (int n = 2; n <= 3; ++n) {
    SolveAndNext();
    EXPECT_EQ(Scene(), LevelName(n));
    EXPECT_EQ(Preferences::CurrentLevelNumber(), n);
    EXPECT_EQ(Preferences::CurrentLevelNumberInfinite(), n);
    EXPECT_EQ(Preferences::HasLevelFinished(), 0);
    EXPECT_EQ(LabelText(), "Level " + std::to_string(n));
  }
  SolveAndNext();
  EXPECT_EQ(Scene(), "TestLevel1");
  EXPECT_EQ(Preferences::CurrentLevelNumber(), 1);
  EXPECT_EQ(Preferences::CurrentLevelNumberInfinite(), 4);
  EXPECT_EQ(Preferences::HasLevelFinished(), 1);
  EXPECT_EQ(h.log().Count("All levels completed!"), 1u);
  // The shown number keeps counting while the scenes start over.
  EXPECT_EQ(LabelText(), "Level 4");
  UIManager::Instance->LevelComplete();
  h.Advance(1.7f);
  EXPECT_EQ(h.Get("CompletedText").GetComponent<eng::Text>()->text, "You have completed level 4");
}

// With one level the scene name cannot show that Next did anything. The shown number can: two
// presses take it from 1 to 3 while the stored level stays at 1.
TEST_F(LevelFlow, AListOfOneSceneWrapsAtEveryNext) {
  RegisterGame(h, 1);
  h.Load("TestLevel1");
  h.Frame();
  SolveAndNext();
  EXPECT_EQ(Scene(), "TestLevel1");
  EXPECT_EQ(Preferences::HasLevelFinished(), 1);
  EXPECT_EQ(Preferences::CurrentLevelNumber(), 1);
  SolveAndNext();
  EXPECT_EQ(Preferences::CurrentLevelNumber(), 1);
  EXPECT_EQ(Preferences::CurrentLevelNumberInfinite(), 3);
  EXPECT_EQ(LabelText(), "Level 3");
}

TEST_F(LevelFlow, LoadCurrentLevelRefusesNumbersOutsideTheList) {
  RegisterGame(h, 2);
  h.Load("TestLevel1");
  h.Frame();
  // Passing true includes inactive objects in the search; no level has been completed here, so the
  // end screen is not up.
  auto* end = h->FindFirst<EndScreen>(true);
  ASSERT_NE(end, nullptr);
  // The setter takes 5 although the list has two levels; the range check under test is in
  // LoadCurrentLevel, which must log the number and stay on the current scene.
  Preferences::SetCurrentLevelNumber(5);
  end->LoadCurrentLevel();
  h.Frame();
  EXPECT_EQ(Scene(), "TestLevel1");
  EXPECT_TRUE(h.log().Contains("Invalid level index: 5"));
  // The same call with a number inside the list does load, so the refusal above came from the
  // number and left the end screen working.
  Preferences::SetCurrentLevelNumber(2);
  end->LoadCurrentLevel();
  h.Frame();
  EXPECT_EQ(Scene(), "TestLevel2");
}

}  // namespace
