// When tweens start, move and complete within the frame.
#include <vector>

#include "TweenScene.h"
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

using namespace eng;
using tween_test::TweenScene;

namespace {

// Starts a linear 1 s move to x = 1 from its per-frame step, once, and records x then.
class StartsInUpdate : public Component {
 public:
  bool go = false;
  float xSeenInLateUpdate = -1;
  void OnUpdate() override {
    if (!go) return;
    go = false;
    Tweens::LocalMoveX(transform(), 1, 1).SetEase(Ease::Linear);
  }
  void OnLateUpdate() override { xSeenInLateUpdate = transform().localPosition().x; }
};

TEST_F(TweenScene, CreationFrameCountsNoTimeAndLaterFramesAddTheirDelta) {
  auto& c = thing->AddComponent<StartsInUpdate>();
  h.Frame(kStep);
  c.go = true;
  t().SetLocalPosition({0.5f, 0, 0});  // start values are read in the tween step, not at creation
  h.Frame(0.1f);
  EXPECT_FLOAT_EQ(c.xSeenInLateUpdate, 0.5f) << "the tween step of the creation frame applies progress 0";
  EXPECT_TRUE(Tweens::IsTweening(*thing));
  h.Frame(0.25f);
  EXPECT_NEAR(c.xSeenInLateUpdate, 0.5f + 0.5f * 0.25f, 1e-5) << "the next frame adds its whole delta";
  h.Frame(0.25f);
  h.Frame(0.25f);
  h.Frame(0.25f);
  EXPECT_FLOAT_EQ(x(), 1.0f);
  EXPECT_FALSE(Tweens::IsTweening(*thing));
}

TEST_F(TweenScene, DelayCountsBeforeStartValuesAreRead) {
  Tweens::LocalMoveX(t(), 1, 0.1f).SetEase(Ease::Linear).SetDelay(0.2f);
  h.Frame(kStep);  // creation frame: no time counts, not even for the delay
  Run(0.1f);
  t().SetLocalPosition({-1, 0, 0});  // moved during the delay: the tween starts from here
  Run(0.1f);
  EXPECT_NEAR(x(), -1, 1e-4);
  Run(0.05f);
  EXPECT_NEAR(x(), 0, 1e-4);
  Run(0.05f);
  EXPECT_FLOAT_EQ(x(), 1);
}

TEST_F(TweenScene, TimeLeftOverAfterTheDelayCountsForThePlay) {
  Tweens::LocalMoveX(t(), 1, 1).SetEase(Ease::Linear).SetDelay(0.2f);
  h.Frame(kStep);  // creation frame
  h.Frame(0.3f);   // 0.2 s of delay and 0.1 s of play
  EXPECT_NEAR(x(), 0.1f, 1e-5);
}

TEST_F(TweenScene, ZeroLengthAppliesAndCompletesInItsFirstStepEvenWithTimeStopped) {
  h->time().timeScale = 0;
  int done = 0;
  Tweens::Scale(t(), 0.0f, 0).OnComplete([&] { ++done; });
  h.Frame(kStep);
  EXPECT_EQ(t().localScale(), Vec3(0, 0, 0));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenScene, CompletionsOfOneStepRunInCreationOrderAcrossTargets) {
  std::vector<int> order;
  // Created in the order 0..3 with different lengths that all end in the same frame.
  Object* objects[] = {thing, parent, child, thing};
  for (int i = 0; i < 4; ++i)
    Tweens::LocalMoveY(objects[i]->transform(), 1, 0.1f - 0.01f * static_cast<float>(i % 2))
        .OnComplete([&order, i] { order.push_back(i); });
  h.Frame(kStep);
  h.Frame(0.2f);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(TweenScene, ATweenStartedByACompletionHasItsFirstStepInTheSamePass) {
  std::vector<float> xAtLate;
  Tweens::LocalMoveX(t(), 1, 0.1f).SetEase(Ease::Linear).OnComplete([this] {
    Tweens::LocalMoveX(t(), 3, 0.2f).SetEase(Ease::Linear);
  });
  Run(0.11f);
  EXPECT_FLOAT_EQ(x(), 1);
  EXPECT_TRUE(Tweens::IsTweening(*thing));
  Run(0.1f);
  EXPECT_NEAR(x(), 2, 1e-4) << "the follow-up started at 1 in the frame the first ended";
  Run(0.1f);
  EXPECT_FLOAT_EQ(x(), 3);
}

// Two zero-length fades that start each other from their completions, as an endless fade
// loop with a duration of 0 does: the chain must not hang the step.
struct PingPong {
  Image* image = nullptr;
  int hops = 0;
  void Out() {
    ++hops;
    Tweens::Fade(*image, 0, 0).OnComplete([this] { Back(); });
  }
  void Back() {
    ++hops;
    Tweens::Fade(*image, 1, 0).OnComplete([this] { Out(); });
  }
};

TEST_F(TweenScene, AnEndlessChainOfZeroLengthTweensGoesOnFrameByFrameWithoutHanging) {
  PingPong chain;
  chain.image = &thing->AddComponent<Image>();
  chain.Out();
  h.Frame(kStep);
  int afterOne = chain.hops;
  EXPECT_GT(afterOne, 10) << "chained completions run within the step";
  EXPECT_LE(afterOne, static_cast<int>(TweenSystem::kMaxChainDepth) + 2);
  h.Frame(kStep);
  EXPECT_GT(chain.hops, afterOne) << "and carry on in the next frame";
  EXPECT_EQ(tweens().activeCount(), 1u);
  Tweens::Kill(*chain.image);
  h.Frame(kStep);
  EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenScene, UnscaledTweensRunWhileGameTimeStandsStill) {
  h->time().timeScale = 0;
  Tweens::LocalMoveX(t(), 1, 0.1f).SetUpdate(true);
  Tweens::LocalMoveY(t(), 1, 0.1f);
  Run(0.2f);
  EXPECT_FLOAT_EQ(t().localPosition().x, 1);
  EXPECT_FLOAT_EQ(t().localPosition().y, 0);
  h->time().timeScale = 0.5f;
  Run(0.1f);
  EXPECT_GT(t().localPosition().y, 0.5f) << "half speed: half way in real 0.1 s";
  EXPECT_LT(t().localPosition().y, 1.0f);
}

TEST_F(TweenScene, SpeedBasedDurationIsDistanceOverSpeed) {
  int done = 0;
  Tweens::LocalMove(t(), {3, 4, 0}, 10).SetSpeedBased().SetEase(Ease::Linear).OnComplete([&] { ++done; });
  h.Frame(kStep);
  Run(0.25f);
  EXPECT_NEAR(t().localPosition().x, 1.5f, 1e-4) << "5 units at 10 per second: half way at 0.25 s";
  Run(0.25f);
  EXPECT_EQ(done, 1);
}

}  // namespace
