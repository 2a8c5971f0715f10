// The arc drag, the pull effector and the knob effector, through real presses on their
// colliders; and the companion trigger CollisionCatWakeUp.
#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/kit/drag/DragAroundTarget.h"
#include "game/kit/drag/GestureScene.h"
#include "game/kit/drag/PositionEffector.h"
#include "game/kit/drag/RotationEffector.h"
#include "game/levels/CollisionCatWakeUp.h"

using eng::Vec3;

namespace {

// Fixture for the handles that are dragged by their own colliders. Each test places its bodies,
// lets a frame run, then drives them with the pointer steps of GestureScene, whose SetUp also
// clears the pause flag that some tests set.
class ArcAndEffectors : public gesture_test::GestureScene {
 public:
  // The circle collider is what a press has to hit, so radius bounds where a test may press: 0.4
  // units around the centre unless a test asks for more.
  eng::Object& Body(const std::string& name, Vec3 at, float radius = 0.4f) {
    auto& o = h->CreateObject(name);
    o.transform().SetPosition(at);
    o.AddComponent<eng::CircleCollider2D>().radius = radius;
    return o;
  }
  // Builds the handle 2 units right of its centre object. The target is set before the frame runs,
  // so the first update of the drag already has its centre.
  DragAroundTarget& Arc() {
    auto& centre = h->CreateObject("Centre");
    centre.transform().SetPosition({-1, -1, 0});
    auto& arc = Body("Handle", {1, -1, 0}).AddComponent<DragAroundTarget>();  // angle 0, radius 2
    arc.target = &centre;
    h.Frame();
    return arc;
  }
  // The world point at deg on the handle's own circle, around (-1, -1) with radius 2; OnArc(0) is
  // (1, -1), where the handle starts.
  static Vec3 OnArc(float deg) { return {-1 + 2 * std::cos(deg * eng::kDegToRad), -1 + 2 * std::sin(deg * eng::kDegToRad), 0}; }
};

// The limits in play are -60 and 60 degrees, neither of which is set here, so the test relies on
// the component's own defaults.
TEST_F(ArcAndEffectors, TheArcDragFollowsThePointersAngleWithinItsLimits) {
  auto& arc = Arc();
  EXPECT_NEAR(arc.CurrentAngle(), 0, 1e-4f);
  Press(OnArc(0));
  // Ends 3.4 units from the centre, 1.7 times the radius, so that only the pointer's angle can
  // explain the result and not its distance.
  Glide(OnArc(0), Vec3{-1, -1, 0} + (OnArc(30) - Vec3{-1, -1, 0}) * 1.7f);  // farther out, same angle
  EXPECT_NEAR(arc.currentAngle, 30, 0.05f);
  EXPECT_TRUE(eng::NearlyEqual(arc.transform().position(), OnArc(30), 2e-3f)) << "kept on the radius";
  Glide(OnArc(30), {-1, 3, 0});  // straight above the centre: 90 degrees
  EXPECT_FLOAT_EQ(arc.currentAngle, 60);
  EXPECT_TRUE(eng::NearlyEqual(arc.transform().position(), OnArc(60), 2e-3f)) << "held at the maxAngle point";
  // The straight way down leads through the centre itself, where the pointer's angle flips from 90
  // to -90, and ends 4 units below it, past the lower limit.
  Glide({-1, 3, 0}, {-1, -5, 0});
  EXPECT_FLOAT_EQ(arc.currentAngle, -60);
  Release();
  // A press elsewhere does not move it.
  Press({2, 3, 0});
  // Seen from the centre this point is at 90 degrees, so a drag wrongly begun by the press would
  // show as a jump from -60 to 60.
  MoveTo({-1, 3, 0});
  Release();
  EXPECT_FLOAT_EQ(arc.currentAngle, -60);
}

// A stand-in for the thief-catch level: counts the catches it is told of.
class CatchCounter : public eng::Component {
 public:
  CatchCounter() {
    // The effector knows nothing of this class; the catch reaches it through the exposed name,
    // which must stay the one the effector calls.
    Expose("AfterCatch", [this] { ++catches; });
  }
  int catches = 0;
};

// The trees start at different angles to show that the pull blends from each tree's own start to
// the shared maximum. At a pull of 0.5, TreeA goes from 10 to 10 + (50 - 10) * 0.5 = 30 and TreeB
// from 0 to 25.
TEST_F(ArcAndEffectors, ThePullBendsItsTargetsAndTellsTheLevelOnceAtFullPull) {
  auto& level = h->CreateObject("Level").AddComponent<CatchCounter>();
  auto& a = h->CreateObject("TreeA");
  a.transform().SetLocalEulerAngles({0, 0, 10});
  auto& b = h->CreateObject("TreeB");
  auto& effector = Body("Rope", {1, 0, 0}).AddComponent<PositionEffector>();
  effector.SetLevel(level);
  effector.SetEffectTargets({&a, &b});
  effector.SetMaxAngles({0, 0, 50});
  h.Frame();

  Press({1, 0, 0});
  EXPECT_TRUE(effector.IsEffecting());
  Glide({1, 0, 0}, {1.5f, -1, 0}, 10);
  EXPECT_FLOAT_EQ(effector.EffectValue(), 0) << "on the right only upward pulls count";
  Glide({1.5f, -1, 0}, {1.5f, 1, 0}, 10);  // half of yMax 2
  EXPECT_NEAR(effector.EffectValue(), 0.5f, 2e-3f);
  EXPECT_NEAR(a.transform().localEulerAngles().z, 30, 0.1f);
  EXPECT_NEAR(b.transform().localEulerAngles().z, 25, 0.1f);
  EXPECT_NEAR(effector.DiffVector().x, 0.5f, 2e-3f);
  // Steps of 0.3 units pass the full pull of 2 at the fourth step (y = 2.2). The six moves after
  // it check that the effector, now disabled, does not tell the level again.
  Glide({1.5f, 1, 0}, {1.5f, 4, 0}, 10);
  EXPECT_EQ(level.catches, 1) << "both arrive in one frame; told once";
  EXPECT_FALSE(effector.enabled());
  EXPECT_NEAR(a.transform().localEulerAngles().z, 50, 1e-3f);
  EXPECT_NEAR(b.transform().localEulerAngles().z, 50, 1e-3f);
  Release();
}

// Mirror of the test above: left of x = 0 the pull counts downwards, so y = -0.5 out of 2 gives
// 0.25.
TEST_F(ArcAndEffectors, OnTheLeftOnlyDownwardPullsCountAndAPanelStopsThePull) {
  auto& level = h->CreateObject("Level").AddComponent<CatchCounter>();
  auto& a = h->CreateObject("Tree");
  auto& effector = Body("Rope", {-1, 0, 0}).AddComponent<PositionEffector>();
  effector.SetLevel(level);
  effector.SetEffectTargets({&a});
  effector.SetMaxAngles({0, 0, 40});
  h.Frame();
  Press({-1, 0, 0});
  Glide({-1, 0, 0}, {-1, 1, 0}, 10);
  EXPECT_FLOAT_EQ(effector.EffectValue(), 0);
  Glide({-1, 1, 0}, {-1, -0.5f, 0}, 10);
  EXPECT_NEAR(effector.EffectValue(), 0.25f, 2e-3f);
  Preferences::isPause = true;
  Glide({-1, -0.5f, 0}, {-1, -2, 0}, 10);
  EXPECT_NEAR(effector.EffectValue(), 0.25f, 2e-3f) << "paused: the pull stands still";
  Release();
  EXPECT_TRUE(effector.IsEffecting()) << "a paused release is ignored too";
  Preferences::isPause = false;
  // The pointer is already up, but the ignored release left the effector in its pull. It takes a
  // whole new press and release, now unpaused, to end it.
  Press({-1, 0, 0});
  Release();
  EXPECT_FALSE(effector.IsEffecting());
  EXPECT_EQ(level.catches, 0);
}

// The linked arc scales the knob's upper limit by the share of the arc still ahead: 90 * (60 -
// angle) / 120. Angle 0 gives 45 and angle 60 gives 0.
TEST_F(ArcAndEffectors, TheKnobTurnsWithTheFingerWithinItsLimitsAndTheArcNarrowsThem) {
  auto& arc = Arc();
  auto& knobObj = Body("Knob", {0, 2, 0}, 1.0f);
  auto& knob = knobObj.AddComponent<RotationEffector>();
  knob.SetDragTarget(arc);
  knob.SetLimits(0, 90);
  knob.SetTurnSpeed(1);
  int downs = 0;
  knob.OnDown.AddListener([&] { ++downs; });
  h.Frame();
  // The arc drag sits at angle 0, half way between -60 and 60: the upper limit is 45.
  auto around = [](float deg) {
    // Points 0.8 units from the knob's centre at (0, 2), inside its collider of radius 1, so a
    // press at any angle hits it.
    return Vec3{0.8f * std::cos(deg * eng::kDegToRad), 2 + 0.8f * std::sin(deg * eng::kDegToRad), 0};
  };
  Press(around(0));
  EXPECT_EQ(downs, 1);
  for (int d = 2; d <= 30; d += 2) MoveTo(around(static_cast<float>(d)));
  EXPECT_NEAR(knob.ZMaxLimit(), 45, 1e-3f);
  EXPECT_NEAR(knobObj.transform().localEulerAngles().z, 30, 0.1f) << "turned with the finger";
  // The finger goes on to 80 degrees, 35 past the limit, while the knob must stay at 45.
  for (int d = 32; d <= 80; d += 2) MoveTo(around(static_cast<float>(d)));
  EXPECT_NEAR(knobObj.transform().localEulerAngles().z, 45, 0.1f) << "held at the upper limit";
  Release();

  // Arc drag at its maximum: the upper limit shrinks to 0 and the knob is put back there.
  arc.currentAngle = 60;
  Press(around(80));
  MoveTo(around(81));
  EXPECT_NEAR(knob.ZMaxLimit(), 0, 1e-4f);
  EXPECT_NEAR(knobObj.transform().localEulerAngles().z, 0, 0.1f);
  Release();

  // Paused or switched off, a press does nothing.
  Preferences::isPause = true;
  Press(around(0));
  Preferences::isPause = false;
  Release();
  knob.SetEnabled(false);
  Press(around(0));
  Release();
  // The two counted presses are the ones at 0 and 80 degrees; the paused one and the one on the
  // disabled knob add nothing.
  EXPECT_EQ(downs, 2);
}

TEST_F(ArcAndEffectors, TheKnobsTurnSpeedLimitsAndTieRule) {
  // One press at 0 degrees around the knob and one move to moveDeg; each case a fresh knob.
  struct Case {
    const char* what;
    float arcAngle;  // NAN: no arc drag linked
    float turnSpeed, startZ, moveDeg;
    float expectZ, expectMax;
    bool tie = false;
  };
  // In the tie case 45 + 60 leaves the range, and 0 and 90 are equally far from 45; the upper end
  // is chosen and half the way there gives 67.5. Arc angle 30 gives a limit of 90 * 30 / 120 =
  // 22.5. Angles of 90 and -90 would give -22.5 and 112.5, which are held to 0 and 90.
  const Case cases[] = {
      {"half the turn per step", NAN, 0.5f, 0, 40, 20, 90},
      {"a speed over 1 counts as 1", NAN, 2, 0, 40, 40, 90},
      {"out of range half way between the ends: towards the upper end", NAN, 0.5f, 45, 60, 67.5f, 90, true},
      {"a limit shrunk under the knob puts it back first", 30, 0.5f, 60, 1, 22.5f, 22.5f},
      {"an arc past its maximum gives 0, never a negative limit", 90, 1, 30, 1, 0, 0},
      {"an arc past its minimum gives the whole range, no more", -90, 1, 0, 1, 1, 90},
  };
  auto& arc = Arc();
  auto around = [](float deg) {
    return Vec3{0.8f * std::cos(deg * eng::kDegToRad), 2 + 0.8f * std::sin(deg * eng::kDegToRad), 0};
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto& knobObj = Body("Knob" + std::to_string(n++), {0, 2, 0}, 1.0f);
    knobObj.transform().SetLocalEulerAngles({0, 0, c.startZ});
    auto& knob = knobObj.AddComponent<RotationEffector>();
    if (!std::isnan(c.arcAngle)) knob.SetDragTarget(arc);
    // The tie case sets the upper limit to twice the angle as read back, so that both ends are
    // exactly equally far from the knob.
    knob.SetLimits(0, c.tie ? 2 * knobObj.transform().localEulerAngles().z : 90);
    knob.SetTurnSpeed(c.turnSpeed);
    h.Frame();
    // Set for each case, linked or not, so that no angle is left over from the case before.
    arc.currentAngle = std::isnan(c.arcAngle) ? 0 : c.arcAngle;
    Press(around(0));
    MoveTo(around(c.moveDeg));
    EXPECT_NEAR(knob.ZMaxLimit(), c.expectMax, 1e-3f);
    EXPECT_NEAR(knobObj.transform().localEulerAngles().z, c.expectZ, 0.05f);
    Release();
    // All knobs stand at the same point. Switching this one off keeps the next case's press from
    // landing on it.
    knobObj.SetActive(false);
    h.Frame();
  }
}

// Both bodies start 3 units from the 1 x 1 zone, well clear of it, and are moved by setting their
// positions. Each move is followed by 0.1 s of running time so that the overlap change is noticed
// before the checks.
TEST_F(ArcAndEffectors, CatWakeUpCountsOnlyItsObjectWhileItOverlaps) {
  auto& bed = h->CreateObject("Bed");
  auto& zone = bed.AddComponent<eng::BoxCollider2D>(eng::Vec2{1, 1});
  zone.isTrigger = true;
  auto& wake = bed.AddComponent<CollisionCatWakeUp>();
  int raised = 0;
  wake.onCompleteEvent.AddListener([&] { ++raised; });
  auto& alarm = Body("Alarm", {3, 0, 0});
  auto& sock = Body("Sock", {-3, 0, 0});
  // Names the one object whose overlap counts; the sock has the same kind of collider and differs
  // only in not being this object.
  wake.SetColliderPos(alarm);
  h.Frame();

  sock.transform().SetPosition({0, 0, 0});
  h.Advance(0.1f);
  EXPECT_EQ(raised, 0) << "another object does not count";
  EXPECT_FALSE(wake.isCollide);
  alarm.transform().SetPosition({0.2f, 0, 0});
  h.Advance(0.1f);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(wake.isCollide);
  // The alarm is still inside at this point, so an exit handler that did not check which object
  // left would clear isCollide here.
  sock.transform().SetPosition({-3, 0, 0});
  h.Advance(0.1f);
  EXPECT_TRUE(wake.isCollide) << "the sock leaving changes nothing";
  alarm.transform().SetPosition({3, 0, 0});
  h.Advance(0.1f);
  EXPECT_FALSE(wake.isCollide);
  alarm.transform().SetPosition({0, 0, 0});
  h.Advance(0.1f);
  EXPECT_EQ(raised, 2) << "every arrival raises it";
}

}  // namespace
