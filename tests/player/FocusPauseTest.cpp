/*
 * Checks that FocusPause holds an eng::Time's timeScale at zero while the window is unfocused or
 * minimised, and puts the earlier scale back once neither holds.
 */
#include <gtest/gtest.h>

#include "player/FocusPause.h"

namespace {

TEST(FocusPause, PausesWhileUnfocusedOrMinimisedAndRestoresTheScale) {
  eng::Time t;
  t.timeScale = 0.5f;
  player::FocusPause p;
  p.SetFocused(false, t);
  EXPECT_EQ(t.timeScale, 0);
  p.SetMinimized(true, t);
  p.SetFocused(true, t);
  EXPECT_EQ(t.timeScale, 0) << "still minimised";
  p.SetMinimized(false, t);
  EXPECT_EQ(t.timeScale, 0.5f);
  EXPECT_FALSE(p.paused());
}

TEST(FocusPause, NeverOverridesAPauseTheGameSet) {
  eng::Time t;
  t.timeScale = 0;  // the game's own pause
  player::FocusPause p;
  p.SetFocused(false, t);
  p.SetFocused(true, t);
  EXPECT_EQ(t.timeScale, 0);
}

TEST(FocusPause, KeepsAScaleTheGameSetWhileUnfocused) {
  eng::Time t;
  player::FocusPause p;
  p.SetFocused(false, t);
  // A scale that is no longer zero on refocus was set during the pause, so it wins over the
  // remembered one.
  t.timeScale = 2;  // the game changed it meanwhile
  p.SetFocused(true, t);
  EXPECT_EQ(t.timeScale, 2);
}

}  // namespace
