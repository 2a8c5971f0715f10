/*
 * Drives tween components on simulated time and checks the values, events and visibility they
 * leave behind. The fixture loads a scene with one hidden object; a typical test adds a component,
 * fills in its fields and listeners, and then shows the object, because showing is what starts the
 * tween. It then advances the clock to chosen moments around an expected change and reads the
 * transform, colour or event count. Later tests create objects of their own, and some share a
 * table of adding and reading functions, so one loop can check hiding, stopping and pausing across
 * several components.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/kit/tween/ImageFill.h"
#include "game/kit/tween/MaterialScrolling.h"
#include "game/kit/tween/TweenAlphaLoop.h"
#include "game/kit/tween/TweenAlphaOnce.h"
#include "game/kit/tween/TweenMoveAndReturn.h"
#include "game/kit/tween/TweenMoveOnce.h"
#include "game/kit/tween/TweenMoveOnceVector.h"
#include "game/kit/tween/TweenRotate.h"
#include "game/kit/tween/TweenScale.h"
#include "game/kit/tween/UpdateRotate.h"
#include "support/Harness.h"

using namespace eng;
using testing_support::Harness;

namespace {
struct KitTween : ::testing::Test {
  Harness h;
  Object* obj = nullptr;
  void SetUp() override {
    // The builder runs when the scene loads and stores the new object in `obj`, so `obj` is valid
    // once SetUp has returned.
    h.Register("T", [this](Engine& e) {
      obj = &e.CreateObject("Thing");
      // Hidden before any component is added: a test can then set every field first, and the
      // component starts with those values instead of its defaults.
      obj->SetActive(false);
    });
    h.Load("T");
  }
  void Run(float s) { h.Advance(s); }
};
}  // namespace

TEST_F(KitTween, AlphaLoopWithTwoLoopsFadesTwiceThenHidesItsObject) {
  auto& sr = obj->AddComponent<SpriteRenderer>();
  auto& loop = obj->AddComponent<TweenAlphaLoop>();
  loop.loops = 2;
  loop.duration = 0.1f;
  loop.finalAlpha = 0.2f;
  obj->SetActive(true);
  // A fade takes 0.1 s each way, so 0.15 s falls halfway through the first way back. Both cycles
  // need 0.4 s, and the next run takes the total to 0.65 s.
  Run(0.15f);
  EXPECT_LT(sr.color.a, 1.0f);
  Run(0.5f);
  EXPECT_FALSE(obj->activeSelf()) << "two there-and-back cycles then hide";
  EXPECT_EQ(loop.loopCount, 0);
  EXPECT_FLOAT_EQ(sr.color.a, 1.0f);
}

TEST_F(KitTween, AlphaLoopWithZeroLoopsNeverStops) {
  obj->AddComponent<SpriteRenderer>();
  auto& loop = obj->AddComponent<TweenAlphaLoop>();
  loop.loops = 0;
  loop.duration = 0.05f;
  obj->SetActive(true);
  Run(2.0f);
  EXPECT_TRUE(obj->activeSelf());
  // A there-and-back cycle lasts 0.1 s, so 2 s has room for about 20; asking for more than 10
  // leaves slack for frame rounding.
  EXPECT_GT(loop.loopCount, 10);
}

TEST_F(KitTween, StoppingAlphaLoopMidFadeRestoresTheAlphaReadBeforeTheFade) {
  auto& sr = obj->AddComponent<SpriteRenderer>();
  // Starts at 0.8 and not at 1, so that restoring the alpha read at the start can be told from
  // simply setting it to fully opaque.
  sr.color.a = 0.8f;
  auto& loop = obj->AddComponent<TweenAlphaLoop>();
  loop.duration = 1;
  loop.resetOnDisable = true;
  obj->SetActive(true);
  Run(0.5f);
  EXPECT_LT(sr.color.a, 0.8f);
  obj->SetActive(false);
  EXPECT_FLOAT_EQ(sr.color.a, 0.8f);
}

TEST_F(KitTween, AlphaOnceFadesTheFirstVisualAndRaisesCompleteOnce) {
  auto& img = obj->AddComponent<Image>();
  auto& once = obj->AddComponent<TweenAlphaOnce>();
  once.duration = 0.2f;
  once.finalAlpha = 0;
  int completes = 0;
  once.CompleteEvent.AddListener([&] { ++completes; });
  obj->SetActive(true);
  // Twice the duration, so a second CompleteEvent would have time to show up in the count.
  Run(0.4f);
  EXPECT_FLOAT_EQ(img.color.a, 0);
  EXPECT_EQ(completes, 1);
}

TEST_F(KitTween, MoveAndReturnStaysOutUntilAskedBack) {
  auto& mr = obj->AddComponent<TweenMoveAndReturn>();
  mr.targetPos = {3, 0, 0};
  mr.moveTime = 0.2f;
  mr.initialDelay = 0.1f;
  int completes = 0;
  mr.CompleteEvent.AddListener([&] { ++completes; });
  obj->SetActive(true);
  // Delay and move end after 0.3 s. The rest of the second shows that the object waits at its
  // target and that arriving there does not raise CompleteEvent; that comes after the way back.
  Run(1.0f);
  EXPECT_TRUE(NearlyEqual(obj->transform().localPosition(), {3, 0, 0}));
  EXPECT_EQ(completes, 0);
  mr.ReturnMove();
  Run(0.4f);
  EXPECT_TRUE(NearlyEqual(obj->transform().localPosition(), {0, 0, 0}));
  EXPECT_EQ(completes, 1);
}

TEST_F(KitTween, HidingMoveOnceVectorWithoutResetLeavesTheMoveRunning) {
  auto& mv = obj->AddComponent<TweenMoveOnceVector>();
  mv.target = {0, 2, 0};
  mv.duration = 0.3f;
  obj->SetActive(true);
  Run(0.1f);
  obj->SetActive(false);
  // The object is inactive here, yet the move goes on: 0.1 s shown plus 0.5 s hidden is past the
  // 0.3 s duration, so it has reached its target.
  Run(0.5f);
  EXPECT_TRUE(NearlyEqual(obj->transform().localPosition(), {0, 2, 0}));

  mv.resetOnDisable = true;
  // The first half left the object at the target. It has to go back to the origin, or the second
  // move would have no distance to cover and the reset would prove nothing.
  obj->transform().SetLocalPosition({0, 0, 0});
  obj->SetActive(true);
  Run(0.1f);
  obj->SetActive(false);
  EXPECT_TRUE(NearlyEqual(obj->transform().localPosition(), {0, 0, 0}));
  // The position was already right at the moment of hiding. A tween that was reset but still alive
  // would move the object away again during this half second.
  Run(0.5f);
  EXPECT_TRUE(NearlyEqual(obj->transform().localPosition(), {0, 0, 0})) << "killed and reset";
}

TEST_F(KitTween, RotateWithoutLoopIgnoresDelayAndEase) {
  auto& rot = obj->AddComponent<TweenRotate>();
  rot.rotation = {0, 0, 90};
  rot.duration = 0.2f;
  rot.initialDelay = 5;  // ignored without loop
  rot.completeCallback = true;
  int completes = 0;
  rot.CompleteEvent.AddListener([&] { ++completes; });
  obj->SetActive(true);
  // With the 5 s delay in force the angle would still be 0 after 0.4 s, so reaching 90 shows that
  // the delay was skipped.
  Run(0.4f);
  EXPECT_NEAR(obj->transform().eulerAngles().z, 90, 1e-2);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(h.log().Contains("Rotate LevelComplete Callback"));
}

TEST_F(KitTween, ScaleWithRepeatDelayPulsesAndNeverRaisesComplete) {
  auto& sc = obj->AddComponent<TweenScale>();
  sc.scaleTo = {2, 2, 2};
  sc.scaleTime = 0.1f;
  sc.isRepeatDelay = true;
  sc.repeatDelay = 0.5f;
  sc.completeCallbackAllowed = true;
  int completes = 0;
  sc.completeEvent.AddListener([&] { ++completes; });
  obj->SetActive(true);
  float maxScale = 0;
  int pulsesSeen = 0;
  bool wasBig = false;
  for (int i = 0; i < 120; ++i) {
    h.Frame();
    float s = obj->transform().localScale().x;
    maxScale = std::max(maxScale, s);
    bool big = s > 1.5f;
    // Counts rising edges: a pulse stays above 1.5 for several frames but adds one, when the scale
    // first crosses the limit.
    if (big && !wasBig) ++pulsesSeen;
    wasBig = big;
  }
  // The scale is sampled once a frame and can miss the exact peak of 2, hence the limit of 1.9.
  EXPECT_GT(maxScale, 1.9f);
  EXPECT_GE(pulsesSeen, 3) << "a pulse every half second over two seconds";
  EXPECT_EQ(completes, 0);
}

TEST_F(KitTween, ScaleOnceRaisesCompleteWhenAllowed) {
  auto& sc = obj->AddComponent<TweenScale>();
  sc.scaleTo = {0.5f, 0.5f, 1};
  sc.scaleTime = 0.1f;
  sc.completeCallbackAllowed = true;
  int completes = 0;
  sc.completeEvent.AddListener([&] { ++completes; });
  obj->SetActive(true);
  Run(0.3f);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(NearlyEqual(obj->transform().localScale(), {0.5f, 0.5f, 1}));
}

TEST_F(KitTween, UpdateRotateTurnsPerSecondOrPerFrame) {
  auto& ur = obj->AddComponent<UpdateRotate>();
  ur.rotationSpeed = {0, 0, 90};
  ur.useDeltaTime = true;
  obj->SetActive(true);
  Run(0.5f);
  EXPECT_NEAR(obj->transform().eulerAngles().z, 0, 1e-3) << "not rotating until started";
  ur.StartRotating();
  Run(0.5f);
  // 90 degrees a second for 0.5 s gives 45. The first half second added nothing, because being
  // shown does not start this component; StartRotating does.
  EXPECT_NEAR(obj->transform().eulerAngles().z, 45, 0.5f);
  ur.useDeltaTime = false;
  ur.rotationSpeed = {0, 0, 1};
  float before = obj->transform().eulerAngles().z;
  // Both fields are changed while it turns and take effect without a restart: 10 frames at 1
  // degree each add 10 degrees, whatever the frame time.
  h.Frames(10);
  EXPECT_NEAR(obj->transform().eulerAngles().z, before + 10, 1e-2);
}

TEST_F(KitTween, ImageFillCompletesOnTheFirstFrameAtOneAndAgainAfterReshow) {
  auto& img = obj->AddComponent<Image>();
  auto& fill = obj->AddComponent<ImageFill>();
  fill.Configure(&img, AnimationCurve::Linear(0, 0, 0.5f, 1.5f));  // passes 1 at 1/3 s
  int filled = 0;
  fill.OnFilledEvent().AddListener([&] { ++filled; });
  obj->SetActive(true);
  Run(0.2f);
  EXPECT_EQ(filled, 0);
  // The curve rises by 3 a second: 0.6 after 0.2 s, 1.2 after 0.4 s. The event fires between the
  // two checks, and the fill amount stops at 1 although the curve goes on to 1.5.
  Run(0.2f);
  EXPECT_EQ(filled, 1);
  EXPECT_FLOAT_EQ(img.fillAmount(), 1);
  Run(1.0f);
  EXPECT_EQ(filled, 1);
  // Showing the object again starts the curve from its beginning, so the fill passes 1 a second
  // time, 1/3 s into the next run.
  obj->SetActive(false);
  obj->SetActive(true);
  Run(0.5f);
  EXPECT_EQ(filled, 2);

  fill.Configure(&img, AnimationCurve::Linear(0, 0, 1, 0.9f));  // never reaches 1
  // The same hide and show starts the new curve. It peaks at 0.9, so even 2 s, twice its length,
  // adds no event.
  obj->SetActive(false);
  obj->SetActive(true);
  Run(2.0f);
  EXPECT_EQ(filled, 2);
}

TEST_F(KitTween, MaterialScrollingMovesTheOffsetPerSecond) {
  auto& sr = obj->AddComponent<SpriteRenderer>();
  auto& scroll = obj->AddComponent<MaterialScrolling>();
  obj->SetActive(true);
  Run(0.5f);  // no material: nothing happens
  scroll.material = &sr.material;
  scroll.scrollOffset = {-0.6f, 0.2f};
  // Counts from the moment the material is set. If the 0.5 s without a material had been added up,
  // x would be near -0.9 instead of -0.6.
  Run(1.0f);
  EXPECT_NEAR(sr.material.mainTextureOffset.x, -0.6f, 0.02f);
  EXPECT_NEAR(sr.material.mainTextureOffset.y, 0.2f, 0.01f);
}

// One value per component that its tween changes: a position, an angle, a scale or an alpha.
namespace {
// One row of the table below. The two functions hide the component's type and the property it
// changes, so a test can handle each row in the same way.
struct Animated {
  // Names the created object and the failure messages. PauseHoldsAndPlayResumesTheComponentsTween
  // also compares it with "TweenAlphaOnce" to pick the end value, so a renamed row needs that test
  // changed too.
  const char* what;
  // Adds the component to `o`, set to change the value from 1 to 3 (or 1 to 0 for the alpha)
  // over one second after `delay`, and returns it.
  std::function<Component&(Object& o, float delay, bool reset)> add;
  std::function<float(Object& o)> value;
  bool hideStops = true;  // hiding the object stops the tween (MoveAndReturn has no hide step)
};

const Animated kAnimated[] = {
    {"TweenMoveOnce",
     [](Object& o, float delay, bool reset) -> Component& {
       // TweenMoveOnce takes an object as its target, not a position, so the row creates one; its
       // name is built from the moving object's name.
       auto& dest = o.engine().CreateObject(o.name() + " target");
       dest.transform().SetLocalPosition({3, 0, 0});
       o.transform().SetLocalPosition({1, 0, 0});
       auto& c = o.AddComponent<TweenMoveOnce>();
       c.target = &dest;
       c.duration = 1;
       c.initialDelay = delay;
       c.resetOnDisable = reset;
       c.easeType = Ease::Linear;
       return c;
     },
     [](Object& o) { return o.transform().localPosition().x; }},
    {"TweenScale",
     [](Object& o, float delay, bool reset) -> Component& {
       o.transform().SetLocalScale({1, 1, 1});
       auto& c = o.AddComponent<TweenScale>();
       c.scaleTo = {3, 3, 3};
       c.scaleTime = 1;
       c.initialDelay = delay;
       c.resetOnDisable = reset;
       c.easeType = Ease::Linear;
       return c;
     },
     [](Object& o) { return o.transform().localScale().x; }},
    {"TweenRotate",
     [](Object& o, float delay, bool reset) -> Component& {
       // Starts at 1 degree and ends at 3, which keeps the angle away from 0, where a reading
       // could jump to just under 360.
       o.transform().SetEulerAngles({0, 0, 1});
       auto& c = o.AddComponent<TweenRotate>();
       c.rotation = {0, 0, 3};
       c.duration = 1;
       c.loop = true;  // so that the delay applies
       // One loop is just the way out, so the angle ends at 3. A second loop would bring it back,
       // as the looped rotate test shows.
       c.loopCount = 1;
       c.initialDelay = delay;
       c.resetOnDisable = reset;
       c.easeType = Ease::Linear;
       return c;
     },
     [](Object& o) { return o.transform().eulerAngles().z; }},
    {"TweenAlphaOnce",
     [](Object& o, float delay, bool reset) -> Component& {
       o.AddComponent<SpriteRenderer>();
       auto& c = o.AddComponent<TweenAlphaOnce>();
       c.finalAlpha = 0;
       c.duration = 1;
       c.initialDelay = delay;
       c.resetOnDisable = reset;
       c.easeType = Ease::Linear;
       return c;
     },
     [](Object& o) { return o.GetComponent<SpriteRenderer>()->color.a; }},
    {"TweenMoveAndReturn",
     [](Object& o, float delay, bool) -> Component& {
       // The reset flag is left unnamed because this row has no use for it: the one test that
       // passes true skips rows whose hideStops is false.
       o.transform().SetLocalPosition({1, 0, 0});
       auto& c = o.AddComponent<TweenMoveAndReturn>();
       c.targetPos = {3, 0, 0};
       c.moveTime = 1;
       c.initialDelay = delay;
       c.easeType = Ease::Linear;
       return c;
     },
     [](Object& o) { return o.transform().localPosition().x; }, false},
};
}  // namespace

TEST_F(KitTween, HidingMidTweenStopsItAndPutsTheStartBackOnlyWithResetOnDisable) {
  for (const auto& a : kAnimated) {
    if (!a.hideStops) continue;
    for (bool reset : {false, true}) {
      const std::string what = std::string(a.what) + (reset ? " with reset" : " without reset");
      auto& o = h->CreateObject(what);
      o.SetActive(false);
      a.add(o, 0, reset);
      // Read while the object is still hidden, so this is the value before the tween has touched
      // it.
      const float start = a.value(o);
      o.SetActive(true);
      Run(0.5f);
      const float mid = a.value(o);
      // Halfway through a linear second the value is near 2, or near 0.5 for the alpha. Without
      // this check a tween that did not start at all would pass the checks for staying still.
      ASSERT_GT(std::abs(mid - start), 0.2f) << what << " is under way";
      o.SetActive(false);
      EXPECT_NEAR(a.value(o), reset ? start : mid, 1e-3f) << what << " when hidden";
      // Longer than the 0.5 s the tween had left, so one that was still running would reach its
      // end and be noticed.
      Run(1.0f);
      EXPECT_NEAR(a.value(o), reset ? start : mid, 1e-3f) << what << " stays stopped";
    }
  }
}

TEST_F(KitTween, HidingDuringTheDelayCancelsTheStart) {
  for (const auto& a : kAnimated) {
    if (!a.hideStops) continue;
    auto& o = h->CreateObject(a.what);
    o.SetActive(false);
    a.add(o, 0.5f, false);
    const float start = a.value(o);
    o.SetActive(true);
    Run(0.2f);
    o.SetActive(false);
    // 0.3 s of delay and 1 s of tween were left when the object was hidden; 2 s covers both, so a
    // start that was still pending would show.
    Run(2.0f);
    EXPECT_NEAR(a.value(o), start, 1e-3f) << a.what << " never started";
  }
}

TEST_F(KitTween, StopTweenDuringTheDelayCancelsThePendingStart) {
  for (const auto& a : kAnimated) {
    auto& o = h->CreateObject(a.what);
    o.SetActive(false);
    // Casts sideways from the component to the control interface. The result is null if the
    // component does not implement it, which the assert catches before the pointer is used.
    auto* control = dynamic_cast<ITweenBase*>(&a.add(o, 0.5f, false));
    ASSERT_NE(control, nullptr) << a.what;
    const float start = a.value(o);
    o.SetActive(true);
    Run(0.2f);
    // The object stays visible, so StopTween itself has to cancel the start. That is why
    // TweenMoveAndReturn is not skipped here.
    control->StopTween();
    Run(2.0f);
    EXPECT_NEAR(a.value(o), start, 1e-3f) << a.what << " never started";
  }
}

TEST_F(KitTween, PauseHoldsAndPlayResumesTheComponentsTween) {
  for (const auto& a : kAnimated) {
    auto& o = h->CreateObject(a.what);
    o.SetActive(false);
    auto* control = dynamic_cast<ITweenBase*>(&a.add(o, 0, false));
    ASSERT_NE(control, nullptr) << a.what;
    const float start = a.value(o);
    o.SetActive(true);
    Run(0.3f);
    control->PauseTween();
    const float held = a.value(o);
    EXPECT_GT(std::abs(held - start), 0.1f) << a.what << " is under way";
    // The pause outlasts the 0.7 s that was left of the tween. After PlayTween another second
    // covers those 0.7 s, so the value must arrive at its end.
    Run(1.0f);
    EXPECT_NEAR(a.value(o), held, 1e-3f) << a.what << " paused";
    control->PlayTween();
    Run(1.0f);
    const float end = std::string(a.what) == "TweenAlphaOnce" ? 0.0f : 3.0f;
    EXPECT_NEAR(a.value(o), end, 1e-2f) << a.what << " resumed to its end";
  }
}

TEST_F(KitTween, MoveOnceGoesWhereItsTargetIsWhenTheMoveStarts) {
  auto& dest = h->CreateObject("Destination");
  dest.transform().SetLocalPosition({1, 0, 0});
  auto& mv = obj->AddComponent<TweenMoveOnce>();
  mv.target = &dest;
  mv.duration = 0.2f;
  mv.initialDelay = 0.3f;
  int completes = 0;
  mv.CompleteEvent.AddListener([&] { ++completes; });
  obj->SetActive(true);
  Run(0.1f);
  // Done 0.1 s into a 0.3 s delay. If the component had read the target's position when it was
  // shown, it would end at {1, 0, 0}.
  dest.transform().SetLocalPosition({0, 4, 0});  // moved during the delay
  Run(0.6f);
  EXPECT_TRUE(NearlyEqual(obj->transform().localPosition(), {0, 4, 0}));
  EXPECT_EQ(completes, 1);
}

// Euler angles read back within 0..360; this puts a turn just below 0 next to 0.
namespace {
// For example 359.99 becomes -0.01, which a check for "near 0" accepts; 90 and 180 stay as they
// are.
float SignedAngle(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
}  // namespace

TEST_F(KitTween, LoopedRotateWaitsItsDelayAndCompletesOnlyAfterTheLastLoop) {
  struct Case {
    int loopCount;
    int expectedCompletes;
  };
  // Two loops end after 0.3 + 2 * 0.2 = 0.7 s and complete once. With -1 the rotation goes on
  // without an end, so no completion comes within the 2.25 s run.
  const Case cases[] = {{2, 1}, {-1, 0}};
  for (const auto& c : cases) {
    auto& o = h->CreateObject("Rotating " + std::to_string(c.loopCount));
    o.SetActive(false);
    auto& rot = o.AddComponent<TweenRotate>();
    rot.rotation = {0, 0, 90};
    rot.duration = 0.2f;
    rot.initialDelay = 0.3f;
    rot.easeType = Ease::Linear;
    rot.loop = true;
    rot.loopCount = c.loopCount;  // yoyo by default: out and back
    rot.completeCallback = true;
    int completes = 0;
    rot.CompleteEvent.AddListener([&] { ++completes; });
    o.SetActive(true);
    Run(0.25f);
    EXPECT_NEAR(SignedAngle(o.transform().eulerAngles().z), 0, 1e-3f) << "still in its delay, loops " << c.loopCount;
    Run(2.0f);
    EXPECT_EQ(completes, c.expectedCompletes) << "loops " << c.loopCount;
    // The endless rotation is somewhere in mid-swing at this point, so its angle has no fixed
    // value to compare.
    if (c.loopCount > 0) {
      EXPECT_NEAR(SignedAngle(o.transform().eulerAngles().z), 0, 1e-2f) << "back where it began";
    }
  }
}

TEST_F(KitTween, AlphaLoopWaitsItsReturnDelayBeforeFadingBack) {
  for (float returnDelay : {0.0f, 0.5f}) {
    auto& o = h->CreateObject("Fading " + std::to_string(returnDelay));
    o.SetActive(false);
    auto& sr = o.AddComponent<SpriteRenderer>();
    auto& loop = o.AddComponent<TweenAlphaLoop>();
    // With one loop the object hides itself after a single out-and-back, which the last check uses
    // as the sign that the fade is done.
    loop.loops = 1;
    loop.duration = 0.2f;
    loop.finalAlpha = 0;
    loop.returnDelay = returnDelay;
    loop.easeType = Ease::Linear;
    o.SetActive(true);
    Run(0.3f);  // faded out, and 0.1 s into the way back or into the wait
    if (returnDelay > 0)
      EXPECT_NEAR(sr.color.a, 0.0f, 1e-3f) << "still waiting to come back";
    else
      EXPECT_GT(sr.color.a, 0.3f) << "on its way back";
    // Without a wait the cycle ends at 0.4 s and this run reaches 0.5 s; with the 0.5 s wait it
    // ends at 0.9 s and this run reaches 1.0 s.
    Run(returnDelay + 0.2f);
    EXPECT_FALSE(o.activeSelf()) << "back and done after " << returnDelay;
  }
}

TEST_F(KitTween, ScaleLoopsOnlyWhenToldAndEndsWhereItsLoopsLeaveIt) {
  struct Case {
    bool loop;
    int loopCount;
    LoopType type;
    float endScale;
    float secondsToComplete;
  };
  // The first case has loopCount 4 but loop off, so it scales once. Yoyo ends at 1 after an even
  // number of loops and at 3 after an odd one; Restart begins each loop at 1 and so ends at 3.
  for (const Case& c : {Case{false, 4, LoopType::Yoyo, 3, 1}, Case{true, 2, LoopType::Yoyo, 1, 2},
                        Case{true, 3, LoopType::Yoyo, 3, 3}, Case{true, 2, LoopType::Restart, 3, 2}}) {
    const std::string what = std::string(c.loop ? "looped " : "once ") + std::to_string(c.loopCount);
    auto& o = h->CreateObject(what);
    o.SetActive(false);
    o.transform().SetLocalScale({1, 1, 1});
    auto& sc = o.AddComponent<TweenScale>();
    sc.scaleTo = {3, 3, 3};
    sc.scaleTime = 1;
    sc.easeType = Ease::Linear;
    sc.loop = c.loop;
    sc.loopCount = c.loopCount;
    sc.loopType = c.type;
    sc.completeCallbackAllowed = true;
    int completes = 0;
    sc.completeEvent.AddListener([&] { ++completes; });
    o.SetActive(true);
    // Stops 0.1 s before the expected end, and the next run goes 0.1 s past it. An event raised
    // after each loop would already be counted here.
    Run(c.secondsToComplete - 0.1f);
    EXPECT_EQ(completes, 0) << what << " not done before its last loop";
    Run(0.2f);
    EXPECT_EQ(completes, 1) << what;
    EXPECT_NEAR(o.transform().localScale().x, c.endScale, 1e-3f) << what;
  }
}
