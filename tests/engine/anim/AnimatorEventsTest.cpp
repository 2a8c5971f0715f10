// Animation events: each fires once per pass over its time, in time order, on the first
// step of a state for events at 0, also when one big step jumps over several passes.
#include <gtest/gtest.h>

#include "AnimatorFixture.h"

using namespace anim_test;

namespace {

struct EventCase {
  const char* name;
  bool loop;
  std::vector<float> steps;  // the first step enters the state at time 0
  std::vector<std::string> expected;
};

void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

eng::AnimatorController EventController(bool loop) {
  eng::AnimatorController c;
  c.AddState("S", eng::AnimationClip("s", 1, loop)
                      .AddEvent(1, "End")
                      .AddEvent(0.5f, "Mid")
                      .AddEvent(0.5f, "SceneEvent", 2)
                      .AddEvent(0, "Start"));
  return c;
}

class AnimatorEvents : public ::testing::TestWithParam<EventCase> {};

TEST_P(AnimatorEvents, FireOncePerPass) {
  const EventCase& c = GetParam();
  AnimatorRig r(EventController(c.loop));
  for (float s : c.steps) r.animator().Step(s);
  EXPECT_EQ(r.calls(), c.expected);
}

const std::vector<std::string> kOnePass{"Start", "Mid", "SceneEvent:2", "End"};

INSTANTIATE_TEST_SUITE_P(
    Timing, AnimatorEvents,
    ::testing::Values(
        EventCase{"EntryFiresOnlyTimeZero", false, {0}, {"Start"}},
        EventCase{"JustBeforeMid", false, {0, 0.49f}, {"Start"}},
        EventCase{"MidInOrderAdded", false, {0, 0.5f}, {"Start", "Mid", "SceneEvent:2"}},
        EventCase{"QuarterSteps", false, {0, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, kOnePass},
        EventCase{"SixtiethsReachTheEnd", false, std::vector<float>(61, 1.0f / 60), kOnePass},
        EventCase{"BigJumpOnce", false, {0, 5, 5}, kOnePass},
        EventCase{"LoopBigJump",
                  true,
                  {0, 2.6f},
                  {"Start", "Mid", "SceneEvent:2", "End", "Start", "Mid", "SceneEvent:2", "End", "Start", "Mid",
                   "SceneEvent:2"}},
        EventCase{"LoopLandsOnEnd", true, {0, 1, 0.25f}, {"Start", "Mid", "SceneEvent:2", "End", "Start"}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace

// Through the frame loop: the animator steps in the Late phase on game time, so a 1 s
// clip's end event comes on the 60th frame after its first.
TEST(AnimatorFrames, EventsOnTheFrameTheyFallIn) {
  AnimatorRig r(EventController(false));
  r.h.Frame();
  EXPECT_EQ(r.calls(), (std::vector<std::string>{"Start"}));
  r.h.Frames(59);
  EXPECT_EQ(r.calls().size(), 3u);
  r.h.Frame();
  EXPECT_EQ(r.calls(), kOnePass);
  EXPECT_TRUE(r.animator().endReached());
  r.h.Frames(120);
  EXPECT_EQ(r.calls().size(), kOnePass.size());
}

TEST(AnimatorFrames, SpeedAndTimeScale) {
  AnimatorRig r(MoveController());
  r.animator().SetSpeed(0.5f);
  r.h.Frame();
  r.h->time().timeScale = 2;
  r.h.Advance(0.5f);  // 1 game second at half speed
  EXPECT_NEAR(r.hand().transform().localPosition().x, 5, 1e-3);
  EXPECT_NEAR(r.animator().normalizedTime(), 0.5f, 1e-4);
}

// An event that disables the animator (as a "DisableAnimator" event does) stops the clip
// where it is: the later events of the same step do not fire.
TEST(AnimatorFrames, DisablingEventEndsTheStep) {
  AnimatorRig r(EventController(false));
  auto& rec = *r.rig().GetComponent<EventRecorder>();
  rec.Expose("Mid", [&] {
    rec.calls.push_back("Mid");
    r.animator().SetEnabled(false);
  });
  r.animator().Step(0);
  r.animator().Step(2);
  EXPECT_EQ(r.calls(), (std::vector<std::string>{"Start", "Mid"}));
}

TEST(AnimatorFrames, EventWithoutReceiverIsLogged) {
  AnimatorRig r(EventController(false), true, {"Start"});
  r.animator().Step(0);
  r.animator().Step(0.5f);
  EXPECT_TRUE(r.h.log().Contains("\"Mid\""));
}
