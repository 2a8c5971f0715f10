// The real levels under quick hands, frame by frame through the real input path: a double
// click on Next loads the next level and the second click does not answer it, even where
// the Next button lies on one of that level's tap targets; once a verdict is on its way,
// Hint and Skip do nothing and look it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"
#include "game/framework/CorrectImage.h"
#include "game/framework/Preferences.h"
#include "game/framework/LevelVerdict.h"
#include "scenes/Autopilot.h"
#include "scenes/HudButtonDim.h"
#include "scenes/SceneCatalog.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// Level `number` of the list, solved by its own solve script up to its end screen.
void SolveToEndScreen(Harness& h, int number) {
  const auto levels = scenes::LevelScenes();
  const auto& entry = levels.at(static_cast<size_t>(number - 1));
  Preferences::isPause = false;
  Preferences::iskeyboardInput = true;
  Preferences::SetCurrentLevelNumber(number);
  Preferences::SetCurrentLevelNumberInfinite(number);
  h.Load(entry.name);
  h.Frame();
  scenes::ScriptRunner runner(h.engine(), entry.solve);
  for (int frame = 0; frame < 60 * 30 && !runner.done(); ++frame) {
    runner.BeforeFrame();
    h.Frame();
  }
  ASSERT_TRUE(runner.done() && runner.error().empty()) << entry.name << ": " << runner.error();
  ASSERT_TRUE(h.RunUntil(
      [&] {
        auto* next = h.Find("NextBtn");
        return next && next->activeInHierarchy();
      },
      8))
      << entry.name << ": no Next";
  h.Advance(2);  // the page has turned and the card is at rest
}

bool CrossOrTickShown(Harness& h) {
  auto* verdict = h->FindFirst<CorrectImage>(true);
  auto* image = verdict ? verdict->correctImage.get() : nullptr;
  return image && image->object().activeInHierarchy();
}

class DoubleClickOnNext : public ::testing::TestWithParam<int> {};

