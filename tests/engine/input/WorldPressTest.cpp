// Press, hold and release of world objects: which object takes the press, and the order and
// count of the steps it gets.
#include <gtest/gtest.h>

#include "InputScene.h"
#include "support/Harness.h"

namespace {

using input_test::BoxSpec;
using input_test::MakeBox;
using input_test::MakeCamera;
using input_test::PointerRecorder;
using input_test::StepLog;
using testing_support::Harness;

// Loads a scene of recorder boxes and runs one frame before a test starts. Pointer input then goes
// in through the harness, each frame delivers its steps to the recorders, and these write to the
// one shared log. Take() empties that log, so every expectation covers just the steps since the
// previous Take().
struct WorldFixture {
  Harness h;
  std::shared_ptr<StepLog> log = std::make_shared<StepLog>();

  // Builds a scene with a camera and the given boxes, each with a recorder named after it.
  explicit WorldFixture(std::vector<BoxSpec> boxes) {
    // The builder keeps its own copy of the boxes but also captures this, so the fixture has to
    // stay at its address for as long as the scene can be built.
    h.Register("World", [this, boxes](eng::Engine& e) {
      MakeCamera(e);
      for (auto& b : boxes) MakeBox(e, b).AddComponent<PointerRecorder>(log, b.name);
    });
    h.Load("World");
    h.Frame();
  }
  // Copies the log and clears it in place. The recorders hold the same vector, so swapping in a
  // new one would leave them writing to the old.
  StepLog Take() {
    StepLog out = *log;
    log->clear();
    return out;
  }
  eng::Vec2 At(eng::Vec3 world) { return h.ScreenOf(world); }
};

// The press frame gives both Press and Hold, and each further held frame one Hold. The release
// runs two frames to show that the second adds nothing.
TEST(WorldPress, PressHoldsEveryHeldFrameFromThePressFrameAndReleasesOnce) {
  WorldFixture f({{"A", {0, 0, 0}}});
  f.h.PointerDown(f.At({0, 0, 0}));
  f.h.Frame();
  EXPECT_EQ(f.Take(), (StepLog{"A.Press", "A.Hold"}));
  f.h.Frames(2);
  EXPECT_EQ(f.Take(), (StepLog{"A.Hold", "A.Hold"}));
  f.h.PointerUp();
  f.h.Frames(2);
  EXPECT_EQ(f.Take(), (StepLog{"A.Release"}));
}

// The press stays with A for its whole life. The three Holds are the press frame, the frame over B
// and the frame off everything; B never appears in the log.
TEST(WorldPress, ReleaseArrivesWhereverThePointerIsAndOnlyToThePressedObject) {
  WorldFixture f({{"A", {0, 0, 0}}, {"B", {3, 0, 0}}});
  f.h.PointerDown(f.At({0, 0, 0}));
  f.h.Frame();
  f.h.PointerMove(f.At({3, 0, 0}));  // over B
  f.h.Frame();
  f.h.PointerMove({5, 5});  // off everything
  f.h.Frame();
  f.h.PointerUp();
  f.h.Frame();
  EXPECT_EQ(f.Take(), (StepLog{"A.Press", "A.Hold", "A.Hold", "A.Hold", "A.Release"}));
}

TEST(WorldPress, PressOnEmptySpaceGoesNowhereEvenWhenMovedOntoAnObject) {
  WorldFixture f({{"A", {0, 0, 0}}});
  f.h.PointerDown(f.At({3, 3, 0}));
  f.h.Frame();
  f.h.PointerMove(f.At({0, 0, 0}));
  f.h.Frame();
  f.h.PointerUp();
  f.h.Frame();
  EXPECT_TRUE(f.Take().empty());
}

// Down and up both arrive before a frame runs. The first frame still delivers Press with its Hold,
// and Release waits for the next one, so the steps keep their order.
TEST(WorldPress, TapFedBetweenTwoFramesIsNotLost) {
  WorldFixture f({{"A", {0, 0, 0}}});
  f.h.PointerDown(f.At({0, 0, 0}));
  f.h.PointerUp();
  f.h.Frame();
  EXPECT_EQ(f.Take(), (StepLog{"A.Press", "A.Hold"}));
  f.h.Frame();
  EXPECT_EQ(f.Take(), (StepLog{"A.Release"}));
}

struct TopCase {
  const char* name;
  std::vector<BoxSpec> boxes;  // all overlap at the origin
  const char* expected;
};
void PrintTo(const TopCase& c, std::ostream* os) { *os << c.name; }

class TopmostWorldObject : public ::testing::TestWithParam<TopCase> {};

// Checks the input system's own answer as well as the log, since the first step has to come from
// the same object that pressedWorldObject() names.
TEST_P(TopmostWorldObject, TakesThePress) {
  WorldFixture f(GetParam().boxes);
  f.h.PointerDown(f.At({0, 0, 0}));
  f.h.Frame();
  ASSERT_NE(f.h->system<eng::InputSystem>().pressedWorldObject(), nullptr);
  EXPECT_EQ(f.h->system<eng::InputSystem>().pressedWorldObject()->name(), GetParam().expected);
  EXPECT_EQ(f.Take().front(), std::string(GetParam().expected) + ".Press");
}

// Layer is compared first, then order, then tree position: layer 1 with order 0 beats layer 0 with
// order 99. In the first case B sits at x 0.2 with half width 0.5, so it spans -0.3 to 0.7 and
// still covers the pressed origin. A box with a renderer beats one without, even at order -50.
INSTANTIATE_TEST_SUITE_P(
    DrawingOrder, TopmostWorldObject,
    ::testing::Values(
        TopCase{"LaterInTreeOnEqualKeys", {{"A", {0, 0, 0}}, {"B", {0.2f, 0, 0}}}, "B"},
        TopCase{"HigherOrderWinsOverTree", {{"A", {0, 0, 0}, {1, 1}, true, 0, 5}, {"B", {0, 0, 0}}}, "A"},
        TopCase{"HigherLayerBeatsHigherOrder",
                {{"A", {0, 0, 0}, {1, 1}, true, 1, 0}, {"B", {0, 0, 0}, {1, 1}, true, 0, 99}}, "A"},
        TopCase{"DrawnBeatsUndrawn", {{"A", {0, 0, 0}, {1, 1}, true, 0, -50}, {"B", {0, 0, 0}, {1, 1}, false}}, "A"},
        TopCase{"UndrawnByTree", {{"A", {0, 0, 0}, {1, 1}, false}, {"B", {0, 0, 0}, {1, 1}, false}}, "B"},
        TopCase{"SmallerOnTopOfLarger", {{"Big", {0, 0, 0}, {4, 4}, true, 0, 1}, {"Small", {0, 0, 0}, {1, 1}, true, 0, 2}},
                "Small"}));

TEST(WorldPress, NothingMoreAfterTheObjectIsDeactivatedOrDestroyed) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
    WorldFixture f({{"A", {0, 0, 0}}});
    f.h.PointerDown(f.At({0, 0, 0}));
    f.h.Frame();
    eng::Object& a = f.h.Get("A");
    if (destroy)
      f.h->Destroy(a);
    else
      a.SetActive(false);
    // Drops the Press and Hold from before, and whatever the deactivation or destruction logged
    // itself, so the final check covers later frames only.
    f.Take();
    f.h.Frame();
    // The reference is dead once the object has been destroyed, so only the deactivated case may
    // use it.
    if (!destroy) a.SetActive(true);  // coming back does not bring the press back
    f.h.Frame();
    f.h.PointerUp();
    f.h.Frame();
    EXPECT_TRUE(f.Take().empty());
  }
}

