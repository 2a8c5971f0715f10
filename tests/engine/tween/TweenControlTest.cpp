// Kill, pause and play by target; destroyed targets; failing callbacks.
#include <stdexcept>

#include "TweenScene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

using namespace eng;
using tween_test::TweenScene;

namespace {

TEST_F(TweenScene, KillByTargetStopsOnlyThatTargetsTweensAndRunsNoCompletion) {
  auto& image = thing->AddComponent<Image>();
  int done = 0;
  Tweens::LocalMoveX(t(), 1, 0.2f).OnComplete([&] { ++done; });
  Tweens::Scale(t(), 2.0f, 0.2f).OnComplete([&] { ++done; });
  Tweens::Fade(image, 0, 0.2f).OnComplete([&] { done += 10; });
  Tweens::LocalMoveX(parent->transform(), 1, 0.2f).OnComplete([&] { done += 100; });
  Run(0.05f);
  // The count is 2 for the move and the scale. A component is a target of its own, so killing by
  // object leaves the image's fade running.
  EXPECT_EQ(Tweens::Kill(*thing), 2) << "the object's transform tweens, not its image's fade";
  EXPECT_FALSE(Tweens::IsTweening(*thing));
  EXPECT_TRUE(Tweens::IsTweening(image));
  float stoppedAt = x();
  Run(0.3f);
  EXPECT_FLOAT_EQ(x(), stoppedAt);
  // 110 is 10 from the image's fade plus 100 from the parent's move. Either killed tween would
  // have added 1.
  EXPECT_EQ(done, 110);
  EXPECT_EQ(Tweens::Kill(*thing), 0);
}

TEST_F(TweenScene, EveryFormOfTargetNamesTheSameTweens) {
  auto& image = thing->AddComponent<Image>();
  // The object and its image have separate addresses and so are separate targets, while the
  // transform stands for its object.
  const void* objectKey = thing;
  const void* imageKey = &image;
  Tweens::LocalMoveX(t(), 1, 1);
  Tweens::Fade(image, 0, 1);
  EXPECT_TRUE(Tweens::IsTweening(t()));
  EXPECT_TRUE(Tweens::IsTweening(objectKey));
  EXPECT_TRUE(Tweens::IsTweening(imageKey));
  // Two tweens are running, so a result of 1 from each call below also shows that the other
  // target's tween was not touched.
  EXPECT_EQ(Tweens::Pause(t()), 1);
  EXPECT_EQ(Tweens::Play(objectKey), 1);
  // Passing the image as its base class must lead to the same target as the Image address used in
  // the next call.
  EXPECT_EQ(Tweens::Pause(static_cast<Graphic&>(image)), 1);
  EXPECT_EQ(Tweens::Kill(imageKey), 1);
  EXPECT_EQ(Tweens::Kill(t()), 1);
}

TEST_F(TweenScene, PauseHoldsTheTweenWhereItIsAndPlayGoesOnFromThere) {
  int done = 0;
  Tweens::LocalMoveX(t(), 1, 0.2f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  // The creation frame only reads the start value, so running it separately makes the times below
  // match the tween's own progress.
  h.Frame(kStep);
  Run(0.1f);
  EXPECT_EQ(Tweens::Pause(t()), 1);
  EXPECT_TRUE(Tweens::IsTweening(*thing)) << "paused tweens still count";
  Run(0.5f);
  // 0.1 s of 0.2 s with a linear ease is 0.5. The half second spent paused adds nothing.
  EXPECT_NEAR(x(), 0.5f, 1e-4);
  EXPECT_EQ(Tweens::Play(t()), 1);
  Run(0.05f);
  // Another 0.05 s brings the progress to 0.15 / 0.2 = 0.75, so play resumed from the held point
  // and did not restart.
  EXPECT_NEAR(x(), 0.75f, 1e-4);
  Run(0.05f);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenScene, KillWithCompleteFinishesFirstAndTweensItsCompletionStartsLive) {
  int done = 0;
  Tweens::LocalMoveX(t(), 1, 1).OnComplete([&] {
    ++done;
    Tweens::LocalMoveY(t(), 5, 0.1f);  // started from inside the kill
  });
  Run(0.1f);
  // Completing applies the end value and runs the callback inside this call. The tween started by
  // that callback is neither counted nor killed, so the result is 1.
  EXPECT_EQ(Tweens::Kill(*thing, true), 1);
  EXPECT_FLOAT_EQ(x(), 1);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(Tweens::IsTweening(*thing)) << "the follow-up is not part of the kill";
  Run(0.2f);
  EXPECT_FLOAT_EQ(t().localPosition().y, 5);
}

TEST_F(TweenScene, HandleKillAndHandlesOfEndedTweensDoNothing) {
  int done = 0;
  Tween a = Tweens::LocalMoveX(t(), 1, 0.1f).OnComplete([&] { ++done; });
  // Killed before any frame has run, so x stays at 0 and no completion is due.
  a.Kill();
  EXPECT_FALSE(a.IsActive());
  Run(0.2f);
  EXPECT_EQ(done, 0);
  EXPECT_FLOAT_EQ(x(), 0);
  // The record is reused by the next tween; the old handle must not reach it.
  Tween b = Tweens::LocalMoveX(t(), 2, 0.1f);
  // If the old handle still reached the record, b would now be paused with a delay of 100 s and
  // would miss its end below.
  a.SetDelay(100).Pause();
  EXPECT_TRUE(b.IsPlaying());
  Run(0.2f);
  EXPECT_FLOAT_EQ(x(), 2);
  // One pooled record served both tweens, which proves that the reuse really took place.
  EXPECT_EQ(tweens().poolSize(), 1u);
}

TEST_F(TweenScene, DestroyedTargetsStopSilently) {
  auto& renderer = child->AddComponent<SpriteRenderer>();
  int done = 0;
  Tween move = Tweens::LocalMoveX(child->transform(), 1, 0.2f).OnComplete([&] { ++done; });
  Tweens::Fade(renderer, 0, 0.2f).OnComplete([&] { ++done; });
  float value = 0;
  // A generic tween has only its callbacks, so the renderer passed as its target is what ties its
  // life to the child.
  Tweens::To(renderer, [] { return 0.0f; }, [&](float v) { value = v; }, 1, 0.2f).OnComplete([&] { ++done; });
  Run(0.05f);
  h->Destroy(*parent);  // takes the child with it at the end of the frame
  Run(0.5f);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(move.IsActive());
  // A full run would have brought the value to 1, so staying low shows that the setter stopped
  // being called.
  EXPECT_LT(value, 0.5f);
  EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenScene, ADestroyedComponentStopsItsTweensWhileItsObjectLivesOn) {
  auto& image = thing->AddComponent<Image>();
  Tweens::Fade(image, 0, 0.2f);
  Tweens::LocalMoveX(t(), 1, 0.2f);
  Run(0.05f);
  h->Destroy(image);
  Run(0.3f);
  // The move belongs to the object, so it still reaches its end after the image and its fade are
  // gone.
  EXPECT_FLOAT_EQ(x(), 1);
  EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenScene, AThrowingSetterEndsOnlyItsOwnTweenAndIsLogged) {
  // The condition lets the start value 0 through, so the tween begins normally and fails on a
  // later step.
  Tweens::To(*thing, [] { return 0.0f; }, [](float v) { if (v > 0) throw std::runtime_error("bad setter"); }, 1, 0.2f);
  int done = 0;
  Tweens::LocalMoveX(t(), 1, 0.2f).OnComplete([&] { ++done; });
  Tweens::LocalMoveY(t(), 1, 0.1f).OnComplete([] { throw std::runtime_error("bad completion"); });
  Run(0.3f);
  EXPECT_EQ(done, 1);
  // The end value was applied before the completion threw, so y is at its target despite the
  // exception.
  EXPECT_FLOAT_EQ(t().localPosition().y, 1);
  EXPECT_EQ(tweens().activeCount(), 0u);
  EXPECT_TRUE(h.log().Contains("bad setter"));
  EXPECT_TRUE(h.log().Contains("bad completion"));
}

TEST_F(TweenScene, TweensRunOnHiddenObjects) {
  // A panel put back into its start pose with zero-length tweens and hidden at once.
  Tweens::LocalMoveX(t(), -1241.75f, 0);
  Tweens::Scale(child->transform(), 0.0f, 0);
  thing->SetActive(false);
  parent->SetActive(false);
  // One frame is enough because a zero-length tween ends on its first step, although both objects
  // are already inactive.
  h.Frame(kStep);
  EXPECT_FLOAT_EQ(x(), -1241.75f);
  EXPECT_EQ(child->transform().localScale(), Vec3(0, 0, 0));
}

TEST(TweensWithoutEngine, FactoriesReturnEmptyHandlesAndControlsDoNothing) {
  // A precondition: with a current engine, the factories below could return live tweens and the
  // test would prove nothing.
  ASSERT_EQ(Engine::Current(), nullptr);
  Image loose;  // a component on no object, in no engine
  Tween tw = Tweens::Fade(loose, 0, 1);
  EXPECT_FALSE(tw.IsActive());
  // The setters must keep returning a usable handle even when it is empty, so game code can chain
  // them without checking.
  tw.SetEase(Ease::Linear).SetLoops(3).OnComplete([] {}).Kill();
  EXPECT_EQ(Tweens::Kill(loose), 0);
  EXPECT_EQ(Tweens::Pause(loose), 0);
  EXPECT_FALSE(Tweens::IsTweening(loose));
  EXPECT_FLOAT_EQ(loose.color.a, 1);
}

TEST(TweensAfterEngine, AHandleOutlivingTheEngineIsInert) {
  Tween kept;
  {
    // The harness and its engine end with this block, while the handle lives on outside it.
    testing_support::Harness h;
    h.Register("S", [&](Engine& e) { kept = Tweens::Scale(e.CreateObject("O").transform(), 2.0f, 1); });
    h.Load("S");
    EXPECT_TRUE(kept.IsActive());
  }
  EXPECT_FALSE(kept.IsActive());
  // With the engine gone, both calls must notice that there is no tween to reach and return
  // without effect.
  kept.Kill(true);
  kept.Pause();
}

}  // namespace
