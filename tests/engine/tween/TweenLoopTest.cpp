/*
 * Checks what a repeated tween does at each loop boundary: where the next loop starts, how many
 * loops count as done, and when the completion runs. The tests step a scene in fixed small frames
 * and often run the creation frame on its own first, so that later times equal the tween's own
 * progress. Linear moves from 0 to 1 keep the expected positions easy to work out.
 */
#include <string>

#include "TweenScene.h"

using namespace eng;
using tween_test::TweenScene;

namespace {

struct LoopCase {
  const char* name;
  LoopType type;
  int loops;
  float xAfter1_5;  // a linear 0 -> 1 move of 1 s per play, 1.5 s in
  float xAtEnd;
};

class Loops : public TweenScene, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, PlaysEachLoopAndCompletesOnceAfterTheLast) {
  const LoopCase& c = GetParam();
  int done = 0;
  Tween tw = Tweens::LocalMoveX(t(), 1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++done; });
  h.Frame(kStep);
  Run(1.5f);
  EXPECT_NEAR(x(), c.xAfter1_5, 1e-3);
  EXPECT_EQ(tw.CompletedLoops(), 1);
  EXPECT_EQ(done, 0);
  // Plays the time left: 3 loops leave 1.5 s.
  Run(static_cast<float>(c.loops) - 1.5f);
  EXPECT_NEAR(x(), c.xAtEnd, 1e-5);
  EXPECT_EQ(done, 1);
  // An extra second shows that the tween neither moves again nor repeats its callback.
  Run(1);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(x(), c.xAtEnd, 1e-5);
}

// At 1.5 s Restart and Yoyo both stand at 0.5, one going out and the other coming back, so the end
// value has to tell them apart. Incremental has one full loop behind it: 1 + 0.5 = 1.5.
INSTANTIATE_TEST_SUITE_P(Types, Loops,
                         ::testing::Values(LoopCase{"Restart2", LoopType::Restart, 2, 0.5f, 1},
                                           LoopCase{"Yoyo2", LoopType::Yoyo, 2, 0.5f, 0},
                                           LoopCase{"Yoyo3", LoopType::Yoyo, 3, 0.5f, 1},
                                           LoopCase{"Incremental3", LoopType::Incremental, 3, 1.5f, 3}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TweenScene, YoyoPlaysTheEaseBackwardsOnTheWayBack) {
  Tweens::LocalMoveX(t(), 1, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
  h.Frame(kStep);
  Run(0.25f);
  // InQuad at a quarter is 0.25^2 = 0.0625.
  EXPECT_NEAR(x(), 0.0625f, 1e-4);
  Run(1.0f);  // 0.25 s into the way back: mirror of 0.75 s out
  // 0.75^2 = 0.5625. Easing the way back afresh from 1 would give 1 - 0.0625 = 0.9375.
  EXPECT_NEAR(x(), 0.5625f, 1e-4);
}

TEST_F(TweenScene, EndlessLoopsNeverCompleteAndCompleteStopsThemWithoutACallback) {
  int done = 0;
  Tween tw = Tweens::LocalMoveX(t(), 1, 0.1f).SetLoops(-1, LoopType::Restart).OnComplete([&] { ++done; });
  Run(5);
  EXPECT_EQ(done, 0);
  // 5 s hold 50 loops of 0.1 s, but the creation frame makes no progress, so the last one is not
  // finished.
  EXPECT_GE(tw.CompletedLoops(), 49);
  // Endless loops have no last end to jump to, so the tween just stops and the callback stays
  // unused.
  tw.Complete();
  EXPECT_FALSE(tw.IsActive());
  EXPECT_EQ(done, 0);
}

TEST_F(TweenScene, CompleteJumpsToTheEndOfTheLastLoop) {
  struct Case {
    LoopType type;
    int loops;
    float end;
  } cases[] = {{LoopType::Restart, 3, 1}, {LoopType::Yoyo, 2, 0}, {LoopType::Incremental, 3, 3}};
  for (const auto& c : cases) {
    t().SetLocalPosition({});
    int done = 0;
    Tween tw = Tweens::LocalMoveX(t(), 1, 1).SetLoops(c.loops, c.type).OnComplete([&] { ++done; });
    Run(0.3f);
    // Only 0.3 s in, the first loop is still playing, so the jump has to work out where the last
    // loop would end: 0 for two Yoyo loops, 3 for three Incremental ones.
    tw.Complete();
    EXPECT_NEAR(x(), c.end, 1e-5) << static_cast<int>(c.type);
    EXPECT_EQ(done, 1);
    Run(0.1f);
    EXPECT_EQ(done, 1);
  }
}

TEST_F(TweenScene, RestartLoopsReplayFromTheSameStart) {
  // The coin counter's pop: scale to 1.1x, twice from the same start, ends 10 % larger.
  Tweens::Scale(t(), t().localScale() * 1.1f, 0.1f).SetLoops(2, LoopType::Restart);
  Run(0.15f);
  // The second loop has gone back to the start, so the scale is again below its end.
  EXPECT_LT(t().localScale().x, 1.1f);
  Run(0.1f);
  // A second loop starting from the end of the first would reach 1.1 * 1.1 = 1.21.
  EXPECT_NEAR(t().localScale().x, 1.1f, 1e-5);
}

}  // namespace
