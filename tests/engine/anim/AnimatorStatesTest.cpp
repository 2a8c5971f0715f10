// States: Play, cross-fades, bool transitions, the enabled flag and Rebind.
#include <gtest/gtest.h>

#include "AnimatorFixture.h"

using namespace anim_test;
using eng::Vec3;

namespace {

// "Left" holds the hand at x 0 turned to 350 degrees; "Right" at x 10 turned to 10
// degrees and tinted red; "Spin" loops the arm around.
eng::AnimatorController TwoPoses() {
  eng::AnimatorController c;
  c.AddState("Left", eng::AnimationClip("left", 1, true)
                         .PositionKeys("Arm/Hand", {{0, {0, 0, 0}}})
                         .RotationZKeys("Arm/Hand", {{0, 350}}));
  c.AddState("Right", eng::AnimationClip("right", 1, true)
                          .PositionKeys("Arm/Hand", {{0, {10, 0, 0}}})
                          .RotationZKeys("Arm/Hand", {{0, 10}})
                          .ColorKeys("Arm/Hand", {{0, eng::Color(1, 0, 0, 1)}}));
  return c;
}

float HandX(AnimatorRig& r) { return r.hand().transform().localPosition().x; }
float HandZ(AnimatorRig& r) { return r.hand().transform().localEulerAngles().z; }

}  // namespace

TEST(AnimatorCrossFade, BlendsFromSourceToTargetOverTheTime) {
  AnimatorRig r(TwoPoses());
  auto& a = r.animator();
  a.Step(0);
  ASSERT_TRUE(a.IsInState("Left"));
  ASSERT_TRUE(a.CrossFade("Right", 1));
  EXPECT_TRUE(a.IsInState("Right"));
  a.Step(0);  // the fade's first step still shows the source pose
  EXPECT_NEAR(HandX(r), 0, 1e-4);
  EXPECT_NEAR(eng::DeltaAngle(HandZ(r), 350), 0, 1e-3);
  EXPECT_TRUE(a.IsInTransition());
  a.Step(0.5f);
  EXPECT_NEAR(HandX(r), 5, 1e-4);
  EXPECT_NEAR(eng::DeltaAngle(HandZ(r), 0), 0, 1e-3);  // the short way through 0, not back via 180
  // The colour only the target drives blends from the colour when the fade began.
  EXPECT_NEAR(r.handRenderer().color.g, 0.5f, 1e-4);
  a.Step(0.5f);
  EXPECT_NEAR(HandX(r), 10, 1e-4);
  EXPECT_NEAR(HandZ(r), 10, 1e-3);
  EXPECT_FALSE(a.IsInTransition());
  EXPECT_EQ(r.handRenderer().color, eng::Color(1, 0, 0, 1));
}

TEST(AnimatorCrossFade, ZeroTimeOrNothingPlayingStartsAtOnce) {
  AnimatorRig r(TwoPoses());
  auto& a = r.animator();
  a.CrossFade("Right", 0.5f);  // nothing has played yet
  a.Step(0);
  EXPECT_NEAR(HandX(r), 10, 1e-4);
  a.CrossFade("Left", 0);
  a.Step(0);
  EXPECT_NEAR(HandX(r), 0, 1e-4);
  EXPECT_FALSE(a.IsInTransition());
}

// A fade interrupted by another blends on from the pose on screen, with no jump.
TEST(AnimatorCrossFade, InterruptedFadeContinuesFromThePoseShown) {
  AnimatorRig r(TwoPoses());
  auto& a = r.animator();
  a.Step(0);
  a.CrossFade("Right", 1);
  a.Step(0);
  a.Step(0.5f);
  ASSERT_NEAR(HandX(r), 5, 1e-4);
  a.CrossFade("Left", 1);
  a.Step(0);
  EXPECT_NEAR(HandX(r), 5, 1e-4);
  a.Step(0.5f);
  EXPECT_NEAR(HandX(r), 2.5f, 1e-4);
  a.Step(0.5f);
  EXPECT_NEAR(HandX(r), 0, 1e-4);
}

TEST(AnimatorStates, UnknownStateIsRefusedAndLogged) {
  AnimatorRig r(TwoPoses());
  r.animator().Step(0);
  EXPECT_FALSE(r.animator().Play("Nope"));
  EXPECT_FALSE(r.animator().CrossFade("Nope", 0.1f));
  EXPECT_TRUE(r.animator().IsInState("Left"));
  EXPECT_TRUE(r.h.log().Contains("\"Nope\""));
}