// On levels 27, 28 and 33 the Next spot (above the large banner) lies on a button of the
// level: an answer, the submit button.
TEST_P(DoubleClickOnNext, LoadsTheNextLevelAndTheSecondClickAnswersNothing) {
  const int from = GetParam() - 1;
  const std::string next = scenes::LevelScenes().at(static_cast<size_t>(from)).name;
  Harness h;
  scenes::RegisterAllScenes(h.engine());
  SolveToEndScreen(h, from);
  int loads = 0;
  auto counting = h->sceneLoaded().Connect([&](const std::string&) { ++loads; });

  // Two clicks 100 ms apart: down and up one frame each, the second down 6 frames after the first.
  const eng::Vec2 spot = h.ScreenOf(h.Get("NextBtn"));
  h.PointerDown(spot);
  h.Frame();
  h.PointerUp();
  h.Frame();
  ASSERT_EQ(h->activeSceneName(), next);
  h.Frames(4);
  h.PointerDown(spot);
  h.Frame();
  h.PointerUp();
  h.Frame();

  eng::Object* clicked = h->system<eng::InputSystem>().currentSelectedObject();
  EXPECT_EQ(clicked, nullptr) << "the second click landed on " << (clicked ? clicked->name() : "");
  h.Advance(3);
  EXPECT_EQ(loads, 1) << "no reload after a wrong answer";
  EXPECT_EQ(h->activeSceneName(), next);
  EXPECT_FALSE(CrossOrTickShown(h)) << "the second click answered " << next;
  EXPECT_EQ(Preferences::CurrentLevelNumberInfinite(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(NextOnATarget, DoubleClickOnNext, ::testing::Values(27, 28, 33),
                         [](const auto& p) { return "Level" + std::to_string(p.param); });

// The animals of Level45_TapInOrder, smallest first: tapped in this order they win, with the
// first two swapped they lose (the cross, and a reload 2.5 s later).
const std::vector<std::string> kAnimals{"Ant", "Mouse", "Rabbit", "Dog", "Horse", "Rhino", "Elephant", "Whale"};

struct TapInOrder {
  Harness h;
  TapInOrder() {
    scenes::RegisterAllScenes(h.engine());
    const auto levels = scenes::LevelScenes();
    for (size_t i = 0; i < levels.size(); ++i)
      if (levels[i].name == "Level45_TapInOrder") Preferences::SetCurrentLevelNumber(static_cast<int>(i) + 1);
    Preferences::isPause = false;
    Preferences::SetCoinsAvailable(50);
    h.Load("Level45_TapInOrder");
    h.Advance(1);
  }
  // Taps the animals in this order, the last tap being the move that decides.
  void TapAll(std::vector<std::string> order) {
    for (auto& name : order) h.Tap(name);
  }
  bool Dimmed(const char* button) { return h.Get(button).GetComponent<scenes::HudButtonDim>()->dimmed(); }
  bool Pending() { return level_verdict::Pending(level_verdict::FindLevelScript(h.engine())); }
};

TEST(VerdictOnItsWay, AHintTapped017SecondsAfterTheLosingMoveCostsNothing) {
  TapInOrder f;
  ASSERT_FALSE(f.Pending());
  auto order = kAnimals;
  std::swap(order[0], order[1]);
  f.TapAll(order);
  EXPECT_TRUE(f.Pending()) << "the cross and the reload are on their way";
  f.h.Frames(8);  // 0.17 s after the last tap's release, with the tap's own frame
  EXPECT_TRUE(f.Dimmed("HintBtn"));
  EXPECT_TRUE(f.Dimmed("SkipBtn"));
  f.h.Tap("HintBtn");
  EXPECT_EQ(Preferences::CoinsAvailable(), 50) << "no hint bought";
  EXPECT_FALSE(f.h.Get("HintPanel").activeSelf()) << "nothing covers the cross";
  // The reload starts a fresh attempt, where the hint can be had again.
  ASSERT_TRUE(f.h.RunUntil([&] { return !f.Pending(); }, 4)) << "no reload";
  f.h.Advance(0.5f);
  EXPECT_FALSE(f.Dimmed("HintBtn"));
  f.h.Tap("HintBtn");
  EXPECT_EQ(Preferences::CoinsAvailable(), 0);
  EXPECT_TRUE(f.h.Get("HintPanel").activeSelf());
}

TEST(VerdictOnItsWay, SkipTapped028SecondsAfterTheWinningMoveLeavesTheSolveItsCoins) {
  TapInOrder f;
  f.TapAll(kAnimals);
  ASSERT_TRUE(f.Pending()) << "the tick is on its way";
  f.h.Frames(16);  // 0.28 s after the winning tap
  EXPECT_TRUE(f.Dimmed("SkipBtn"));
  EXPECT_TRUE(f.Dimmed("HintBtn"));
  f.h.Tap("SkipBtn");
  f.h.Tap("HintBtn");
  f.h.Advance(0.5f);
  EXPECT_EQ(f.h->activeSceneName(), "Level45_TapInOrder") << "not skipped";
  EXPECT_FALSE(f.h.Get("HintPanel").activeSelf());
  ASSERT_TRUE(f.h.RunUntil([&] { return f.h.Get("EndScreen").activeInHierarchy(); }, 4)) << "no end screen";
  f.h.Advance(1);
  EXPECT_EQ(Preferences::CoinsAvailable(), 55) << "the solve's coins are paid";
}

class EveryLevelVerdict : public ::testing::TestWithParam<std::string> {};

// Levels whose scripts play a sequence of their own between the winning move and the report
// of the win, with no delayed call to see: decided only at the report.
const std::vector<std::string> kLateReports{
    "Level15_BoatCross",  // the rain falls and the boat sails first
    "Level18_Blossom",    // the tick first, the completion by a routine after it
};

// Solved by its own script, every level counts as decided (Hint and Skip switched off)
// within a second of its winning move, and stays so (a Watch never forgets).
TEST_P(EveryLevelVerdict, IsDecidedWithinASecondOfTheWinningMove) {
  Harness h;
  scenes::RegisterAllScenes(h.engine());
  const auto levels = scenes::LevelScenes();
  int number = 0;
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i].name == GetParam()) number = static_cast<int>(i) + 1;
  ASSERT_GT(number, 0);
  Preferences::isPause = false;
  Preferences::iskeyboardInput = true;
  Preferences::SetCurrentLevelNumber(number);
  h.Load(GetParam());
  h.Frame();
  if (!level_verdict::FindLevelScript(h.engine())) GTEST_SKIP() << "ends with a complete panel of its own";
  level_verdict::Watch verdict;
  verdict.Start(h.engine());
  scenes::ScriptRunner runner(h.engine(), levels[static_cast<size_t>(number - 1)].solve);
  int lastInput = -1, decidedAt = -1;
  for (int frame = 0; frame < 60 * 40 && decidedAt < 0; ++frame) {
    if (!runner.done()) {
      runner.BeforeFrame();
      if (!runner.idle()) lastInput = frame;
    }
    h.Frame();
    if (verdict.Decided()) decidedAt = frame;
  }
  ASSERT_GE(decidedAt, 0) << "the win never counted as decided";
  if (std::find(kLateReports.begin(), kLateReports.end(), GetParam()) != kLateReports.end()) return;
  EXPECT_LE(decidedAt - lastInput, 60) << "decided " << decidedAt - lastInput << " frames after the last input";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, EveryLevelVerdict, ::testing::ValuesIn([] {
                           std::vector<std::string> names;
                           for (auto& e : scenes::LevelScenes()) names.push_back(e.name);
                           return names;
                         }()),
                         [](const auto& p) { return p.param; });

}  // namespace
