// The monkey: a short seeded run over the real level list finds nothing, the same seed plays
// the same run, and each invariant catches the fault it is there for.
#include <gtest/gtest.h>

#include <limits>

#include "game/framework/Preferences.h"
#include "scenes/SceneCatalog.h"
#include "scenes/monkey/Monkey.h"
#include "support/Harness.h"

namespace {

using testing_support::TempDir;

monkey::EngineStarter RealGame(const std::filesystem::path& dataDir) {
  return [dataDir] {
    Preferences::isPause = false;
    Preferences::iskeyboardInput = true;
    eng::EngineConfig cfg;
    cfg.dataDir = dataDir;
    auto engine = std::make_unique<eng::Engine>(cfg);
    scenes::RegisterAllScenes(*engine);
    engine->LoadSceneImmediately(scenes::kFirstScene);
    return engine;
  };
}

monkey::MonkeyReport Play(uint64_t seed, uint64_t events, double solveEvery) {
  TempDir dir;
  monkey::MonkeyConfig cfg;
  cfg.seed = seed;
  cfg.events = events;
  cfg.odds.solveEvery = solveEvery;
  cfg.odds.restartEvery = 400;
  monkey::Monkey m(cfg, RealGame(dir.path()));
  return m.Run();
}

TEST(Monkey, AShortRunOverEveryLevelFindsNothing) {
  // A solve every 60 events: enough events for every level of the list and some to spare,
  // so that a new level does not push the last ones out of the run.
  const uint64_t events = 60 * (scenes::LevelScenes().size() + 10);
  auto report = Play(3, events, 60);
  EXPECT_TRUE(report.findings.empty()) << report.Describe();
  EXPECT_EQ(report.levelsVisited.size(), scenes::LevelScenes().size()) << report.Describe();
  EXPECT_GT(report.restarts, 0);
  EXPECT_EQ(report.events, events);
}

TEST(Monkey, TheSameSeedPlaysTheSameRun) {
  std::vector<std::string> first, second;
  for (auto* out : {&first, &second}) {
    TempDir dir;
    monkey::MonkeyConfig cfg;
    cfg.seed = 9;
    cfg.events = 300;
    monkey::Monkey m(cfg, RealGame(dir.path()));
    m.onEvent = [out](const monkey::MonkeyEvent& e, eng::Engine& engine) {
      out->push_back(monkey::Describe(e) + " @" + std::to_string(engine.time().frameCount));
    };
    m.Run();
  }
  EXPECT_EQ(first.size(), 300u);
  EXPECT_EQ(first, second);
}

// Each planted fault, written straight into the store between two frames, is a finding.
struct Planted {
  const char* name;
  void (*plant)(eng::SettingsStore&);
  const char* finding;
};

class InvariantFinds : public ::testing::TestWithParam<Planted> {};

TEST_P(InvariantFinds, ThePlantedFault) {
  testing_support::Harness h;
  h->log().SetProblemStream(nullptr);
  monkey::InvariantChecker checker(13);
  h->settings().SetInt(Preferences::currentLevelInfiniteKey, 4);
  h->settings().SetInt(Preferences::coinsCreditedLevelKey, 3);
  h.Frame();
  checker.Start(h.engine(), 0);
  ASSERT_TRUE(checker.findings().empty());
  GetParam().plant(h->settings());
  h.Frame();
  checker.AfterFrame(h.engine(), 1);
  ASSERT_FALSE(checker.findings().empty()) << GetParam().name;
  bool named = false;
  for (auto& f : checker.findings()) named = named || f.what.find(GetParam().finding) != std::string::npos;
  EXPECT_TRUE(named) << checker.findings()[0].what;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, InvariantFinds,
    ::testing::Values(
        Planted{"coins without a completion", [](eng::SettingsStore& s) { s.SetInt("coinsAvailable", 55); },
                "without a completion"},
        Planted{"a play paid twice",
                [](eng::SettingsStore& s) {
                  s.SetInt("coinsAvailable", 55);
                  s.SetInt(Preferences::coinsCreditedLevelKey, 2);
                },
                "went back"},
        Planted{"negative coins", [](eng::SettingsStore& s) { s.SetInt("coinsAvailable", -1); }, "negative"},
        Planted{"a level past the list", [](eng::SettingsStore& s) { s.SetInt("currentLevelKey", 14); },
                "stored level is 14"},
        Planted{"the shown number going back", [](eng::SettingsStore& s) { s.SetInt("currentLevelInfiniteKey", 2); },
                "went back from 4 to 2"},
        Planted{"a data problem",
                [](eng::SettingsStore& s) { s.SetInt("hasLevelFinishedKey", std::numeric_limits<int>::max()); },
                "hasLevelFinishedKey"}),
    [](const auto& param) {
      std::string n = param.param.name;
      for (auto& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

// Coins still in flight when the app closes are paid by the teardown (a coin counter's hide
// step): the values a restart must find are those after it, not those before.
class PaysOnHide : public eng::Component {
 public:
  void OnHide() override {
    auto& s = engine().settings();
    s.SetInt("coinsAvailable", s.GetInt("coinsAvailable", 50) + 5);
  }
};

TEST(Monkey, ValuesStoredByTheTeardownAreNoFinding) {
  TempDir dir;
  monkey::MonkeyConfig cfg;
  cfg.seed = 4;
  cfg.events = 40;
  cfg.odds.solveEvery = 1e9;
  cfg.odds.restartEvery = 4;
  const eng::SceneBuilder build = [](eng::Engine& e) { e.CreateObject("Coins").AddComponent<PaysOnHide>(); };
  cfg.levels = {scenes::SceneEntry{"Payer", build}};
  monkey::Monkey m(cfg, [&dir, build] {
    eng::EngineConfig c;
    c.dataDir = dir.path();
    auto engine = std::make_unique<eng::Engine>(c);
    engine->RegisterScene("Payer", build);
    engine->LoadSceneImmediately("Payer");
    return engine;
  });
  auto report = m.Run();
  ASSERT_GT(report.restarts, 1) << report.Describe();
  EXPECT_TRUE(report.findings.empty()) << report.Describe();
}

TEST(InvariantChecker, ARestartThatLosesAValueIsAFinding) {
  testing_support::Harness h;
  h->settings().SetInt("coinsAvailable", 70);
  h.Frame();
  eng::SettingsValues before = h->settings().values();
  before["coinsAvailable"] = 75;  // what the game held and did not get to disk
  monkey::InvariantChecker checker(13);
  checker.Start(h.engine(), 5, &before);
  ASSERT_EQ(checker.findings().size(), 1u);
  EXPECT_NE(checker.findings()[0].what.find("did not come back unchanged"), std::string::npos);
}

}  // namespace