TEST(AnimatorStates, EndReachedOnlyForNonLoopingStates) {
  eng::AnimatorController c = MoveController();
  c.AddState("Loop", eng::AnimationClip("loop", 1, true).PositionKeys("Arm/Hand", {{0, {0, 0, 0}}, {1, {10, 0, 0}}}));
  AnimatorRig r(c);
  auto& a = r.animator();
  a.Step(0);
  a.Step(0.75f);
  EXPECT_FALSE(a.endReached());
  EXPECT_NEAR(a.normalizedTime(), 0.75f, 1e-5);
  a.Step(0.5f);
  EXPECT_TRUE(a.endReached());
  EXPECT_EQ(a.normalizedTime(), 1);
  a.Play("Loop");
  a.Step(0);
  a.Step(2.25f);
  EXPECT_FALSE(a.endReached());
  EXPECT_NEAR(a.normalizedTime(), 2.25f, 1e-4);
  EXPECT_NEAR(HandX(r), 2.5f, 1e-3);
}

// A finished state has shown its last pose and leaves the target to others (a tween, a drag).
TEST(AnimatorStates, FinishedStateStopsWriting) {
  AnimatorRig r(MoveController());
  r.h.Advance(1.5f);
  ASSERT_NEAR(HandX(r), 10, 1e-4);
  r.hand().transform().SetLocalPosition({3, 3, 0});
  r.h.Frames(5);
  EXPECT_EQ(r.hand().transform().localPosition(), Vec3(3, 3, 0));
}

// --- bool parameters ---

namespace {

// The mascot: "Idle" until "isHappy", then "Cheer"; "Cheer" back to "Idle" when it clears.
// "Jump" plays once and returns to "Idle" at its end.
eng::AnimatorController Mascot() {
  eng::AnimatorController c;
  c.AddState("Idle", eng::AnimationClip("idle", 1, true).ScaleKeys("", {{0, {1, 1, 1}}}));
  c.AddState("Cheer", eng::AnimationClip("cheer", 1, true).ScaleKeys("", {{0, {2, 2, 2}}}));
  c.AddState("Jump", eng::AnimationClip("jump", 0.5f).ScaleKeys("", {{0, {3, 3, 3}}}));
  c.AddBool("isHappy");
  c.AddTransition({"", "Cheer", {{"isHappy", true}}, std::nullopt, 0.25f});
  c.AddTransition({"Cheer", "Idle", {{"isHappy", false}}, std::nullopt, 0});
  c.AddTransition({"Jump", "Idle", {}, 1.0f, 0});
  c.SetDefaultState("Idle");
  return c;
}

}  // namespace

TEST(AnimatorBools, TransitionsFollowTheParameter) {
  AnimatorRig r(Mascot());
  auto& a = r.animator();
  r.h.Frames(3);
  EXPECT_TRUE(a.IsInState("Idle"));
  EXPECT_FALSE(a.GetBool("isHappy"));

  a.SetBool("isHappy", true);
  r.h.Frame();
  EXPECT_TRUE(a.IsInState("Cheer"));
  EXPECT_TRUE(a.IsInTransition());
  r.h.Advance(0.5f);
  EXPECT_FALSE(a.IsInTransition());
  EXPECT_EQ(r.rig().transform().localScale(), Vec3(2, 2, 2));
  r.h.Advance(2);
  EXPECT_TRUE(a.IsInState("Cheer")) << "an any-state transition never re-enters the state playing";

  a.SetBool("isHappy", false);
  r.h.Frames(2);
  EXPECT_TRUE(a.IsInState("Idle"));
  EXPECT_EQ(r.rig().transform().localScale(), Vec3(1, 1, 1));
}

TEST(AnimatorBools, ExitTimeTransitionWaitsForTheEnd) {
  AnimatorRig r(Mascot());
  auto& a = r.animator();
  r.h.Frame();
  a.Play("Jump");
  r.h.Advance(0.4f);
  EXPECT_TRUE(a.IsInState("Jump"));
  r.h.Advance(0.2f);
  EXPECT_TRUE(a.IsInState("Idle"));
}

TEST(AnimatorBools, UnknownBoolIsLoggedAndReadsFalse) {
  AnimatorRig r(Mascot());
  r.animator().SetBool("isSad", true);
  EXPECT_FALSE(r.animator().GetBool("isSad"));
  EXPECT_TRUE(r.h.log().Contains("\"isSad\""));
}

// --- enabled flag ---

