// Frame time, time scale, the clamp on long frames, fixed steps, and the seeded generator.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "support/Harness.h"
#include "Recorder.h"

namespace {

using testing_support::Harness;
using testing_support::Recorder;

// One frame of the given length and time scale, with the number of fixed steps it should cause. A
// step covers 0.02 s of game time: 0.1 s at scale 2 is 0.2 s, so 10 steps.
struct FixedCase {
  float frame;
  float timeScale;
  int steps;
};

class FixedSteps : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedSteps, OneFrameRunsTheExpectedNumberOfSteps) {
  Harness h;
  Recorder* r = nullptr;
  h.Register("S", [&](eng::Engine& e) {
    r = &e.CreateObject("R").AddComponent<Recorder>(std::make_shared<testing_support::StepLog>(), "r");
  });
  h.Load("S");
  h.Frame(0);  // starts the recorder
  h->time().timeScale = GetParam().timeScale;
  h.Frame(GetParam().frame);
  EXPECT_EQ(r->fixedUpdates, GetParam().steps);
}

// 0.01 s is less than a step and gives none, and scale 0 gives none however long the frame. The 5
// s frame counts as 0.333 s, which holds 16 whole steps with a remainder.
INSTANTIATE_TEST_SUITE_P(Time, FixedSteps,
                         ::testing::Values(FixedCase{0.01f, 1, 0}, FixedCase{0.02f, 1, 1}, FixedCase{0.1f, 1, 5},
                                           FixedCase{0.1f, 0, 0}, FixedCase{0.1f, 2, 10},
                                           FixedCase{5.0f, 1, 16}));  // clamped to 1/3 s

TEST(Time, ScaleClampAndCounters) {
  Harness h;
  h->time().timeScale = 0.5f;
  h.Advance(1.0f);
  // One real second at scale 0.5 is half a game second, spread over 60 frames.
  EXPECT_NEAR(h->time().time, 0.5, 1e-4);
  EXPECT_NEAR(h->time().realtime, 1.0, 1e-4);
  EXPECT_EQ(h->time().frameCount, 60u);

  h->time().timeScale = 1;
  h.Frame(5.0f);  // a stall: game time moves by the clamp, real time by all of it
  EXPECT_NEAR(h->time().deltaTime, 1.0f / 3.0f, 1e-6);
  EXPECT_FLOAT_EQ(h->time().unscaledDeltaTime, 5.0f);
  EXPECT_NEAR(h->time().time, 0.5 + 1.0 / 3.0, 1e-4);
  EXPECT_NEAR(h->time().realtime, 6.0, 1e-4);
  EXPECT_EQ(h->time().frameCount, 61u);
}

TEST(Time, FixedStepsKeepPaceWithGameTime) {
  Harness h;
  Recorder* r = nullptr;
  h.Register("S", [&](eng::Engine& e) {
    r = &e.CreateObject("R").AddComponent<Recorder>(std::make_shared<testing_support::StepLog>(), "r");
  });
  h.Load("S");
  h.Frame(0);
  h.Advance(1.0f);
  // Each frame is 1/60 s, shorter than a 0.02 s step, so steps happen only because the unused time
  // carries over from frame to frame. Without that the count would be 0 instead of 50.
  EXPECT_EQ(r->fixedUpdates, 50);
}

TEST(Random, IntRangeExcludesTheUpperBound) {
  eng::Random rnd(3);
  for (auto [lo, hi] : {std::pair{0, 3}, {-2, 2}, {5, 6}}) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      int v = rnd.Range(lo, hi);
      ASSERT_GE(v, lo);
      ASSERT_LT(v, hi);
      seen.insert(v);
    }
    // Checks that each value in the range turns up: {-2, 2} must give the four values -2 to 1, and
    // {5, 6} only 5.
    EXPECT_EQ(seen.size(), static_cast<size_t>(hi - lo));
  }
  // Equal bounds leave no value below the upper one; the call then returns the bound itself.
  EXPECT_EQ(rnd.Range(4, 4), 4);
}

TEST(Random, FloatRangeIncludesBothEnds) {
  // With seed 686 the 7223rd draw is the largest the generator can give and the 195183rd
  // the smallest (std::mt19937_64 is fully specified, so this holds everywhere).
  for (auto [lo, hi] : {std::pair{-0.7f, 0.9f}, {-5.0f, -1.9f}, {0.0f, 1.0f}, {-2.2f, 3.1f}}) {
    eng::Random top(686);
    // Skipping 7222 draws makes the 7223rd the next one. The comparison is exact, so rounding may
    // neither fall short of the bound nor step over it.
    top.generator().discard(7222);
    EXPECT_EQ(top.Range(lo, hi), hi) << lo << ".." << hi;
    eng::Random bottom(686);
    bottom.generator().discard(195182);
    EXPECT_EQ(bottom.Range(lo, hi), lo) << lo << ".." << hi;
  }
  eng::Random rnd(5);
  for (int i = 0; i < 10000; ++i) {
    float v = rnd.Range(-0.7f, 0.9f);
    ASSERT_GE(v, -0.7f);
    ASSERT_LE(v, 0.9f);
  }
}

// Floats and ints are drawn in turn, so both kinds of Range must advance the generator the same
// way for equal seeds. The third harness shows that the seed really matters.
TEST(Random, SameSeedSameRun) {
  Harness a(42), b(42), c(43);
  std::vector<float> ra, rb, rc;
  for (int i = 0; i < 50; ++i) {
    ra.push_back(a->random().Range(0.0f, 10.0f) + static_cast<float>(a->random().Range(0, 100)));
    rb.push_back(b->random().Range(0.0f, 10.0f) + static_cast<float>(b->random().Range(0, 100)));
    rc.push_back(c->random().Range(0.0f, 10.0f) + static_cast<float>(c->random().Range(0, 100)));
  }
  EXPECT_EQ(ra, rb);
  EXPECT_NE(ra, rc);
}

}  // namespace
