// Collider outlines under placement: containment, nearest points, bounds, degenerate sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/physics/Physics2D.h"
#include "PhysicsTestWorld.h"

using namespace eng;
using physics_test::World;

namespace {

// Builds one collider on an object named "C" and places it.
using MakeCollider = std::function<Collider2D&(Object&)>;

// Returns a builder instead of a collider, so a case table can be written before there is a world.
// The arguments are captured by value because the builder runs long after this call has returned.
MakeCollider Box(Vec2 size, Vec2 offset = {}) {
  return [=](Object& o) -> Collider2D& {
    auto& c = o.AddComponent<BoxCollider2D>(size);
    c.offset = offset;
    return c;
  };
}
MakeCollider Circle(float r) {
  return [=](Object& o) -> Collider2D& { return o.AddComponent<CircleCollider2D>(r); };
}
// Takes the points in the collider's local space; the object's placement is applied on top of
// them.
MakeCollider Polygon(std::vector<Vec2> pts) {
  return [=](Object& o) -> Collider2D& { return o.AddComponent<PolygonCollider2D>(pts); };
}
// An L whose notch is the square from (1, 1) to (2, 2). The second list has the same corners in
// the opposite winding, to show that the answers do not depend on it.
const std::vector<Vec2> kLShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
const std::vector<Vec2> kLShapeClockwise{{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}};

// Where a case puts its collider. The field order matters: the tables fill the fields by position
// and leave off the trailing ones, so {{}, 45} is the origin turned by 45 degrees at scale 1.
struct Placed {
  Vec3 position{};
  float angleZ = 0;
  Vec3 scale{1, 1, 1};
};

// Places the object before the collider is added, so the collider starts out in its final
// position. The degenerate cases look the object up again by the name "C".
Collider2D& Make(World& w, const MakeCollider& make, const Placed& at) {
  Object& o = w.engine().CreateObject("C");
  o.transform().SetPosition(at.position);
  o.transform().SetEulerAngles({0, 0, at.angleZ});
  o.transform().SetLocalScale(at.scale);
  return make(o);
}

struct PointCase {
  const char* what;
  MakeCollider make;
  Placed at;
  Vec2 point;
  bool inside;
};

// Scale applies before rotation, and position last: the offset (1, 0) at scale 2 becomes (2, 0)
// and, turned by 90 degrees, (0, 2). A unit box turned by 45 degrees reaches 0.707 along x, so
// 0.69 is inside. A circle takes the larger scale for its whole radius: with scale (1, 3) it is 3,
// so 2.9 along x is inside and 3.1 is not.
TEST(PhysicsShapes, OverlapPointFollowsPositionRotationScaleAndOffset) {
  const float r2 = std::sqrt(2.0f);
  const std::vector<PointCase> cases{
      {"box centre", Box({1, 1}), {}, {0, 0}, true},
      {"box edge", Box({1, 1}), {}, {0.5f, 0.2f}, true},
      {"box outside", Box({1, 1}), {}, {0.51f, 0}, false},
      {"moved box", Box({1, 1}), {{3, 2, 0}}, {3.4f, 2.4f}, true},
      {"box corner rotated away", Box({1, 1}), {{}, 45}, {0.45f, 0.45f}, false},
      {"box diagonal after rotation", Box({1, 1}), {{}, 45}, {0.69f, 0}, true},
      {"scaled box", Box({1, 1}), {{}, 0, {4, 1, 1}}, {1.9f, 0}, true},
      {"scaled box keeps height", Box({1, 1}), {{}, 0, {4, 1, 1}}, {0, 0.6f}, false},
      {"mirrored box", Box({1, 1}, {1, 0}), {{}, 0, {-1, 1, 1}}, {-1, 0}, true},
      {"offset scales and turns", Box({1, 1}, {1, 0}), {{}, 90, {2, 2, 1}}, {0, 2}, true},
      {"circle rim", Circle(1), {}, {0, 1}, true},
      {"circle takes larger scale", Circle(1), {{}, 0, {1, 3, 1}}, {2.9f, 0}, true},
      {"circle outside", Circle(1), {{}, 0, {1, 3, 1}}, {3.1f, 0}, false},
      {"rotated circle diagonal", Circle(0.5f), {{}, 30}, {0.5f / r2, 0.5f / r2}, true},
      {"L shape arm", Polygon(kLShape), {}, {1.5f, 0.5f}, true},
      {"L shape notch", Polygon(kLShape), {}, {1.5f, 1.5f}, false},
      {"clockwise L notch", Polygon(kLShapeClockwise), {}, {1.5f, 1.5f}, false},
      {"clockwise L arm", Polygon(kLShapeClockwise), {}, {0.5f, 1.5f}, true},
      {"many-sided convex", Polygon({{1, 0}, {0.8f, 0.6f}, {0.3f, 0.95f}, {-0.3f, 0.95f}, {-0.8f, 0.6f}, {-1, 0},
                                     {-0.8f, -0.6f}, {-0.3f, -0.95f}, {0.3f, -0.95f}, {0.8f, -0.6f}}),
       {}, {-0.9f, -0.1f}, true},
  };
  for (const auto& c : cases) {
    // Each case needs a world of its own, because the point query below would also find colliders
    // left by earlier cases.
    World w;
    Collider2D& col = Make(w, c.make, c.at);
    EXPECT_EQ(col.OverlapPoint(c.point), c.inside) << c.what;
    // The system's point query agrees with the collider's own answer.
    EXPECT_EQ(!Physics2D::OverlapPointAll(c.point).empty(), c.inside) << c.what;
  }
}

struct NearestCase {
  const char* what;
  MakeCollider make;
  Placed at;
  Vec2 point;
  Vec2 nearest;
};

// The scaled circle has centre x 1 and radius 1 x 2, so its nearest point to (6, 0) is (3, 0). In
// the notch, (1.4, 1.4) is 0.4 away from both (1.4, 1) and (1, 1.4). The case expects the edge
// that comes first in kLShape, so a change in how ties are settled would show here.
TEST(PhysicsShapes, ClosestPointIsOnTheOutlineOrThePointItselfInside) {
  const std::vector<NearestCase> cases{
      {"box side", Box({2, 2}), {}, {3, 0.5f}, {1, 0.5f}},
      {"box corner", Box({2, 2}), {}, {3, 3}, {1, 1}},
      {"inside stays", Box({2, 2}), {}, {0.3f, -0.2f}, {0.3f, -0.2f}},
      {"rotated box tip", Box({2, 2}), {{}, 45}, {5, 0}, {std::sqrt(2.0f), 0}},
      {"scaled circle", Circle(1), {{1, 0, 0}, 0, {2, 2, 1}}, {6, 0}, {3, 0}},
      {"L shape notch to inner corner", Polygon(kLShape), {}, {1.4f, 1.4f}, {1.4f, 1}},
  };
  for (const auto& c : cases) {
    World w;
    Vec2 got = Make(w, c.make, c.at).ClosestPoint(c.point);
    EXPECT_NEAR(got.x, c.nearest.x, 1e-4f) << c.what;
    EXPECT_NEAR(got.y, c.nearest.y, 1e-4f) << c.what;
  }
}

// The child's centre is 1 + 2 x 1 = 3 in x and 1 in y. Its box has side 2 in the world, and turned
// by 45 degrees its half diagonal is 1.414, which gives the extents. With the parent at the origin
// the centre becomes (2, 0).
TEST(PhysicsShapes, BoundsAreTheWorldBoxAroundTheOutline) {
  World w;
  Object& parent = w.engine().CreateObject("Parent");
  parent.transform().SetPosition({1, 1, 0});
  parent.transform().SetLocalScale({2, 2, 1});
  Object& child = w.engine().CreateObject("Child", &parent);
  child.transform().SetLocalPosition({1, 0, 0});
  child.transform().SetLocalEulerAngles({0, 0, 45});
  auto& box = child.AddComponent<BoxCollider2D>(Vec2{1, 1});
  Bounds b = box.bounds();
  EXPECT_TRUE(NearlyEqual(b.center, {3, 1, 0}));
  EXPECT_TRUE(NearlyEqual(b.extents, {std::sqrt(2.0f), std::sqrt(2.0f), 0}));
  // Moving the parent moves the bounds without a physics step.
  parent.transform().SetPosition({0, 0, 0});
  EXPECT_TRUE(NearlyEqual(box.bounds().center, {2, 0, 0}));
}

// Each outline lies in the middle of a 4 x 4 zone, so any area at all would start a contact or
// show up in the queries. The centre kept is the object's position, not the mean of the points:
// the collinear points average 0.5 in x, yet the centre stays at 2.
TEST(PhysicsShapes, DegenerateOutlinesTouchNothingAndKeepTheirCentre) {
  const std::vector<std::pair<const char*, std::function<void(World&)>>> cases{
      {"scale 0", [](World& w) { Make(w, Box({1, 1}), {{2, 3, 0}, 0, {0, 0, 1}}); }},
      {"scale 0 in x only", [](World& w) { Make(w, Box({1, 1}), {{2, 3, 0}, 30, {0, 1, 1}}); }},
      {"parent scale 0", [](World& w) {
         Object& p = w.engine().CreateObject("P");
         p.transform().SetPosition({2, 3, 0});
         p.transform().SetLocalScale({0, 0, 0});
         // Has to be called "C" like the objects from Make(), since the loop below looks the
         // collider up by that name.
         Object& c = w.engine().CreateObject("C", &p);
         c.AddComponent<BoxCollider2D>();
       }},
      {"size 0", [](World& w) { Make(w, Box({0, 1}), {{2, 3, 0}}); }},
      {"radius 0", [](World& w) { Make(w, Circle(0), {{2, 3, 0}}); }},
      {"collinear polygon", [](World& w) { Make(w, Polygon({{-1, 0}, {0, 0}, {1, 0}, {2, 0}}), {{2, 3, 0}}); }},
      {"two points", [](World& w) { Make(w, Polygon({{-1, 0}, {1, 1}}), {{2, 3, 0}}); }},
      {"repeated point", [](World& w) { Make(w, Polygon({{1, 1}, {1, 1}, {1, 1}}), {{2, 3, 0}}); }},
      {"not a number", [](World& w) { Make(w, Box({1, 1}), {{NAN, 3, 0}}); }},
  };
  for (const auto& [what, build] : cases) {
    World w;
    w.Box("Zone", 2, 3, true, {4, 4});
    build(w);
    // Several steps, because a contact could also turn up or flicker after the first one.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.Step(), std::vector<std::string>{}) << what;
    auto* c = w.Get("C").GetComponent<Collider2D>();
    EXPECT_FALSE(c->HasArea()) << what;
    EXPECT_FALSE(c->OverlapPoint({2, 3})) << what;
    EXPECT_EQ(physics_test::Names(Physics2D::OverlapBoxAll({2, 3}, {10, 10}, 0)), std::vector<std::string>{"Zone"}) << what;
    Bounds b = c->bounds();
    EXPECT_EQ(b.extents, Vec3()) << what;
    // With a NaN position there is no centre to compare, as NaN equals nothing, itself included.
    // The extents must still be exactly zero, which is checked above for every case.
    if (std::string(what) != "not a number") {
      EXPECT_TRUE(NearlyEqual(b.center, {2, 3, 0})) << what;
      EXPECT_TRUE(NearlyEqual(Vec3(c->ClosestPoint({9, 9})), {2, 3, 0})) << what;
    }
  }
}

// The collider exists from the start without area, so the contact has to come from the change of
// scale alone. At scale 0.5 its radius is 0.5 x 0.5 = 0.25, at the centre of the zone.
TEST(PhysicsShapes, GrowingFromScaleZeroStartsTouching) {
  World w;
  w.Box("Zone", 0, 0, true);
  Object& item = w.engine().CreateObject("Item");
  item.transform().SetLocalScale({0, 0, 0});
  item.AddComponent<CircleCollider2D>(0.5f);
  EXPECT_TRUE(w.Step().empty());
  item.transform().SetLocalScale({0.5f, 0.5f, 1});
  w.Step();
  EXPECT_TRUE(w.physics().IsTouching(*w.Get("Zone").GetComponent<Collider2D>(), *item.GetComponent<Collider2D>()));
  // Back to nothing ends the contact.
  item.transform().SetLocalScale({0, 0, 0});
  // Shrinking to nothing counts as leaving, so the zone gets an exit even though neither object
  // moved or was switched off.
  EXPECT_EQ(w.Step(), std::vector<std::string>{"Zone:exit:Item"});
}

}  // namespace
