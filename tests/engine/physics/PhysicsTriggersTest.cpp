// Trigger notifications: who hears enter, stay and exit, when, and in which order.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/Collider2D.h"
#include "PhysicsTestWorld.h"

using namespace eng;
using physics_test::TriggerRecorder;
using physics_test::World;

namespace {

using Lines = std::vector<std::string>;

// An action before a one-step frame, and every notification the action and the frame give.
struct Beat {
  // Runs between frames, so the frame that follows is the first to see whatever it changed.
  std::function<void(World&)> act;
  // Exact lines in exact order. An empty list claims that nobody heard anything, not that the beat
  // is unchecked.
  Lines expect;
};

// Setup runs once in a fresh World and all beats share that world, so each beat starts from the
// positions and contacts the one before it left. Inserting or dropping a beat changes what the
// later ones must expect.
struct TriggerCase {
  const char* name;
  std::function<void(World&)> setup;
  std::vector<Beat> beats;
};

void Nothing(World&) {}

// Zone T (trigger) at the origin, mover M (plain) at x.
std::function<void(World&)> ZoneAndMover(float moverX) {
  // The mover's position is captured by value because the returned function is called long after
  // ZoneAndMover has returned. T is created before M, which is why T's line comes first in the
  // shared lists below. With 1x1 boxes the two overlap while their centres are less than 1 apart:
  // 0.9 still touches, 5 does not.
  return [moverX](World& w) {
    w.Box("T", 0, 0, true);
    w.Box("M", moverX, 0, false);
  };
}

// One contact gives two lines, one for each side. The three lists fit only a T created before M
// with a listening recorder on both; other cases spell out their lines.
const Lines kEnter{"T:enter:M", "M:enter:T"};
const Lines kStay{"T:stay:M", "M:stay:T"};
const Lines kExit{"T:exit:M", "M:exit:T"};

std::vector<TriggerCase> Cases() {
  return {
      {"MoveInAndOut",
       ZoneAndMover(5),
       {{Nothing, {}},
        {[](World& w) { w.MoveTo("M", 0.5f); }, kEnter},
        {Nothing, kStay},
        {[](World& w) { w.MoveTo("M", 0.9f); }, kStay},
        {[](World& w) { w.MoveTo("M", 5); }, kExit},
        {Nothing, {}}}},
      {"TwoNonTriggersReportNothing",
       [](World& w) {
         // The boxes overlap by 0.5 from the start and by 0.9 after the move, so the silence comes
         // from the missing trigger flag and not from distance.
         w.Box("T", 0, 0, false);
         w.Box("M", 0.5f, 0, false);
       },
       {{Nothing, {}}, {[](World& w) { w.MoveTo("M", 0.1f); }, {}}, {Nothing, {}}}},
      {"TwoTriggersBothHear",
       [](World& w) {
         // With both sides flagged the pair is still reported once: the same two lines as for one
         // trigger, not four.
         w.Box("T", 0, 0, true);
         w.Box("M", 5, 0, true);
       },
       {{[](World& w) { w.MoveTo("M", 0.2f); }, kEnter}, {Nothing, kStay}}},
      {"DisablingTheMoverEndsAtOnce",
       ZoneAndMover(0.5f),
       {{Nothing, kEnter},
        {[](World& w) { w.Get("M").GetComponent<Collider2D>()->SetEnabled(false); }, kExit},
        {Nothing, {}},
        {[](World& w) { w.Get("M").GetComponent<Collider2D>()->SetEnabled(true); }, kEnter}}},
      {"DisablingTheZoneEndsAtOnce",
       ZoneAndMover(0.5f),
       {{Nothing, kEnter}, {[](World& w) { w.Get("T").GetComponent<Collider2D>()->SetEnabled(false); }, kExit}}},
      {"DeactivatingTheObject",
       ZoneAndMover(0.5f),
       {{Nothing, kEnter},
        {[](World& w) { w.Get("M").SetActive(false); }, kExit},
        {[](World& w) { w.MoveTo("M", 0); }, {}},
        {[](World& w) { w.Get("M").SetActive(true); }, kEnter}}},
      {"DestroyedObjectHearsNothingMore",
       ZoneAndMover(0.5f),
       {{Nothing, kEnter},
        // Marked in this frame: its stay goes unheard, and its hide step sends the zone an exit.
        {[](World& w) { w.engine().Destroy(w.Get("M")); }, {"T:stay:M", "T:exit:M"}},
        {Nothing, {}}}},
      {"ChildFollowsItsParent",
       [](World& w) {
         w.Box("T", 0, 0, true);
         // P has no collider and no recorder, and the beats move only P. M can reach the zone or
         // leave it only through its parent's transform.
         Object& parent = w.engine().CreateObject("P");
         parent.transform().SetPosition({5, 0, 0});
         Object& child = w.engine().CreateObject("M", &parent);
         // Collider and recorder are added by hand because World::Box creates objects without a
         // parent.
         child.AddComponent<BoxCollider2D>();
         child.AddComponent<TriggerRecorder>(w.log);
       },
       {{Nothing, {}}, {[](World& w) { w.MoveTo("P", 0.5f); }, kEnter}, {[](World& w) { w.MoveTo("P", -5); }, kExit}}},
      {"TriggerFlagClearedEndsTheContact",
       ZoneAndMover(0.5f),
       {{Nothing, kEnter}, {[](World& w) { w.Get("T").GetComponent<Collider2D>()->isTrigger = false; }, kExit}}},
      {"ExitsComeBeforeEntersInAStep",
       [](World& w) {
         // A covers x from -0.5 to 0.5 and B from 2.5 to 3.5, so the move from 0 to 3 ends one
         // contact and begins the other within a single step.
         w.Box("A", 0, 0, true);
         w.Box("B", 3, 0, true);
         w.Box("M", 0, 0, false);
       },
       {{Nothing, {"A:enter:M", "M:enter:A"}},
        {[](World& w) { w.MoveTo("M", 3); }, {"A:exit:M", "M:exit:A", "B:enter:M", "M:enter:B"}}}},
      {"PairsInCreationOrderNotNameOrder",
       [](World& w) {
         // Zb is created first although Za sorts first by name. The zones overlap each other, and
         // M joins them before the first step, so three pairs begin at once: Zb with Za, Zb with
         // M, Za with M. Sorting by name would put Za's lines in front.
         w.Box("Zb", 0, 0, true);
         w.Box("Za", 0.2f, 0, true);
         w.Box("M", 5, 0, false);
       },
       {{[](World& w) { w.MoveTo("M", 0.1f); }, {"Zb:enter:Za", "Za:enter:Zb", "Zb:enter:M", "M:enter:Zb", "Za:enter:M", "M:enter:Za"}}}},
      {"DisabledComponentHearsNothing",
       [](World& w) {
         ZoneAndMover(5)(w);
         // Only the recorder is switched off. M's collider stays on, so T goes on hearing the
         // contact while M's own lines are missing.
         w.Recorder("M").SetEnabled(false);
       },
       {{[](World& w) { w.MoveTo("M", 0); }, {"T:enter:M"}}, {Nothing, {"T:stay:M"}}}},
      {"ScaleZeroTouchesNothingUntilScaledUp",
       [](World& w) {
         ZoneAndMover(0.2f)(w);
         // Set before the first step, so no step sees the zone at full size. M at 0.2 lies well
         // inside a 1x1 zone, and the last beat gets its enter from the scale alone, with nothing
         // moved.
         w.Get("T").transform().SetLocalScale({0, 0, 1});
       },
       {{Nothing, {}}, {Nothing, {}}, {[](World& w) { w.Get("T").transform().SetLocalScale({1, 1, 1}); }, kEnter}}},
      {"RotationTurnsTheOutline",
       [](World& w) {
         // Lying flat, T reaches only from -0.1 to 0.1 in y, and M starts at 0.5. Turned by 90
         // degrees it reaches from -1.5 to 1.5 in y and crosses M.
         w.Box("T", 0, 0, true, {3, 0.2f});
         w.Box("M", 0, 1, false);
       },
       {{Nothing, {}}, {[](World& w) { w.Get("T").transform().SetEulerAngles({0, 0, 90}); }, kEnter}}},
      {"CircleAgainstConcavePolygon",
       [](World& w) {
         Object& t = w.engine().CreateObject("T");
         // At (1.5, 1.5) a radius of 0.4 leaves 0.1 to both inner edges of the L, x = 1 and y = 1.
         // A test against the convex hull would report a contact here, since the hull's edge from
         // (2, 1) to (1, 2) runs through the circle's centre. The beat then moves the circle into
         // the upright arm.
         auto& circle = t.AddComponent<CircleCollider2D>(0.4f);
         circle.isTrigger = true;
         t.AddComponent<TriggerRecorder>(w.log);
         t.transform().SetPosition({1.5f, 1.5f, 0});  // in the notch of the L
         Object& m = w.engine().CreateObject("M");
         m.AddComponent<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
         m.AddComponent<TriggerRecorder>(w.log);
       },
       {{Nothing, {}}, {[](World& w) { w.MoveTo("T", 0.5f, 1.5f); }, kEnter}}},
  };
}

class PhysicsTriggers : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(PhysicsTriggers, NotificationSequence) {
  World w;
  GetParam().setup(w);
  int beat = 0;
  for (const Beat& b : GetParam().beats) {
    b.act(w);
    // Lines from the act come first, then those of the frame. Both are compared as one list, so a
    // beat fixes order and count but not which half gave a line.
    Lines got = w.Take();
    for (auto& line : w.Step()) got.push_back(line);
    // EXPECT rather than ASSERT: later beats still run after a mismatch, and the beat number tells
    // which entry of the table failed.
    EXPECT_EQ(got, b.expect) << "beat " << beat;
    ++beat;
  }
}

// The case name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Physics, PhysicsTriggers, ::testing::ValuesIn(Cases()),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(PhysicsTriggerStay, EveryStayStepSeesTheFixedStepAndTheyAddUp) {
  World w;
  w.Box("T", 0, 0, true);
  w.Box("M", 0.5f, 0, false);
  // One second of 60 fps frames is 50 fixed steps: an enter, then 49 stays.
  w.harness.Advance(1.0f);
  // The same recorder is used to the end, so its sum carries over from the first contact to the
  // second.
  auto& rec = w.Recorder("T");
  ASSERT_EQ(rec.stayDeltas.size(), 49u);
  for (float d : rec.stayDeltas) EXPECT_FLOAT_EQ(d, 0.02f);
  EXPECT_NEAR(rec.stayTime, 49 * 0.02f, 1e-4f);
  // Separate stays add up in the component's own sum.
  w.MoveTo("M", 5);
  // This step brings the exits and the next one an enter; neither adds time. The single stay after
  // them takes the sum from 0.98 to 1.0.
  w.Step();
  w.MoveTo("M", 0.5f);
  w.Step();  // enter
  w.Step();  // stay
  EXPECT_NEAR(rec.stayTime, 50 * 0.02f, 1e-4f);
}

