/*
 * Runs short tweens on a single object in a loaded scene and checks where they end and how often
 * they complete. Each test creates its tweens through the static factories, advances the harness
 * by whole frames, then reads the object's state. The first frame after creation makes no
 * progress, so tests that check a mid-point run it separately, and the others run a little longer
 * than the tween. Two tests at the top check the ease curves alone and need no scene.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Graphic.h"
#include "support/Harness.h"

using namespace eng;
using testing_support::Harness;

namespace {

// The scene callback runs during Load and fills obj, so the tests can use it right after SetUp.
struct TweenFixture : ::testing::Test {
  Harness h;
  Object* obj = nullptr;
  void SetUp() override {
    h.Register("T", [this](Engine& e) { obj = &e.CreateObject("Thing"); });
    h.Load("T");
  }
  // Runs frames of exactly `dt` seconds.
  void Run(float seconds, float dt = 0.01f) {
    // Adding 0.5 rounds to the nearest frame count. Plain truncation would lose a frame when the
    // float division lands just below a whole number.
    int n = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < n; ++i) h.Frame(dt);
  }
};

struct EaseCase {
  Ease ease;
  float at25, at50, at75;
};

}  // namespace

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number, which relies on Linear being the first ease and InOutFlash the last,
  // with no gaps between them.
  for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutFlash); ++i) {
    Ease e = static_cast<Ease>(i);
    EXPECT_FLOAT_EQ(EaseValue(e, 0), 0) << i;
    EXPECT_FLOAT_EQ(EaseValue(e, 1), 1) << i;
    for (float t : {0.25f, 0.5f, 0.75f}) EXPECT_TRUE(std::isfinite(EaseValue(e, t))) << i;
  }
}

TEST(Ease, KnownValuesAtQuarters) {
  // Values at a quarter, a half and three quarters. OutQuad, for example, is 1 - (1 - t)^2, so 1 -
  // 0.5625 = 0.4375 at a quarter; InOutCubic starts as 4t^3, so 4 * 0.015625 = 0.0625.
  const EaseCase cases[] = {
      {Ease::Linear, 0.25f, 0.5f, 0.75f},
      {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
      {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
      {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
      {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
      {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
      {Ease::InOutSine, 0.1464466f, 0.5f, 0.8535534f},
      {Ease::InSine, 0.0761205f, 0.2928932f, 0.6173166f},
      {Ease::OutSine, 0.3826834f, 0.7071068f, 0.9238795f},
      {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
      {Ease::OutBounce, 0.4726563f, 0.765625f, 0.9726563f},
  };
  for (auto& c : cases) {
    EXPECT_NEAR(EaseValue(c.ease, 0.25f), c.at25, 1e-4) << static_cast<int>(c.ease);
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.at50, 1e-4) << static_cast<int>(c.ease);
    EXPECT_NEAR(EaseValue(c.ease, 0.75f), c.at75, 1e-4) << static_cast<int>(c.ease);
  }
  // Back overshoots past the end before settling.
  EXPECT_GT(EaseValue(Ease::OutBack, 0.75f), 1.0f);
  // The mirror image of the overshoot: InBack first pulls back below its start.
  EXPECT_LT(EaseValue(Ease::InBack, 0.25f), 0.0f);
}

TEST_F(TweenFixture, MoveReachesTheEndAtItsDurationAndCompletesOnce) {
  int done = 0;
  Tweens::Move(obj->transform(), {2, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  h.Frame(0.01f);  // creation frame reads the start
  EXPECT_FLOAT_EQ(obj->transform().position().x, 0);
  Run(0.25f);
  // Half of the 0.5 s has been played, so x is half of 2.
  EXPECT_NEAR(obj->transform().position().x, 1.0f, 1e-3);
  Run(0.25f);
  EXPECT_NEAR(obj->transform().position().x, 2.0f, 1e-5);
  EXPECT_EQ(done, 1);
  // Keeps running past the end to show that the completion is not repeated.
  Run(0.2f);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenFixture, LoopTypes) {
  struct Case {
    LoopType type;
    int loops;
    float endX;
  } cases[] = {{LoopType::Restart, 2, 1}, {LoopType::Yoyo, 2, 0}, {LoopType::Yoyo, 3, 1}, {LoopType::Incremental, 3, 3}};
  for (auto& c : cases) {
    // Each case needs the same start, since the previous one may have left x at 1 or 3.
    obj->transform().SetLocalPosition({0, 0, 0});
    int done = 0;
    Tweens::LocalMoveX(obj->transform(), 1, 0.1f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++done; });
    // The extra 0.05 s covers the creation frame and any rounding.
    Run(0.1f * static_cast<float>(c.loops) + 0.05f);
    EXPECT_NEAR(obj->transform().localPosition().x, c.endX, 1e-4) << static_cast<int>(c.type) << " x" << c.loops;
    EXPECT_EQ(done, 1);
  }
}

TEST_F(TweenFixture, EndlessLoopsNeverComplete) {
  int done = 0;
  Tweens::LocalMoveX(obj->transform(), 1, 0.1f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++done; });
  Run(2.0f);
  EXPECT_EQ(done, 0);
  // 2 s are enough for about 20 loops, and the tween must still be active afterwards.
  EXPECT_TRUE(Tweens::IsTweening(*obj));
}

TEST_F(TweenFixture, KillPausePlayByTarget) {
  int done = 0;
  Tweens::LocalMoveX(obj->transform(), 1, 0.2f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  Run(0.1f);
  EXPECT_EQ(Tweens::Pause(*obj), 1);
  // Read after the pause, so any later movement shows up as a difference.
  float x = obj->transform().localPosition().x;
  Run(0.3f);
  EXPECT_FLOAT_EQ(obj->transform().localPosition().x, x);
  Tweens::Play(*obj);
  Run(0.3f);
  EXPECT_NEAR(obj->transform().localPosition().x, 1, 1e-5);
  EXPECT_EQ(done, 1);

  Tweens::LocalMoveX(obj->transform(), 5, 0.2f).OnComplete([&] { ++done; });
  Run(0.05f);
  // Killed part-way, so the count stays at the 1 left by the first tween.
  EXPECT_EQ(Tweens::Kill(*obj), 1);
  Run(0.3f);
  EXPECT_EQ(done, 1) << "a killed tween runs no completion";
  EXPECT_FALSE(Tweens::IsTweening(*obj));
}

TEST_F(TweenFixture, CompletionsOfOneStepRunInCreationOrder) {
  // All four tweens have the same length and target, so they end in the same step and only their
  // creation order can decide the sequence.
  std::vector<int> order;
  for (int i = 0; i < 4; ++i)
    Tweens::LocalMoveX(obj->transform(), 1, 0.1f).OnComplete([&order, i] { order.push_back(i); });
  Run(0.2f);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(TweenFixture, ZeroLengthAppliesAndCompletesOnItsFirstStep) {
  int done = 0;
  Tweens::LocalMove(obj->transform(), {3, 4, 0}, 0).OnComplete([&] { ++done; });
  // The frame that reads the start also applies the end and runs the callback, so a zero-length
  // tween needs no second one.
  h.Frame(0.01f);
  EXPECT_EQ(obj->transform().localPosition(), Vec3(3, 4, 0));
  EXPECT_EQ(done, 1);
}

TEST_F(TweenFixture, DestroyedTargetStopsSilently) {
  int done = 0;
  Tweens::LocalMoveX(obj->transform(), 1, 0.2f).OnComplete([&] { ++done; });
  Run(0.05f);
  h->Destroy(*obj);
  Run(0.5f);
  EXPECT_EQ(done, 0);
  // The system must drop the tween as well, not just skip it while it stays active.
  EXPECT_EQ(h->system<TweenSystem>().activeCount(), 0u);
}

TEST_F(TweenFixture, JumpPunchAndRotateEndStates) {
  Tweens::LocalJump(obj->transform(), {2, 0, 0}, 1.5f, 1, 0.4f);
  Run(0.2f);
  EXPECT_GT(obj->transform().localPosition().y, 1.0f) << "mid-jump is up in the air";
  Run(0.3f);
  EXPECT_TRUE(NearlyEqual(obj->transform().localPosition(), {2, 0, 0}));

  Tweens::PunchPosition(obj->transform(), {1, 0, 0}, 0.5f, 10, 1);
  Run(0.1f);
  // Guards against a punch that does nothing, since such a tween would pass the end check too.
  EXPECT_FALSE(NearlyEqual(obj->transform().localPosition(), {2, 0, 0}, 1e-3f));
  Run(0.5f);
  EXPECT_TRUE(NearlyEqual(obj->transform().localPosition(), {2, 0, 0})) << "a punch ends where it started";

  obj->transform().SetLocalEulerAngles({0, 0, 350});
  Tweens::LocalRotate(obj->transform(), {0, 0, 10}, 0.2f).SetEase(Ease::Linear);
  h.Frame(0.01f);  // creation frame
  Run(0.1f);
  // The short way is 20 degrees, so half of it from 350 is 360, the same as 0. DeltaAngle accepts
  // a reading just below 360.
  EXPECT_NEAR(DeltaAngle(0, obj->transform().localEulerAngles().z), 0, 0.01f) << "shortest way passes through 0";
  Run(0.2f);
  EXPECT_NEAR(obj->transform().localEulerAngles().z, 10, 1e-2);

  obj->transform().SetLocalEulerAngles({0, 0, 0});
  Tweens::LocalRotate(obj->transform(), {0, 0, 350}, 0.2f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  h.Frame(0.01f);  // creation frame
  Run(0.1f);
  // Half of 350 is 175. The short way would be 10 degrees backwards and read 355 here.
  EXPECT_NEAR(obj->transform().localEulerAngles().z, 175, 1) << "full-turn mode goes the long way";
}

TEST_F(TweenFixture, DelayHoldsTheStartAndUnscaledIgnoresTimeScale) {
  Tweens::LocalMoveX(obj->transform(), 1, 0.1f).SetDelay(0.2f);
  Run(0.15f);
  // After 0.15 s the 0.2 s delay is still running, so x has not moved.
  EXPECT_FLOAT_EQ(obj->transform().localPosition().x, 0);
  // The total of 0.35 s covers the 0.2 s delay, the 0.1 s move and the creation frame.
  Run(0.2f);
  EXPECT_NEAR(obj->transform().localPosition().x, 1, 1e-5);

  // Scaled time now stands still, so only a tween that runs on unscaled time can make progress.
  h->time().timeScale = 0;
  Tweens::LocalMoveX(obj->transform(), 2, 0.1f).SetUpdate(true);
  Run(0.2f);
  EXPECT_NEAR(obj->transform().localPosition().x, 2, 1e-5);
}

TEST_F(TweenFixture, FadeAndFillOnGraphics) {
  auto& img = obj->AddComponent<Image>();
  Tweens::Fade(img, 0, 0.1f);
  Tweens::Fill(img, 0.25f, 0.1f);
  Run(0.2f);
  EXPECT_FLOAT_EQ(img.color.a, 0);
  EXPECT_FLOAT_EQ(img.fillAmount(), 0.25f);
  Tweens::Fill(img, 3.0f, 0);  // fill stays within 0..1
  h.Frame(0.01f);
  // The end value 3 is held at the upper limit even when it is applied in a single step.
  EXPECT_FLOAT_EQ(img.fillAmount(), 1.0f);
}
