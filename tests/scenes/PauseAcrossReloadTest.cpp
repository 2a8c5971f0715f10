// A panel opened while a wrong answer's reload is pending must not leave the next scene
// paused: its panels all start closed, and a pause flag left set would ignore every drag.
#include <gtest/gtest.h>

#include "game/framework/Preferences.h"
#include "scenes/TestGame.h"

using testing_support::Harness;
using namespace test_game;

namespace {

TEST(PauseAcrossReload, ASettingsPanelOpenAtTheReloadDoesNotPauseTheNewScene) {
  ResetFlags();
  Harness h;
  RegisterGame(h, 1);
  h.Load("TestLevel1");
  h.Frame();
  Common(h)->CallWrong(0);
  Common(h)->CallRestart(1.0f);
  h.Tap("SettingsBtn");  // during the cross, before the reload
  ASSERT_TRUE(Preferences::isPause);
  h.Advance(2.0f);
  ASSERT_FALSE(h.Get("SettingPanel").activeInHierarchy()) << "the scene was reloaded";
  EXPECT_FALSE(Preferences::isPause) << "no panel is open in the reloaded scene";
}

}  // namespace
