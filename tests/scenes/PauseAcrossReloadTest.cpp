// A panel opened while a wrong answer's reload is pending must not leave the next scene
// paused: its panels all start closed, and a pause flag left set would ignore every drag.
#include <gtest/gtest.h>

#include "game/framework/Preferences.h"
#include "scenes/TestGame.h"

using testing_support::Harness;
using namespace test_game;

namespace {

struct PanelCase {
  const char* button;
  const char* panel;
};

class PauseAcrossReload : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PauseAcrossReload, APanelOpenAtTheReloadDoesNotPauseTheNewScene) {
  ResetFlags();
  Harness h;
  RegisterGame(h, 1);
  h.Load("TestLevel1");
  h.Frame();
  h.Tap(GetParam().button);
  ASSERT_TRUE(h.Get(GetParam().panel).activeInHierarchy());
  ASSERT_TRUE(Preferences::isPause);
  // The level reloads with the panel open. (A hint cannot be opened once a reload is on its
  // way, and a panel holds the level's own time still, so the reload is asked for here.)
  Common(h)->RestartAfterWrong();
  h.Advance(0.5f);
  ASSERT_FALSE(h.Get(GetParam().panel).activeInHierarchy()) << "the scene was reloaded";
  EXPECT_FALSE(Preferences::isPause) << "no panel is open in the reloaded scene";
}

INSTANTIATE_TEST_SUITE_P(Panels, PauseAcrossReload,
                         ::testing::Values(PanelCase{"SettingsBtn", "SettingPanel"}, PanelCase{"ShopBtn", "ShopPanel"},
                                           PanelCase{"HintBtn", "HintPanel"}),
                         [](const auto& param) { return std::string(param.param.panel); });

}  // namespace