TEST(WorldPress, DisabledComponentsAndCollidersAreSkipped) {
  WorldFixture f({{"A", {0, 0, 0}}, {"B", {0, 0, 0}}});
  // B is on top but its collider is off: the press goes to A.
  f.h.Get("B").GetComponent<eng::BoxCollider2D>()->SetEnabled(false);
  // A's recorder is off, a second recorder on A still hears everything.
  f.h.Get("A").GetComponent<PointerRecorder>()->SetEnabled(false);
  // Added after the first recorder was switched off, so the GetComponent lookup above could only
  // find the original one.
  f.h.Get("A").AddComponent<PointerRecorder>(f.log, "A2");
  f.h.Frame();
  f.h.TapScreen(f.At({0, 0, 0}));
  EXPECT_EQ(f.Take(), (StepLog{"A2.Press", "A2.Hold", "A2.Release"}));
}

// Finger 0 is down for three frames, which gives three Holds. Finger 1 goes down over B and up
// again meanwhile, and neither step reaches B or ends A's press.
TEST(WorldPress, PressOnTheFirstTouchGoesToTheWorldAndSecondTouchDoesNotPress) {
  WorldFixture f({{"A", {0, 0, 0}}, {"B", {3, 0, 0}}});
  auto& in = f.h->system<eng::InputSystem>();
  in.TouchDown(0, f.At({0, 0, 0}));
  f.h.Frame();
  in.TouchDown(1, f.At({3, 0, 0}));
  f.h.Frame();
  in.TouchUp(1);
  f.h.Frame();
  in.TouchUp(0);
  f.h.Frame();
  EXPECT_EQ(f.Take(), (StepLog{"A.Press", "A.Hold", "A.Hold", "A.Hold", "A.Release"}));
}

}  // namespace