// Disables the collider of whatever enters it, as a level does once an item is placed.
class SwallowOnEnter : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override { other.SetEnabled(false); }
};

TEST(PhysicsTriggerReentry, DisablingTheOtherColliderInsideEnterEndsTheContactCleanly) {
  World w;
  w.Box("T", 0, 0, true);
  // Added after the recorder that Box attaches, so T's enter line is written before M's collider
  // goes off. The other way round, the exit would be logged ahead of its enter.
  w.Get("T").AddComponent<SwallowOnEnter>();
  w.Box("M", 0.5f, 0, false);
  w.Box("N", -0.5f, 0, false);
  // T hears M, disables it (exits to both), and M's side of the enter is dropped; same for N.
  EXPECT_EQ(w.Step(), (Lines{"T:enter:M", "T:exit:M", "M:exit:T", "T:enter:N", "T:exit:N", "N:exit:T"}));
  EXPECT_EQ(w.Step(), Lines{});
  // Silence alone could hide a contact that is still remembered; the count shows that both are
  // gone.
  EXPECT_EQ(w.physics().reportedContactCount(), 0u);
}

class ThrowOnEnter : public Component {
 public:
  void OnTriggerEnter2D(Collider2D&) override { throw std::runtime_error("level bug"); }
};

TEST(PhysicsTriggerReentry, AThrowingListenerIsLoggedAndTheOthersStillHear) {
  World w;
  Object& t = w.engine().CreateObject("T");
  // T is built by hand because Box would attach the recorder first, and the throwing listener has
  // to come before it for the test to mean anything.
  t.AddComponent<BoxCollider2D>().isTrigger = true;
  t.AddComponent<ThrowOnEnter>();  // before the recorder on the same object
  t.AddComponent<TriggerRecorder>(w.log);
  w.Box("M", 0.5f, 0, false);
  EXPECT_EQ(w.Step(), kEnter);
  EXPECT_TRUE(w.harness.log().Contains("level bug"));
}

