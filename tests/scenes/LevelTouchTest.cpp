// Every level is also won with a finger, as a phone's browser feeds it: its solve script
// played with touches only (a pinch where the mouse would turn the wheel). And everything the
// script presses is big enough for a finger on a portrait phone: at least 48 CSS px (about
// 9 mm) each way, measured on screen where the press lands, as the input system would route it.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>

#include "engine/input/InputSystem.h"
#include "game/framework/Preferences.h"
#include "scenes/Autopilot.h"
#include "scenes/SceneCatalog.h"
#include "support/Harness.h"
#include "support/TouchArea.h"

namespace {

using testing_support::kFingerCss;
using testing_support::kPhoneHeightCss;
using testing_support::kPhoneWidthCss;

// Ten letter keys share a row of the phone's 412 px, 41 px each at most (as on the phone's own
// keyboard): across, a letter key need only take its whole pitch, 104 reference px.
constexpr float kLetterKeyCss = 104 * 412.0f / 1080 - 1;

bool IsLetterKey(const std::string& name) {
  return name.size() == 5 && name.starts_with("Key_") && std::isalpha(static_cast<unsigned char>(name[4]));
}

std::vector<std::string> LevelNames() {
  std::vector<std::string> names;
  for (auto& e : scenes::LevelScenes()) names.push_back(e.name);
  return names;
}

struct TouchLevel {
  testing_support::Harness h;
  int number = 0;
  scenes::SceneEntry entry;
  int mouseInputs = 0;
  int touchInputs = 0;

  explicit TouchLevel(const std::string& name) {
    scenes::RegisterAllScenes(h.engine());
    auto levels = scenes::LevelScenes();
    for (size_t i = 0; i < levels.size(); ++i)
      if (levels[i].name == name) number = static_cast<int>(i) + 1, entry = levels[i];
    Preferences::isPause = false;
    Preferences::iskeyboardInput = true;
    Preferences::SetCurrentLevelNumber(number);
    h.Load(name);
    h.Frame();
    h->system<eng::InputSystem>().SetFeedObserver([this](const eng::RawInput& in) {
      using K = eng::RawInput::Kind;
      if (in.kind == K::Mouse || in.kind == K::Wheel) ++mouseInputs;
      if (in.kind == K::TouchDown || in.kind == K::TouchMove || in.kind == K::TouchUp) ++touchInputs;
    });
  }

  bool endShown() {
    for (const char* name : {scenes::Autopilot::kEndScreen, scenes::Autopilot::kOwnCompletePanel})
      if (auto* o = h.Find(name); o && o->activeInHierarchy()) return true;
    return false;
  }

  // Plays the script with touches; false with the reason when it did not run to its end.
  ::testing::AssertionResult Play(scenes::ScriptRunner& runner) {
    for (int frame = 0; frame < 60 * 30 && !runner.done(); ++frame) {
      runner.BeforeFrame();
      h.Frame();
    }
    if (!runner.done()) return ::testing::AssertionFailure() << "the script did not finish in 30 s";
    if (!runner.error().empty()) return ::testing::AssertionFailure() << runner.error();
    return ::testing::AssertionSuccess();
  }
};

class LevelTouch : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelTouch, WonWithFingersAlone) {
  TouchLevel level(GetParam());
  ASSERT_GT(level.number, 0);
  ASSERT_EQ(Preferences::CoinsAvailable(), 50);
  scenes::ScriptRunner runner(level.h.engine(), level.entry.solve, scenes::PointerKind::Touch);
  ASSERT_TRUE(level.Play(runner));
  ASSERT_TRUE(level.h.RunUntil([&] { return level.endShown(); }, 6)) << "no end screen after the touch-played script";
  bool ownPanel = level.h.Find(scenes::Autopilot::kOwnCompletePanel) &&
                  level.h.Find(scenes::Autopilot::kOwnCompletePanel)->activeInHierarchy();
  level.h.Advance(3);
  EXPECT_EQ(Preferences::CoinsAvailable(), ownPanel ? 50 : 55) << "credited once";
  EXPECT_EQ(level.mouseInputs, 0) << "a phone has no mouse and no wheel";
  EXPECT_GT(level.touchInputs, 0);
}

TEST_P(LevelTouch, EveryPressedTargetIsAFingerWide) {
  TouchLevel level(GetParam());
  ASSERT_GT(level.number, 0);
  auto& engine = level.h.engine();
  std::ostringstream small;
  // Each target at its first press: the script types twenty keys a second, so a key pressed
  // again can still be springing back from its last press, which a player never sees.
  std::set<const eng::Object*> measured;
  scenes::ScriptRunner runner(engine, level.entry.solve, scenes::PointerKind::Touch);
  runner.onPress = [&](const eng::Object& pressed, eng::Vec2 at) {
    auto span = testing_support::MeasureTouchArea(engine, at);
    if (!span.taker) {
      small << "\n  " << pressed.name() << ": nothing takes the press at its press point";
      return;
    }
    if (!measured.insert(span.taker).second) return;
    const float needWidth = IsLetterKey(span.taker->name()) ? kLetterKeyCss : kFingerCss;
    if (span.widthCss < needWidth || span.heightCss < kFingerCss)
      small << "\n  " << pressed.name() << " (taken by " << span.taker->name() << "), level " << level.number << " "
            << GetParam() << ": " << static_cast<int>(span.widthCss) << " x " << static_cast<int>(span.heightCss)
            << " CSS px";
  };
  ASSERT_TRUE(level.Play(runner));
  EXPECT_FALSE(measured.empty());
  EXPECT_TRUE(small.str().empty()) << "smaller than " << kFingerCss << " CSS px on a " << kPhoneWidthCss << " x "
                                   << kPhoneHeightCss << " phone:" << small.str();
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelTouch, ::testing::ValuesIn(LevelNames()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
