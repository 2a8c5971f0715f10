// The real levels under quick hands, frame by frame through the real input path: a double
// click on Next loads the next level and the second click does not answer it, even where
// the Next button lies on one of that level's tap targets.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"
#include "game/framework/CorrectImage.h"
#include "game/framework/Preferences.h"
#include "scenes/Autopilot.h"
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

}  // namespace
