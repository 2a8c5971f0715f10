// Path movers played by the engine's frames: timed moves, waypoint walks with their loop
// kinds, the there-and-back shuttle and the endless circuit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "game/kit/tween/InfinitePathMover.h"
#include "game/kit/tween/PathMoveAlongTime.h"
#include "game/kit/tween/PathMoveLoopDefault.h"
#include "game/kit/tween/TweenPathMoveDefault.h"
#include "support/Harness.h"

using namespace eng;
using testing_support::Harness;

namespace {

// Shared by all the mover tests. The root is off the origin, so a mover that mixes up local and
// world positions misses its expected place by (1, 1, 0).
struct PathMovers : ::testing::Test {
  Harness h;
  Object* root = nullptr;
  void SetUp() override {
    h.Register("Paths", [this](Engine& e) {
      root = &e.CreateObject("Paths");
      root->transform().SetPosition({1, 1, 0});  // local and world positions differ
    });
    h.Load("Paths");
  }
  // The object is made as a child of the root before it is placed, so local (-2, 0, 0) is (-1, 1,
  // 0) in the world.
  Object& Add(const std::string& name, Vec3 local) {
    auto& o = h->CreateObject(name, root);
    o.transform().SetLocalPosition(local);
    return o;
  }
};

void ExpectAt(Vec3 actual, Vec3 expected, float eps = 2e-3f) {
  EXPECT_TRUE(NearlyEqual(actual, expected, eps))
      << "at (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected (" << expected.x << ", "
      << expected.y << ", " << expected.z << ")";
}

TEST_F(PathMovers, AlongTimeIsHalfwayAtHalfTimeAndEndsExactlyOnTheEnd) {
  auto& o = Add("Walker", {-2, 0, 0});
  auto& move = o.AddComponent<PathMoveAlongTime>();
  move.endPosition = {2, 1, 0};
  move.timeToComplete = 2;
  h.Frame();  // start: the start position is taken
  h.Advance(1.0f);
  // The fraction comes from the mover's own clock, because the number of frames in a second may be
  // off by one. At t = 0.5 the expected place is (0, 0.5, 0).
  const float t = move.elapsed() / 2;
  EXPECT_NEAR(t, 0.5f, 0.01f);
  ExpectAt(o.transform().localPosition(), Vec3{-2, 0, 0} + Vec3{4, 1, 0} * t, 1e-4f);
  EXPECT_FALSE(move.isCompleted);
  // This takes the time to about 2.05 s, past the 2 s allowed, so an unclamped move would
  // overshoot the end.
  h.Advance(1.05f);
  EXPECT_TRUE(move.isCompleted);
  EXPECT_EQ(o.transform().localPosition(), (Vec3{2, 1, 0})) << "lands exactly, never past";

  // Completed: it stays put even if something else moves it.
  o.transform().SetLocalPosition({5, 5, 0});
  h.Advance(0.2f);
  EXPECT_EQ(o.transform().localPosition(), (Vec3{5, 5, 0}));

  // Restarted from a new start, it runs the whole way again.
  move.SetStartPosition({0, -1, 0});
  // The object was left at (5, 5, 0), so a restart from its present place would fail the check
  // below. From the new start, one frame brings y to only about -0.98.
  move.ResetAndRestart();
  h.Frame();
  EXPECT_LT(o.transform().localPosition().y, -0.9f);
  h.Advance(2.1f);
  EXPECT_TRUE(move.isCompleted);
  EXPECT_EQ(o.transform().localPosition(), (Vec3{2, 1, 0}));
}

// Three waypoints in a row along x; where the walk ends up with each pair of loop flags.
struct LoopCase {
  const char* what;
  bool circle, jump;
  bool stillMoving;
  bool everJumped;  // the mover skipped back from the last point to the first in one frame
  bool cameBack;    // it was near the first point again after reaching the last
};

TEST_F(PathMovers, LoopDefaultEndsCirclesOrJumpsAndCircleWinsOverJump) {
  const LoopCase cases[] = {
      {"no loop: rests on the last point", false, false, false, false, false},
      {"circle: heads back to the first point", true, false, true, false, true},
      {"jump: put back on the first point", false, true, true, true, true},
      {"both: circling wins", true, true, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto& o = Add("Mover", {0, 0, 0});
    auto& walk = o.AddComponent<PathMoveLoopDefault>();
    walk.objectToMove = &o;
    walk.usePointsDirectly = true;
    walk.points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    walk.speed = 4;
    walk.movement = PathMoveLoopDefault::MovementType::Lerp;
    walk.doLoopCircle = c.circle;
    walk.doLoopJump = c.jump;
    bool reachedLast = false, jumped = false, cameBack = false;
    float lastX = 0;
    // 240 frames are 4 s, long enough for the mover to reach the last point and, where it loops,
    // to be back near the first.
    for (int i = 0; i < 240; ++i) {
      h.Frame();
      float x = o.transform().localPosition().x;
      // A jump happens in the frame of arrival, so the last point itself is never seen.
      if (lastX - x > 1.0f) jumped = true;
      if (x > 1.9f || jumped) reachedLast = true;
      // The mover starts at 0, so being near 0 counts only once the last point has been reached.
      if (reachedLast && x < 0.06f) cameBack = true;
      lastX = x;
    }
    EXPECT_TRUE(reachedLast);
    EXPECT_EQ(walk.startMove, c.stillMoving);
    EXPECT_EQ(jumped, c.everJumped);
    EXPECT_EQ(cameBack, c.cameBack);
    if (!c.stillMoving) {
      ExpectAt(o.transform().localPosition(), {2, 0, 0}, 0.05f);
      // At rest the index reads 1 although the mover stands on the last point, whose index is 2.
      EXPECT_EQ(walk.NextIndex(), 1);
    }
    // The mover is removed before the next case, so each case runs with a single one.
    h->Destroy(o);
    h.Frame();
  }
}

TEST_F(PathMovers, LoopDefaultTakesWaypointObjectsAndAcceleratesAlongEachSegment) {
  auto& a = Add("A", {0, 0, 0});
  auto& b = Add("B", {3, 0, 0});
  auto& o = Add("Mover", {0, 0, 0});
  auto& walk = o.AddComponent<PathMoveLoopDefault>();
  walk.objectToMove = &o;
  // usePointsDirectly is left alone here, unlike in the other walks, so the waypoint objects take
  // precedence over this list.
  walk.points = {{9, 9, 9}};  // replaced by the waypoint objects
  walk.locationTransforms = {&a, &b};
  walk.speed = 0.6f;  // MoveTowards: `current` grows 0.01 a frame and is the frame's step
  h.Frame();
  ASSERT_EQ(walk.points.size(), 2u);
  // The points are the waypoints' local positions; in the world B is at (4, 1, 0).
  ExpectAt(walk.points[1], {3, 0, 0});
  EXPECT_TRUE(walk.startMove);
  float x0 = o.transform().localPosition().x;
  h.Frames(10);
  float x1 = o.transform().localPosition().x;
  h.Frames(10);
  float x2 = o.transform().localPosition().x;
  // With steps of 0.01, 0.02 and so on, frames 2 to 11 cover 0.65 and frames 12 to 21 cover 1.65.
  // The total of 2.31 is short of the 3 units to B, so no arrival disturbs the measurement. At
  // constant speed the two distances would be equal.
  EXPECT_GT(x2 - x1, 1.5f * (x1 - x0)) << "later frames cover more ground";
  // Current has grown by 0.01 in each of the 21 frames, to 0.21.
  EXPECT_NEAR(walk.Current(), 0.6f * 21 / 60.0f, 1e-3f);
}

TEST_F(PathMovers, LoopDefaultSlerpTurnsAroundTheOrigin) {
  auto& o = Add("Mover", {2, 0, 0});
  auto& walk = o.AddComponent<PathMoveLoopDefault>();
  walk.objectToMove = &o;
  walk.usePointsDirectly = true;
  walk.points = {{2, 0, 0}, {0, 2, 0}};
  walk.speed = 1;
  walk.movement = PathMoveLoopDefault::MovementType::Slerp;
  for (int i = 0; i < 90; ++i) {
    h.Frame();
    // A straight line between the points would pass within about 1.41 of the origin. The centre is
    // the parent's origin, since local positions are used.
    EXPECT_NEAR(o.transform().localPosition().Length(), 2.0f, 1e-3f) << "stays on the circle, frame " << i;
  }
  EXPECT_GT(o.transform().localPosition().y, 1.0f);
}

struct SinglePointCase {
  const char* what;
  bool circle, jump, stillMoving;
};

TEST_F(PathMovers, LoopDefaultWithOnePointApproachesItThenStopsOrKeepsGoing) {
  const SinglePointCase cases[] = {
      {"no loop stops there", false, false, false},
      {"circle stays on it", true, false, true},
      {"jump stays on it", false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto& o = Add("Mover", {0, 0, 0});
    auto& walk = o.AddComponent<PathMoveLoopDefault>();
    walk.objectToMove = &o;
    walk.usePointsDirectly = true;
    walk.points = {{1, 1, 0}};
    walk.speed = 3;
    walk.doLoopCircle = c.circle;
    walk.doLoopJump = c.jump;
    h.Advance(2);
    ExpectAt(o.transform().localPosition(), {1, 1, 0}, 0.05f);
    EXPECT_EQ(walk.startMove, c.stillMoving);
    // Circling wraps the index back to 0. Otherwise it ends at 1, which equals the number of
    // points, even while the jump flag keeps startMove on.
    EXPECT_EQ(walk.NextIndex(), c.circle ? 0 : 1);
    h->Destroy(o);
    h.Frame();
  }
}

TEST_F(PathMovers, ShuttleEasesOutRestsAndComesBackForEver) {
  auto& o = Add("Boat", {0, 0, 0});
  // The object is switched off while the shuttle is set up, so it is shown with all the settings
  // already in place.
  o.SetActive(false);
  auto& shuttle = o.AddComponent<TweenPathMoveDefault>();
  shuttle.targetPos = {4, 0, 0};  // a displacement
  shuttle.initialDelay = 0.25f;
  shuttle.moveTime = 1;
  shuttle.stayTime = 0.5f;
  shuttle.easeType = Ease::InQuad;
  o.SetActive(true);
  // Showing the object must leave targetPos as the displacement it was given.
  ExpectAt(shuttle.targetPos, {4, 0, 0});
  // Timeline: out from about 0.27 s to 1.27 s, rest to 1.77 s, back to 2.77 s, rest to 3.27 s.
  auto x = [&] { return o.transform().localPosition().x; };
  h.Advance(0.25f);
  EXPECT_NEAR(x(), 0, 0.01f) << "waits out the delay";
  // Now at 0.8 s, about 0.53 s into the move: 4 x 0.53 squared is about 1.1, where a linear move
  // would be at about 2.1.
  h.Advance(0.55f);
  EXPECT_GT(x(), 0.7f);
  EXPECT_LT(x(), 1.5f) << "InQuad: well short of the linear half way at half time";
  h.Advance(0.7f);
  EXPECT_NEAR(x(), 4, 1e-4f) << "rests at the far end";
  // At 2.3 s the boat is about half way through the return.
  h.Advance(0.8f);
  EXPECT_LT(x(), 4);
  EXPECT_GT(x(), 0);
  h.Advance(0.7f);
  EXPECT_NEAR(x(), 0, 1e-4f) << "home, resting again";
  // At 3.8 s the second trip out has been running for about half a second.
  h.Advance(0.8f);
  EXPECT_GT(x(), 0.1f) << "and out once more";
}

TEST_F(PathMovers, ShuttleHiddenPutsItsObjectBackAndShownAgainStaysThere) {
  auto& o = Add("Boat", {1, 0, 0});
  auto& shuttle = o.AddComponent<TweenPathMoveDefault>();
  shuttle.targetPos = {0, 2, 0};
  shuttle.moveTime = 0.5f;
  shuttle.stayTime = 0.1f;
  h.Advance(0.3f);
  EXPECT_GT(o.transform().localPosition().y, 0.2f);
  o.SetActive(false);
  // Hiding puts the boat back at its start, not at the far end or where it was caught.
  ExpectAt(o.transform().localPosition(), {1, 0, 0});
  // The displacement is cleared too, so there is no distance left to travel when the object is
  // shown again.
  EXPECT_EQ(shuttle.targetPos, Vec3::Zero());
  o.SetActive(true);
  // 2 s is more than a whole round trip of 0.5 + 0.1 + 0.5 + 0.1 = 1.2 s, so a shuttle still
  // running would have had time to leave.
  h.Advance(2);
  ExpectAt(o.transform().localPosition(), {1, 0, 0});

  // Mirroring is a plain flip of the horizontal scale.
  shuttle.InvertScaleX();
  EXPECT_EQ(o.transform().localScale().x, -1);
}

TEST_F(PathMovers, ShuttleStoppedAndThenHiddenStaysWhereTheStopPutIt) {
  auto& o = Add("Boat", {1, 0, 0});
  auto& shuttle = o.AddComponent<TweenPathMoveDefault>();
  shuttle.targetPos = {0, 2, 0};
  shuttle.moveTime = 0.5f;
  h.Advance(0.3f);
  // The first stop returns the boat to (1, 0, 0). The hide and the second stop must find nothing
  // more to undo, or they would shift it from there.
  shuttle.StopTween();
  ExpectAt(o.transform().localPosition(), {1, 0, 0});
  o.SetActive(false);  // the hide stops it a second time
  ExpectAt(o.transform().localPosition(), {1, 0, 0});
  shuttle.StopTween();
  ExpectAt(o.transform().localPosition(), {1, 0, 0});
}

TEST_F(PathMovers, ShuttlePausedHoldsStillAndPlaysOn) {
  auto& o = Add("Boat", {0, 0, 0});
  auto& shuttle = o.AddComponent<TweenPathMoveDefault>();
  shuttle.targetPos = {2, 0, 0};
  shuttle.moveTime = 1;
  shuttle.easeType = Ease::Linear;
  h.Advance(0.5f);
  // Pausing, unlike stopping, leaves the boat where it is.
  shuttle.PauseTween();
  float x = o.transform().localPosition().x;
  h.Advance(0.5f);
  EXPECT_EQ(o.transform().localPosition().x, x);
  shuttle.PlayTween();
  // Only 0.8 s of the 1 s move has been played by now, so the boat is still on its way out and x
  // must have grown.
  h.Advance(0.3f);
  EXPECT_GT(o.transform().localPosition().x, x);
}

// The pointers only refer to the objects; the engine owns them.
struct CircuitScene {
  Object* mover;
  InfinitePathMover* path;
  Object* points[3];
};

// The sides are 3, 3 and about 4.24 long. At 6 units a second they take 0.5, 0.5 and 0.71 s, so a
// lap lasts about 1.71 s.
CircuitScene MakeCircuit(PathMovers& t, bool mirrorSecond) {
  CircuitScene c{};
  c.points[0] = &t.Add("P0", {0, 0, 0});
  c.points[1] = &t.Add("P1", {3, 0, 0});
  c.points[2] = &t.Add("P2", {3, 3, 0});
  if (mirrorSecond) c.points[1]->transform().SetLocalScale({-1, 1, 1});
  c.mover = &t.Add("Bird", {0, 0, 0});
  // The mover starts mirrored and at double size, so a test can tell whether its facing is set
  // from the waypoint and its size kept.
  c.mover->transform().SetLocalScale({-2, 2, 1});
  // The path sits on an object of its own, so it can be switched off without hiding the bird.
  auto& host = t.Add("Path", {0, 0, 0});
  c.path = &host.AddComponent<InfinitePathMover>();
  c.path->objectToMove = c.mover;
  c.path->points = {c.points[0], c.points[1], c.points[2]};
  c.path->speed = 6;
  return c;
}

TEST_F(PathMovers, CircuitRunsAtConstantSpeedAndMirroredWaypointsTurnTheMover) {
  auto c = MakeCircuit(*this, true);
  h.Frame();
  EXPECT_TRUE(c.path->IsMoving());
  EXPECT_FLOAT_EQ(c.path->OriginalAbsScaleX(), 2);
  // Already on P0: it faces right (P0 not mirrored) and heads for P1.
  EXPECT_EQ(c.mover->transform().localScale().x, 2);
  h.Frames(15);  // 0.25 s at 6 units per second
  // position() is in the world, so the root's x of 1 is taken off. The tolerance is just over one
  // frame's step of 0.1.
  EXPECT_NEAR(c.mover->transform().position().x - 1, 1.5f, 0.11f);
  // That makes 36 frames, or 0.6 s. P1 was reached at about 0.5 s, so the mover is now heading for
  // index 2.
  h.Frames(20);
  EXPECT_EQ(c.mover->transform().localScale(), (Vec3{-2, 2, 1})) << "mirrored waypoint reached";
  EXPECT_EQ(c.path->Index(), 2);
  h.Advance(1.2f);  // up to P2 (1.0 s), back to P0 (1.71 s)
  EXPECT_EQ(c.mover->transform().localScale().x, 2) << "P2 and P0 are not mirrored";
  EXPECT_EQ(c.path->Index(), 1) << "wrapped after the last waypoint";
}

TEST_F(PathMovers, CircuitStopKeepsItsWaypointAndStartsOnlyOnce) {
  auto c = MakeCircuit(*this, false);
  h.Frames(10);
  c.path->StopMove();
  Vec3 at = c.mover->transform().position();
  h.Advance(0.5f);
  EXPECT_EQ(c.mover->transform().position(), at);
  EXPECT_EQ(c.path->Index(), 1);
  c.path->StartMove();
  c.path->StartMove();
  // The second StartMove must not add a routine, because two of them would move the bird twice in
  // each frame.
  EXPECT_EQ(c.path->RunningRoutineCount(), 1u);
  h.Frames(5);
  // Five frames at 0.1 cover 0.5, and the extra 0.1 allows for a step taken by the start itself.
  // Two routines would cover about 1.0, well outside the tolerance.
  EXPECT_NEAR(c.mover->transform().position().x - at.x, 6 * 5 / 60.0f + 0.1f, 0.11f) << "one step a frame, not two";

  // Its object switched off and on again: the circuit can be started again.
  c.path->object().SetActive(false);
  c.path->object().SetActive(true);
  // The start-once rule must not outlast the switch-off, or this call would leave the bird
  // standing.
  c.path->StartMove();
  Vec3 before = c.mover->transform().position();
  h.Frames(3);
  EXPECT_NE(c.mover->transform().position(), before);
}

TEST_F(PathMovers, CircuitWithOneWaypointNeverStarts) {
  auto& p = Add("P", {2, 0, 0});
  auto& bird = Add("Bird", {0, 0, 0});
  auto& path = Add("Path", {0, 0, 0}).AddComponent<InfinitePathMover>();
  path.objectToMove = &bird;
  path.points = {&p};
  // The waypoint is 2 units from the bird, so any movement towards it would show in the position.
  h.Advance(0.5f);
  EXPECT_FALSE(path.IsMoving());
  EXPECT_EQ(bird.transform().localPosition(), Vec3::Zero());
}

}  // namespace
