/*
 * Checks automatic play of the two-level demo game at two heights. Some tests go through
 * player::RunPlayer and read its exit status and printed report. Others put a scenes::Autopilot on
 * a harness engine, call it before each frame until it finishes or a frame limit runs out, then
 * read its outcomes. The last test opens the settings file that a finished run left behind.
 */
#include <gtest/gtest.h>

#include <optional>

#include "services/ServiceHub.h"

#include <regex>
#include <sstream>

#include "DemoGame.h"
#include "player/Player.h"
#include "scenes/Autopilot.h"
#include "engine/input/InputSystem.h"
#include "support/Harness.h"

namespace {

struct RunResult {
  int status;
  std::string out, err;
};

RunResult Autoplay(const player::GameSetup& game, std::optional<int> levels = {}, std::optional<int> level = {},
             uint64_t seed = 1) {
  // A fresh folder for each call keeps the progress stored by one run from changing where the next
  // one starts.
  testing_support::TempDir dir;
  player::PlayerOptions o;
  o.headless = o.autoplay = true;
  o.dataDir = dir.path().string();
  o.levels = levels;
  o.level = level;
  o.seed = seed;
  std::ostringstream out, err;
  int status = player::RunPlayer(o, game, out, err);
  return {status, out.str(), err.str()};
}

TEST(Autoplay, PlaysEveryLevelThroughTheInputAndTapsNext) {
  RunResult r = Autoplay(demo::Game());
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_TRUE(std::regex_search(r.out, std::regex("level 1 DemoTap: solved in [0-9]+\\.[0-9] s\n")));
  EXPECT_TRUE(std::regex_search(r.out, std::regex("level 2 DemoDrag: solved in [0-9]+\\.[0-9] s\n")));
  EXPECT_NE(r.out.find("autoplay: 2 solved, 0 failed, 0 ads shown\n"), std::string::npos) << r.out;
}

TEST(Autoplay, AFailedLevelIsReportedAndPlayGoesOnWithStatus1) {
  RunResult r = Autoplay(demo::Game(/*brokenSecond=*/true));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("level 2 DemoDrag: failed: step 1: no object 'NoSuchThing'"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("autoplay: 1 solved, 1 failed"), std::string::npos) << r.out;
}

TEST(Autoplay, StartsAtTheGivenLevelAndPlaysOnlyN) {
  RunResult r = Autoplay(demo::Game(), /*levels=*/1, /*level=*/2);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.find("DemoTap"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("level 2 DemoDrag: solved"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("autoplay: 1 solved, 0 failed"), std::string::npos);
}

TEST(Autoplay, HeadlessRunsAreDeterministicForASeed) {
  // Each run has its own data folder, so the seed is what they share. The report holds solve times
  // to a tenth of a second, so a drift in timing fails this too.
  EXPECT_EQ(Autoplay(demo::Game(), {}, {}, 7).out, Autoplay(demo::Game(), {}, {}, 7).out);
}

TEST(Autopilot, ALevelThatNeverEndsFailsAfterItsTimeout) {
  testing_support::Harness h;
  auto game = demo::Game();
  game.registerScenes(h.engine());
  h.Load("DemoTap");
  scenes::AutopilotConfig cfg;
  cfg.levels = {game.levels[0]};
  // The script waits 100 s against a limit of 3 s, so only the timeout can end the level. The loop
  // stops after 600 frames, which keeps a pilot that never finishes from hanging the test.
  cfg.levels[0].solve = {scenes::SolveStep::WaitSeconds(100)};
  cfg.levelTimeout = 3;
  scenes::Autopilot pilot(h.engine(), cfg);
  for (int i = 0; i < 60 * 10 && !pilot.finished(); ++i) {
    pilot.BeforeFrame();
    h.Frame();
  }
  ASSERT_TRUE(pilot.finished());
  ASSERT_EQ(pilot.outcomes().size(), 1u);
  EXPECT_FALSE(pilot.outcomes()[0].solved);
  EXPECT_EQ(scenes::DescribeOutcome(pilot.outcomes()[0]), "level 1 DemoTap: failed: not solved within 3 s");
}

TEST(Autopilot, AcceptsTheAgeGateAndConsentsToTheConsentForm) {
  testing_support::Harness h;
  int accepted = 0;
  std::optional<bool> consented;
  // Counts a mouse release anywhere on the screen, then switches its object off so that a later
  // release is not counted again. The count pointer must be set before the first update.
  struct AcceptOnRelease : eng::Component {
    int* count = nullptr;
    void OnUpdate() override {
      auto& in = engine().system<eng::InputSystem>();
      if (in.GetMouseButtonUp()) {
        ++*count;
        object().SetActive(false);
      }
    }
  };
  auto game = demo::Game();
  h.Register("Gate", [&](eng::Engine& e) {
    demo::BuildTapLevel(e);
    e.CreateObject("AgeAcceptBtn").AddComponent<AcceptOnRelease>().count = &accepted;
  });
  // The form is up before the scene loads. The optional stays empty until it is answered, which
  // tells no answer from a refusal.
  svc::ServiceHub::Of(h.engine()).consentScreen().Show([&](bool yes) { consented = yes; });
  h.Load("Gate");
  scenes::AutopilotConfig cfg;
  cfg.levels = {game.levels[0]};
  // The level keeps its script, a tap on "Star", which works here because the Gate scene is built
  // by BuildTapLevel too.
  cfg.levels[0].name = "Gate";
  cfg.count = 1;
  scenes::Autopilot pilot(h.engine(), cfg);
  for (int i = 0; i < 60 * 10 && !pilot.finished(); ++i) {
    pilot.BeforeFrame();
    h.Frame();
  }
  EXPECT_EQ(accepted, 1);
  EXPECT_EQ(consented, std::optional<bool>(true));
  ASSERT_EQ(pilot.outcomes().size(), 1u);
  EXPECT_TRUE(pilot.outcomes()[0].solved) << pilot.outcomes()[0].why;
}

}  // namespace

// Starting at a later level shows that level's number, not "Level 1".
TEST(Autoplay, StartingAtALevelStoresItsNumberAsTheShownOne) {
  testing_support::TempDir dir;
  player::PlayerOptions o;
  o.headless = o.autoplay = true;
  o.dataDir = dir.path().string();
  o.level = 2;
  o.levels = 1;
  std::ostringstream out, err;
  ASSERT_EQ(player::RunPlayer(o, demo::Game(), out, err), 0) << out.str() << err.str();
  // Opened only after the run has returned. The fallback of 1 differs from the expected 2, so a
  // missing key fails the check.
  eng::SettingsStore store(dir.path() / "settings.json");
  // The demo game's Next leaves the shown number alone, so it is still the one --level set.
  EXPECT_EQ(store.GetInt("currentLevelInfiniteKey", 1), 2);
}
