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
  Common(h)->CallWrong(0);
  Common(h)->CallRestart(1.0f);
  h.Tap(GetParam().button);  // during the cross, before the reload
  ASSERT_TRUE(h.Get(GetParam().panel).activeInHierarchy());
  ASSERT_TRUE(Preferences::isPause);
  h.Advance(2.0f);
  ASSERT_FALSE(h.Get(GetParam().panel).activeInHierarchy()) << "the scene was reloaded";
  EXPECT_FALSE(Preferences::isPause) << "no panel is open in the reloaded scene";
}

INSTANTIATE_TEST_SUITE_P(Panels, PauseAcrossReload,
                         ::testing::Values(PanelCase{"SettingsBtn", "SettingPanel"}, PanelCase{"ShopBtn", "ShopPanel"},
                                           PanelCase{"HintBtn", "HintPanel"}),
                         [](const auto& param) { return std::string(param.param.panel); });

}  // namespace