TEST(PhysicsTriggerScenes, ReplacingTheSceneEndsItsContactsSilently) {
  World w;
  // T is created inside the scene's build function, so it belongs to "Zone" and goes with it. M is
  // created after the load and kept, so it outlives its partner.
  w.harness.Register("Zone", [&](Engine& e) {
    Object& t = e.CreateObject("T");
    t.AddComponent<BoxCollider2D>().isTrigger = true;
    t.AddComponent<TriggerRecorder>(w.log);
  });
  w.harness.Register("Empty", [](Engine&) {});
  w.harness.Load("Zone");
  Object& kept = w.engine().CreateObject("M");
  kept.AddComponent<BoxCollider2D>();
  kept.AddComponent<TriggerRecorder>(w.log);
  w.engine().KeepAcrossLoads(kept);
  EXPECT_EQ(w.Step(), kEnter);
  w.engine().LoadScene("Empty");
  EXPECT_EQ(w.Step(), kStay);  // the switch happens at the end of this frame, silently
  EXPECT_EQ(w.Step(), Lines{});
  // The one collider left is M's. M survives the switch and still gets no exit line for the T it
  // was touching.
  EXPECT_EQ(w.physics().colliderCount(), 1u);
  EXPECT_EQ(w.physics().reportedContactCount(), 0u);
}

TEST(PhysicsTriggerScenes, DestroyingBothSidesInOneFrameSendsNothingToTheDying) {
  World w;
  w.Box("T", 0, 0, true);
  w.Box("M", 0.5f, 0, false);
  // The enter lines are taken and dropped here, so the check below sees only what the destruction
  // gives.
  w.Step();
  // Both are marked before the frame runs. With only M marked, as in
  // DestroyedObjectHearsNothingMore, the surviving zone still hears a stay and an exit.
  w.engine().Destroy(w.Get("T"));
  w.engine().Destroy(w.Get("M"));
  EXPECT_EQ(w.Step(), Lines{});
  EXPECT_EQ(w.physics().colliderCount(), 0u);
}

}  // namespace
