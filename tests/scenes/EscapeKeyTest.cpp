// Escape on a level, pressed as the keyboard feeds it: it closes the open panel as its close
// button would, opens the settings with nothing open, and does nothing on the end screen or
// before the first level (the age gate keeps its own buttons).
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "game/ads/AgeCheckPanel.h"
#include "game/framework/Preferences.h"
#include "game/framework/UIManager.h"
#include "scenes/TestGame.h"

using testing_support::Harness;
using namespace test_game;

namespace {

void Escape(Harness& h) {
  h->system<eng::InputSystem>().KeyDown(eng::RawInput::kEscape);
  h.Frame();
}

struct EscapeCase {
  const char* name;
  const char* opened;  // the button tapped first, or nothing
  const char* shownAfter;  // the panel open after Escape, or nothing
};

class EscapeOnALevel : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeOnALevel, ClosesWhatIsOpenOrOpensTheSettings) {
  ResetFlags();
  Harness h;
  RegisterGame(h, 1);
  h.Load("TestLevel1");
  h.Frame();
  const auto& c = GetParam();
  if (*c.opened) h.Tap(c.opened);
  Escape(h);
  for (const char* panel : {"SettingPanel", "ShopPanel", "HintPanel"})
    EXPECT_EQ(h.Get(panel).activeSelf(), std::string(panel) == c.shownAfter) << panel;
  EXPECT_EQ(Preferences::isPause, *c.shownAfter != 0) << "the pause follows the panels";
}

INSTANTIATE_TEST_SUITE_P(Panels, EscapeOnALevel,
                         ::testing::Values(EscapeCase{"NothingOpen", "", "SettingPanel"},
                                           EscapeCase{"Settings", "SettingsBtn", ""},
                                           EscapeCase{"Shop", "ShopBtn", ""},
                                           EscapeCase{"Hint", "HintBtn", ""}),
                         [](const ::testing::TestParamInfo<EscapeCase>& p) { return std::string(p.param.name); });

TEST(EscapeKey, TwiceOpensAndClosesTheSettingsWhileTheyEnter) {
  ResetFlags();
  Harness h;
  RegisterGame(h, 1);
  h.Load("TestLevel1");
  h.Frame();
  Escape(h);
  ASSERT_TRUE(h.Get("SettingPanel").activeSelf());
  Escape(h);  // the close button has not popped in yet: Escape closes all the same
  EXPECT_FALSE(h.Get("SettingPanel").activeSelf());
  EXPECT_FALSE(Preferences::isPause);
}

TEST(EscapeKey, DoesNothingOnTheEndScreen) {
  ResetFlags();
  Harness h;
  RegisterGame(h, 1);
  h.Load("TestLevel1");
  h.Frame();
  UIManager::Instance->LevelComplete();
  h.Advance(1);
  Escape(h);
  EXPECT_FALSE(h.Get("SettingPanel").activeSelf());
  EXPECT_FALSE(Preferences::isPause);
}

TEST(EscapeKey, DoesNotAnswerTheAgeGate) {
  ResetFlags();
  Harness h;
  RegisterGame(h, 1, Base::Common, true);
  h.Load("Splash");
  h.Advance(1);
  const std::string scene = h->activeSceneName();
  Escape(h);
  h.Advance(1);
  EXPECT_EQ(h->activeSceneName(), scene) << "still waiting for an answer";
  EXPECT_EQ(h->settings().GetInt(AgeCheckPanel::kAcceptedKey, 0), 0);
  EXPECT_FALSE(h->platform().quitRequested);
}

}  // namespace