TEST(AnimatorEnabled, DisabledAnimatorHoldsItsPose) {
  AnimatorRig r(MoveController(true));
  r.h.Frame();
  r.h.Advance(0.5f);
  float held = HandX(r);
  ASSERT_GT(held, 4);
  r.animator().SetEnabled(false);
  r.h.Advance(0.5f);
  EXPECT_EQ(HandX(r), held);
  // Enabled again, it starts over from the default state's beginning.
  r.animator().SetEnabled(true);
  r.h.Frame();
  EXPECT_NEAR(HandX(r), 0, 1e-4);
}

TEST(AnimatorEnabled, KeepStateOnDisableResumes) {
  AnimatorRig r(MoveController(true));
  r.animator().keepStateOnDisable = true;
  r.h.Frame();
  r.h.Advance(0.5f);
  float held = HandX(r);
  r.animator().SetEnabled(false);
  r.h.Advance(0.25f);
  r.animator().SetEnabled(true);
  r.h.Frame();
  EXPECT_NEAR(HandX(r), held + 10.0f / 60, 1e-3);
}

// A page-turn: built disabled, it leaves the scene's pose alone until enabled, then plays
// from the start of the default state and reports its end.
TEST(AnimatorEnabled, EnablingANeverPlayedAnimatorPlaysFromTheStart) {
  eng::AnimatorController c = MoveController();
  eng::AnimationClip turn("turn", 1);
  turn.PositionKeys("Arm/Hand", {{0, {-5, 0, 0}}, {1, {5, 0, 0}}}).AddEvent(1, "End");
  c.AddState("Turn", turn).SetDefaultState("Turn");
  AnimatorRig r(c, /*enabled=*/false);
  r.h.Advance(1);
  EXPECT_EQ(r.hand().transform().localPosition(), Vec3(0, 1, 0));
  EXPECT_EQ(r.animator().currentStateName(), "");

  r.animator().SetEnabled(true);
  r.h.Frame();
  EXPECT_TRUE(r.animator().IsInState("Turn"));
  EXPECT_NEAR(HandX(r), -5, 1e-4);
  r.h.Advance(1);
  EXPECT_NEAR(HandX(r), 5, 1e-4);
  EXPECT_EQ(r.calls(), (std::vector<std::string>{"End"}));
}

// Play on a disabled animator chooses where it starts once enabled.
TEST(AnimatorEnabled, PlayWhileDisabledStartsThereWhenEnabled) {
  AnimatorRig r(TwoPoses(), /*enabled=*/false);
  r.animator().Play("Right");
  r.h.Frames(2);
  EXPECT_EQ(r.hand().transform().localPosition(), Vec3(0, 1, 0));
  r.animator().SetEnabled(true);
  r.h.Frame();
  EXPECT_NEAR(HandX(r), 10, 1e-4);
}

// --- Rebind ---

TEST(AnimatorRebind, RestoresTheCreationPoseAndTheDefaultState) {
  eng::AnimatorController c;
  c.AddState("Snip", eng::AnimationClip("snip", 1)
                         .PositionKeys("Arm", {{0, {0, 0, 0}}, {1, {4, 4, 0}}})
                         .ScaleKeys("Arm/Hand", {{0, {1, 1, 1}}, {1, {0, 0, 0}}})
                         .AlphaKeys("Arm/Hand", {{0, 1}, {1, 0.2f}})
                         .ActiveKeys("Arm/Hand", {{0, true}, {0.5f, false}}));
  c.AddState("Other", eng::AnimationClip("other", 1).RotationZKeys("", {{0, 90}}));
  c.AddBool("flag", true);
  AnimatorRig r(c);
  auto& a = r.animator();
  r.h.Advance(0.75f);
  a.SetBool("flag", false);
  a.Play("Other");
  r.h.Frame();
  ASSERT_FALSE(r.hand().activeSelf());

  a.Rebind();
  a.SetEnabled(false);
  EXPECT_EQ(r.h.Get("Rig/Arm").transform().localPosition(), Vec3(1, 2, 0));
  EXPECT_EQ(r.hand().transform().localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(r.handRenderer().color.a, 1);
  EXPECT_TRUE(r.hand().activeSelf());
  EXPECT_NEAR(r.rig().transform().localEulerAngles().z, 0, 1e-4);
  EXPECT_TRUE(a.GetBool("flag"));
  EXPECT_EQ(a.currentStateName(), "");

  // Ready for the next snip: enabling plays the default state from its start.
  r.h.Frames(3);
  EXPECT_EQ(r.h.Get("Rig/Arm").transform().localPosition(), Vec3(1, 2, 0));
  a.SetEnabled(true);
  r.h.Frame();
  EXPECT_TRUE(a.IsInState("Snip"));
  EXPECT_EQ(r.h.Get("Rig/Arm").transform().localPosition(), Vec3(0, 0, 0));
}
