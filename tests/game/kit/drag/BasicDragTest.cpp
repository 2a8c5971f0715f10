// Pressing, following and releasing the base drags through the real input path.
#include "engine/physics/Collider2D.h"
#include "game/kit/drag/BasicDrag.h"
#include "game/kit/drag/BasicDrag2.h"
#include "game/kit/drag/BasicDrag4.h"
#include "game/kit/drag/DragScene.h"
#include "game/kit/drag/EventDrag.h"
#include "game/kit/drag/FixedDrag3.h"

using namespace drag_test;
using eng::Vec3;

namespace {

// The offset is item minus pointer at the press: (1, 1) - (1.3, 1.2) = (-0.3, -0.2). Adding it to
// the last pointer place, (3, -2), gives (2.7, -2.2).
TEST_F(DragScene, ObjectFollowsThePointerKeepingWhereItWasGrabbed) {
  auto& d = Add<BasicDrag>({1, 1, 0});
  d.is_allowed_to_return = false;
  int downs = 0;
  d.mouseDownEvent.AddListener([&] { ++downs; });
  Press({1.3f, 1.2f, 0});
  EXPECT_TRUE(d.isDragging);
  EXPECT_EQ(downs, 1);
  ExpectNear(d.offset, {-0.3f, -0.2f, 0}, "offset");
  MoveTo({2, -1, 0});
  MoveTo({3, -2, 0});
  ExpectNear(d.transform().position(), {2.7f, -2.2f, 0}, "dragged item");
  Release();
  EXPECT_FALSE(d.isDragging);
  // A return glide would be over within this wait, so an unmoved item shows that none began.
  h.Advance(0.6f);
  ExpectNear(d.transform().position(), {2.7f, -2.2f, 0}, "dropped item");
}

TEST_F(DragScene, DragSpeedIsAFollowFactorClampedToZeroToOne) {
  struct Case {
    float speed;
    float expectedX;  // after one frame of the pointer 2 units to the right
  };
  // The clamped speed is the share of the gap closed in one frame: 0.5 covers half of the 2 units,
  // 2 counts as 1 and lands on the pointer, and -1 counts as 0 and leaves the item still.
  const Case cases[] = {{1, 2}, {0.5f, 1}, {2, 2}, {-1, 0}};
  for (const auto& c : cases) {
    auto& d = Add<BasicDrag2>({0, 0, 0});
    d.SetDragSpeed(c.speed);
    d.is_allowed_to_return = false;
    Press({0, 0, 0});
    MoveTo({2, 0, 0});
    EXPECT_NEAR(d.transform().position().x, c.expectedX, 2e-3f) << "DragSpeed " << c.speed;
    Release();
    // The old item goes before the next is added at the same spot, so that the next press can meet
    // just one collider.
    h->Destroy(d.object());
    h.Frame();
  }
}

TEST_F(DragScene, ReleaseGlidesBackInLocalCoordinatesWithTheColliderOff) {
  auto& d = Add<BasicDrag>({0, 0, 0});
  auto* col = d.object().GetComponent<eng::Collider2D>();
  int downs = 0;
  d.mouseDownEvent.AddListener([&] { ++downs; });
  // The parent stands at (0.5, 0.25), so an item at the world origin has the local position (-0.5,
  // -0.25). The return is checked against this local value, not the world one.
  const Vec3 home = d.transform().localPosition();
  ExpectNear(home, Vec3{0, 0, 0} - kParentAt, "local start");
  h.Drag(d.object(), {2, 2, 0});
  EXPECT_EQ(downs, 1);
  EXPECT_FALSE(col->enabled()) << "the collider is off for the glide";
  // Partway through, the item must be strictly between 2 and 0. The bounds rule out both a glide
  // that has not begun and a jump straight home.
  h.Advance(0.2f);
  const Vec3 mid = d.transform().position();
  EXPECT_GT(mid.x, 0.05f);
  EXPECT_LT(mid.x, 1.95f);
  // A press on the gliding item finds no collider.
  h.Tap(d.object());
  EXPECT_EQ(downs, 1);
  EXPECT_FALSE(d.isDragging);
  // With the 0.2 s above this makes 0.6 s, enough for the glide to end and the collider to come
  // back on.
  h.Advance(0.4f);
  ExpectNear(d.transform().localPosition(), home, "returned item");
  EXPECT_TRUE(col->enabled());
  h.Tap(d.object());
  EXPECT_EQ(downs, 2) << "pressable again after the glide";
}

// How many times one release raises mouseUpEvent, by type, callMouUp and return.
TEST_F(DragScene, ReleaseRaisesMouseUpAsEachTypeSays) {
  struct Case {
    const char* type;
    std::function<DragComponent&(DragScene&)> make;
    bool callMouUp;
    int upsReturning;
    int upsStaying;
  };
  // BasicDrag raises the event on either kind of release, while the other types raise it just when
  // the item returns. Where callMouUp is read, it adds one more in both cases: 1 + 1 = 2 returning
  // and 0 + 1 = 1 staying.
  const Case cases[] = {
      {"BasicDrag", [](DragScene& s) -> DragComponent& { return s.Add<BasicDrag>({0, 0, 0}); }, false, 1, 1},
      {"BasicDrag2", [](DragScene& s) -> DragComponent& { return s.Add<BasicDrag2>({0, 0, 0}); }, false, 1, 0},
      {"BasicDrag4", [](DragScene& s) -> DragComponent& { return s.Add<BasicDrag4>({0, 0, 0}); }, false, 1, 0},
      {"BasicDrag4 callMouUp", [](DragScene& s) -> DragComponent& { return s.Add<BasicDrag4>({0, 0, 0}); }, true, 2,
       1},
      {"FixedDrag3 callMouUp", [](DragScene& s) -> DragComponent& { return s.Add<FixedDrag3>({0, 0, 0}); }, true, 2,
       1},
      {"EventDrag", [](DragScene& s) -> DragComponent& { return s.Add<EventDrag>({0, 0, 0}); }, false, 1, 0},
      // callMouUp belongs to BasicDrag4; the other types never read it.
      {"BasicDrag2 callMouUp", [](DragScene& s) -> DragComponent& { return s.Add<BasicDrag2>({0, 0, 0}); }, true, 1,
       0},
  };
  for (const auto& c : cases) {
    for (bool returning : {true, false}) {
      DragComponent& d = c.make(*this);
      d.callMouUp = c.callMouUp;
      d.is_allowed_to_return = returning;
      int ups = 0;
      d.mouseUpEvent.AddListener([&] { ++ups; });
      // The count is read with no wait for the glide, so the raises must come with the release
      // itself.
      h.Drag(d.object(), {1, 1, 0});
      EXPECT_EQ(ups, returning ? c.upsReturning : c.upsStaying) << c.type << (returning ? " returning" : " staying");
      // The listener holds ups by reference, so the item has to go before this pass of the loop
      // ends.
      h->Destroy(d.object());
      h.Frame();
    }
  }
}

TEST_F(DragScene, EventDragRaisesItsOwnEventsAfterTheBaseAndDownEvenWhenLocked) {
  auto& d = Add<EventDrag>({0, 0, 0});
  std::vector<std::string> order;
  d.mouseDownEvent.AddListener([&] { order.push_back("mouseDown"); });
  d.OnDownEventWiring().AddListener([&] { order.push_back("OnDown"); });
  d.mouseUpEvent.AddListener([&] { order.push_back("mouseUp"); });
  d.OnUpEventWiring().AddListener([&] { order.push_back("OnUp"); });
  // With the return off, the base raises no mouseUp for this type, which is why the expected order
  // lacks it although a listener is attached.
  d.is_allowed_to_return = false;
  h.Drag(d.object(), {1, 0, 0});
  EXPECT_EQ(order, (std::vector<std::string>{"mouseDown", "OnDown", "OnUp"}));
  order.clear();
  // The lock silences the base's mouseDown, but the type's own pair still comes through. The pause
  // further down silences both.
  d.is_dragable = false;
  h.Tap(d.object());
  EXPECT_EQ(order, (std::vector<std::string>{"OnDown", "OnUp"}));
  order.clear();
  Preferences::isPause = true;
  h.Tap(d.object());
  EXPECT_TRUE(order.empty());
}

TEST_F(DragScene, ReleaseWhilePausedLeavesTheDragOpenUntilTheNextAcceptedPress) {
  auto& d = Add<BasicDrag>({0, 0, 0});
  auto* col = d.object().GetComponent<eng::Collider2D>();
  int ups = 0;
  d.mouseUpEvent.AddListener([&] { ++ups; });
  Press({0, 0, 0});
  MoveTo({1.5f, 1, 0});
  // Pausing in mid-hold makes the drag miss its own release: isDragging stays true, mouseUp is not
  // raised and no glide starts, even though the pointer is up.
  Preferences::isPause = true;
  MoveTo({3, 3, 0});
  ExpectNear(d.transform().position(), {1.5f, 1, 0}, "paused hold does not move");
  Release();
  h.Advance(0.6f);
  EXPECT_TRUE(d.isDragging);
  EXPECT_EQ(ups, 0);
  EXPECT_TRUE(col->enabled()) << "no glide started";
  ExpectNear(d.transform().position(), {1.5f, 1, 0}, "paused release");
  // A press while paused is ignored too.
  Press({1.5f, 1, 0});
  Release();
  EXPECT_TRUE(d.isDragging);
  Preferences::isPause = false;
  // This press is accepted and starts afresh from (1.5, 1), which becomes the new home in place of
  // the origin. Its release is the one that counts, so ups ends at 1, not 2.
  h.Drag(d.object(), {2, 2, 0});
  EXPECT_FALSE(d.isDragging);
  EXPECT_EQ(ups, 1);
  h.Advance(0.6f);
  ExpectNear(d.transform().position(), {1.5f, 1, 0}, "glides back to where the accepted press found it");
}

TEST_F(DragScene, ResetPositionUnlocksOnlyWhenItsGlideEnds) {
  auto& d = Add<BasicDrag4>({0, 0, 0});
  auto* col = d.object().GetComponent<eng::Collider2D>();
  d.is_allowed_to_return = false;
  int downs = 0, ups = 0;
  d.mouseDownEvent.AddListener([&] { ++downs; });
  d.mouseUpEvent.AddListener([&] { ++ups; });
  h.Drag(d.object(), {2, 1, 0});
  d.is_dragable = false;  // the level locks it where it was dropped
  ExpectNear(d.transform().position(), {2, 1, 0}, "dropped");
  // The operation is looked up by its string name, so renaming the method without its registered
  // name would break this call.
  ASSERT_TRUE(d.CallOperation("ResetPosition")) << "scene wiring reaches it by name";
  EXPECT_FALSE(col->enabled());
  // Checked in mid-glide: both flags must still be false here, since unlocking early would let the
  // item be taken before it is home. The 0.35 s below brings the total to 0.6 s, past the end.
  h.Advance(0.25f);
  EXPECT_FALSE(d.is_dragable);
  EXPECT_FALSE(d.is_allowed_to_return);
  h.Tap(d.object());
  EXPECT_EQ(downs, 1) << "a press during the glide cannot land";
  h.Advance(0.35f);
  ExpectNear(d.transform().position(), {0, 0, 0}, "reset");
  EXPECT_TRUE(d.is_dragable);
  EXPECT_TRUE(d.is_allowed_to_return);
  EXPECT_TRUE(col->enabled());
  EXPECT_EQ(ups, 0) << "ResetPosition raises nothing";
  h.Tap(d.object());
  EXPECT_EQ(downs, 2);
}

TEST_F(DragScene, TapOnALockedItemThatMayReturnGlidesItToItsLastAcceptedPress) {
  auto& d = Add<BasicDrag>({0, 0, 0});
  auto release = Tone("release");
  d.SetItemReleaseSound(release);
  d.isReleaseSound = true;
  d.is_allowed_to_return = false;
  h.Drag(d.object(), {2, 1, 0});
  EXPECT_EQ(effect(0).clip(), release);
  // The tone lasts a second, so it is cut here. Otherwise the last check could hear this first
  // release instead of the locked one.
  effect(0).Stop();
  d.is_dragable = false;
  d.is_allowed_to_return = true;
  // The locked tap at (2, 1) does not record a new start, so home is still the origin from the
  // drag above. A release sound begun here would still be playing after the 0.6 s wait.
  h.Tap(d.object());
  h.Advance(0.6f);
  ExpectNear(d.transform().position(), {0, 0, 0}, "glided home");
  EXPECT_FALSE(effect(0).isPlaying()) << "no release sound on a locked item";
}

TEST_F(DragScene, FirstHoldFrameOfANewDragMeasuresFromTheEndOfThePreviousDrag) {
  auto& d = Add<BasicDrag2>({2, 0, 0});
  auto drag = Tone("drag");
  d.DragSound = drag;
  d.isDragSound = true;
  d.is_allowed_to_return = false;
  // No earlier drag has set the reference point, so it is still the origin, and holding still at x
  // = 2 counts as a move of 2 units and starts the sound.
  Press({2, 0, 0});
  EXPECT_TRUE(dragChannel().isPlaying()) << "2 units from the origin on the first hold frame";
  EXPECT_EQ(dragChannel().clip(), drag);
  Release();
  EXPECT_FALSE(dragChannel().isPlaying()) << "release stops it";
  // Grabbed again where it was dropped: nothing moved since the last hold frame.
  Press({2, 0, 0});
  EXPECT_FALSE(dragChannel().isPlaying());
  MoveTo({2.03f, 0, 0});
  EXPECT_FALSE(dragChannel().isPlaying()) << "0.03 units is below the drag-sound threshold";
  MoveTo({2.5f, 0, 0});
  EXPECT_TRUE(dragChannel().isPlaying());
  // Called with the pointer still down, to show that the sound stops without a release.
  d.ResetPosition();
  EXPECT_FALSE(dragChannel().isPlaying()) << "ResetPosition stops it";
  Release();
}

TEST_F(DragScene, AcceptedPressPlaysThePickSoundAndCanLiftTheItemAboveItsSiblings) {
  auto& d = Add<BasicDrag>({0, 0, 0});
  // Added second, it takes sibling index 1 and leaves the item at 0, so the lift has somewhere to
  // go. It stands at (3, 3), clear of the tap.
  Add<BasicDrag>({3, 3, 0}, "Other");
  auto pick = Tone("pick");
  d.SetItemPickSound(pick);
  d.isChangeSortingOrder = true;
  ASSERT_EQ(d.transform().GetSiblingIndex(), 0);
  h.Tap(d.object());
  EXPECT_EQ(effect(0).clip(), pick);
  EXPECT_TRUE(effect(0).isPlaying());
  EXPECT_EQ(d.transform().GetSiblingIndex(), 1);
}

}  // namespace
