// Overlap queries: what counts, and the order results come in.
#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "PhysicsTestWorld.h"

using namespace eng;
using physics_test::Names;
using physics_test::World;
using Lines = std::vector<std::string>;

namespace {

// The names are neither in alphabetical order nor sorted by position, so only creation order gives
// the expected list. Off, Hidden and Flat all sit at the origin, well inside the query box, which
// leaves their state as the one reason to skip them: collider off, object inactive, no width.
TEST(PhysicsQueries, OverlapBoxAllListsInCreationOrderAndSkipsWhatIsOff) {
  World w;
  w.Box("Frame", 0, 0, true, {4, 4});
  w.Box("Cherry", 1, 1, false);
  w.Box("Apple", -1, 0, false);
  w.Box("Banana", 0.5f, -1, false);
  w.Box("Outside", 6, 0, false);
  w.Box("Off", 0, 0, false).SetEnabled(false);
  w.Box("Hidden", 0, 0, false);
  w.Get("Hidden").SetActive(false);
  w.Box("Flat", 0, 0, false);
  w.Get("Flat").transform().SetLocalScale({0, 1, 1});

  // As the sorting levels ask: a box as large as the frame's bounds, the frame included.
  Bounds b = w.Get("Frame").GetComponent<Collider2D>()->bounds();
  auto hits = Physics2D::OverlapBoxAll(b.center.xy(), b.size().xy(), 0);
  EXPECT_EQ(Names(hits), (Lines{"Frame", "Cherry", "Apple", "Banana"}));
  EXPECT_EQ(Physics2D::OverlapBox(b.center.xy(), b.size().xy(), 0)->name(), "Frame");

  // Re-enabling keeps a collider's place in the order.
  w.Get("Frame").GetComponent<Collider2D>()->SetEnabled(false);
  w.Get("Frame").GetComponent<Collider2D>()->SetEnabled(true);
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll(b.center.xy(), b.size().xy(), 0)), (Lines{"Frame", "Cherry", "Apple", "Banana"}));
}

// Turned by 45 degrees, the 2 x 2 box covers the points where |x| + |y| is at most 1.414. The
// nearest corner of "Corner" is (0.9, 0.9) with a sum of 1.8, so it is missed, although the turned
// box's bounds reach 1.414 on both axes and cover it.
TEST(PhysicsQueries, RotatedQueryBoxMissesWhatOnlyItsBoundsCover) {
  World w;
  w.Box("Centre", 0, 0, false, {0.2f, 0.2f});
  w.Box("Corner", 0.95f, 0.95f, false, {0.1f, 0.1f});
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {2, 2}, 0)), (Lines{"Centre", "Corner"}));
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {2, 2}, 45)), Lines{"Centre"});
  // A box query with no area is the segment or point it collapsed to.
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {0, 0}, 0)), Lines{"Centre"});
  // Zero width leaves a vertical segment at x = 0.95 from y = -1 to 1. "Corner" spans 0.9 to 1 in
  // x and is hit; "Centre" ends at 0.1.
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0.95f, 0}, {0, 2}, 0)), Lines{"Corner"});
}

TEST(PhysicsQueries, QueriesSeeObjectsMovedSinceTheLastStep) {
  World w;
  w.Box("Item", 5, 5, false);
  w.Step();
  // No step runs between this move and the queries, so they must read the new placement
  // themselves.
  w.MoveTo("Item", 0);
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.2f, 0.2f})), Lines{"Item"});
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({5, 5})), Lines{});
  // The contact machinery picks up the move made through the query.
  w.Box("Zone", 0, 0, true);
  EXPECT_EQ(w.Step(), (Lines{"Item:enter:Zone", "Zone:enter:Item"}));
}

// Back ends at x = 1.5, and Round, with radius 1 at x = 2.5, begins there, so the point (1.5, 0)
// lies on both edges and counts for both. The mask 1 << 5 then keeps only Round, which is on layer
// 5.
TEST(PhysicsQueries, PointQueriesListEveryColliderUnderThePointFirstCreatedFirst) {
  World w;
  w.Box("Back", 0, 0, false, {3, 3});
  w.Box("Front", 0.5f, 0, true);
  Object& round = w.engine().CreateObject("Round");
  round.AddComponent<CircleCollider2D>(1.0f);
  round.transform().SetPosition({2.5f, 0, 0});
  round.layer = 5;

  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.5f, 0})), (Lines{"Back", "Front"}));
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0})->name(), "Back");
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({1.5f, 0})), (Lines{"Back", "Round"}));  // edges count
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({1.5f, 0}, 1 << 5)), Lines{"Round"});
  EXPECT_EQ(Physics2D::OverlapPoint({9, 9}), nullptr);
  // Back's corner (1.5, 1.5) is 0.57 away, just within the radius of 0.6. Round's centre is about
  // 1.99 away, more than 1 + 0.6.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1.9f, 1.9f}, 0.6f)), Lines{"Back"});
}

// The inner scope ends the world before the queries run. "A" lay at the origin, so a leftover
// collider would be found.
TEST(PhysicsQueries, WithoutARunningEngineNothingIsFound) {
  {
    World w;
    w.Box("A", 0, 0, false);
  }
  EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}).empty());
  EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {1, 1}, 0), nullptr);
}

}  // namespace
