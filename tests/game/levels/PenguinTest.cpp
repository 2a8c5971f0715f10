// The penguin and the fridge: the zoom locks at its limit, and only a locked zoom lets the
// penguin in; opened too small, the fridge shakes him off until it is zoomed up too.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"
#include "game/levels/Level48_Penguin.h"
#include "game/levels/LevelPlayFixture.h"
#include "scenes/Autopilot.h"
#include "support/TouchArea.h"

namespace {

// Plays the fridge level with wheel zooms, taps and drags, and compares the resulting scales with
// the level's own constants. One test zooms the shut fridge to its limit before opening it; the
// other opens it at once, has the penguin refused, then zooms the open fridge and repeats the
// drop. Both finish at the tick, so the second shows that a refusal leaves the level winnable.
class Penguin : public level_tests::LevelPlayFixture {
 protected:
  Level48_Penguin& StartLevel() {
    Start(scenes::LevelScene("Level48_Penguin"));
    level = h->FindFirst<Level48_Penguin>();
    return *level;
  }
  // Mouse wheel notches over a picture, one a frame, the button up.
  void Wheel(const char* over, int notches) {
    auto& input = h.engine().system<eng::InputSystem>();
    // The pointer must rest on the picture before the notches arrive, and the released button
    // keeps this from being a drag.
    input.SetMouse(h.ScreenOf(h.Get(over)), false);
    for (int i = 0; i < notches; ++i) {
      input.AddWheel(1);
      h.Frame();
    }
  }
  float Scale(const char* name) { return h.Get(name).transform().localScale().x; }
  // Reads whether the image component is enabled, which is separate from the object being active
  // as Shown reports it.
  bool ShutDrawn() { return level->fridgeImage->enabled(); }
  eng::Handle<Level48_Penguin> level;
};

TEST_F(Penguin, ZoomedToItsLimitTheFridgeLocksOpensBigAndTheDoorClosesOnHim) {
  auto& l = StartLevel();
  Wheel("Fridge", 3);
  EXPECT_GT(Scale("Fridge"), 0.5f);
  EXPECT_FALSE(l.pinchZoom->zoomLocked);
  // Thirteen notches in all, more than the limit needs; the exact match below shows that the scale
  // stops there and does not overshoot.
  Wheel("Fridge", 10);
  EXPECT_FLOAT_EQ(Scale("Fridge"), Level48_Penguin::kOpenScaleLocked);
  EXPECT_TRUE(l.pinchZoom->zoomLocked);
  h.Tap("FridgeBtn");
  EXPECT_TRUE(Shown("FridgeOpen"));
  EXPECT_FALSE(Shown("Fridge"));
  EXPECT_FALSE(ShutDrawn());
  EXPECT_FLOAT_EQ(Scale("FridgeOpen"), Level48_Penguin::kOpenScaleLocked);
  EXPECT_TRUE(l.pinchZoomOpend->zoomLocked) << "the open fridge's zoom is locked with it";
  EXPECT_TRUE(Playing(l.fridgeOpenClip));
  EXPECT_FALSE(l.fridgeButton->interactable);

  h.DragTo(h.Get("Penguin"), h.Get("FridgeInside"));
  EXPECT_FALSE(l.penguin->is_dragable);
  h.Advance(1.05f);
  EXPECT_FALSE(Shown("Penguin"));
  EXPECT_FALSE(Shown("FridgeOpen"));
  EXPECT_TRUE(ShutDrawn());
  EXPECT_FLOAT_EQ(Scale("FridgeShut"), Level48_Penguin::kOpenScaleLocked);
  // Played compares just the clip, so a SoundData with nothing else filled in is enough to look
  // for the closing sound.
  SoundData closing;
  closing.clip = l.fridgeCloseClip;
  EXPECT_TRUE(Played(*SoundManager::Instance, closing));
  EXPECT_FALSE(TickShown());
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 1.1f)) << "the tick a second after the door shuts";
}

// Unzoomed, the handle was 26 x 96 screen pixels: a tap beside it, on the door's edge,
// opens the door too.
TEST_F(Penguin, ATapBesideTheSmallHandleOpensTheDoor) {
  StartLevel();
  const eng::Vec3 reach = Pos("FridgeBtn"), handle = Pos("Kitchen/Fridge/FridgeDoor/FridgeBtn/Handle");
  h.TapScreen(h.ScreenOf(reach + (reach - handle) * 8));  // 80 pixels of the picture left of the handle
  h.Frame();
  EXPECT_TRUE(Shown("FridgeOpen"));
}

// On a phone, unzoomed, the handle takes a finger, and so does the door beside it, where a
// pinch starts (both fingers on the door, not on the handle).
TEST_F(Penguin, UnzoomedTheHandleAndTheDoorBesideItEachTakeAFingerOnAPhone) {
  StartLevel();
  for (const char* name : {"FridgeBtn", "Fridge"}) {
    SCOPED_TRACE(name);
    auto at = scenes::PressPointOf(h.Get(name));
    ASSERT_TRUE(at);
    auto span = testing_support::MeasureTouchArea(h.engine(), *at);
    EXPECT_EQ(span.taker, &h.Get(name));
    EXPECT_GE(span.widthCss, testing_support::kFingerCss);
    EXPECT_GE(span.heightCss, testing_support::kFingerCss);
  }
}

TEST_F(Penguin, OpenedTooSmallItShakesHimOffUntilTheOpenFridgeIsZoomedUpToo) {
  auto& l = StartLevel();
  h.Tap("FridgeBtn");
  EXPECT_FLOAT_EQ(Scale("FridgeOpen"), Level48_Penguin::kOpenScaleSmall);
  EXPECT_FALSE(l.pinchZoomOpend->zoomLocked);
  eng::Vec3 home = Pos("Penguin"), fridgeAt = Pos("FridgeOpen");
  // Dropped in the small fridge: it shakes, he is not taken and goes back.
  eng::Vec2 from = h.ScreenOf(h.Get("Penguin"));
  // The drag is made by hand so that the pointer is still down when the shake is checked; the
  // release comes afterwards.
  h.PointerDown(from);
  h.Frame();
  for (int i = 1; i <= 12; ++i) {
    // Step 3 of 12 is a quarter of the way and step 12 is on the target. The target is looked up
    // again at each step, so a moved fridge is followed.
    h.PointerMove(from + (h.ScreenOf(h.Get("FridgeInside")) - from) * (static_cast<float>(i) / 12));
    h.Frame();
  }
  h.Advance(0.1f);
  EXPECT_GT(eng::Vec3::Distance(Pos("FridgeOpen"), fridgeAt), 0.001f) << "shaking";
  h.PointerUp();
  h.Advance(1.2f);
  EXPECT_TRUE(l.penguin->is_dragable);
  EXPECT_NEAR(eng::Vec3::Distance(Pos("Penguin"), home), 0, 0.01f) << "back where he was";
  EXPECT_NEAR(eng::Vec3::Distance(Pos("FridgeOpen"), fridgeAt), 0, 1e-3f) << "the shake settles";
  EXPECT_FALSE(Shown("VerdictImage"));

  Wheel("FridgeOpen", 6);
  EXPECT_TRUE(l.pinchZoomOpend->zoomLocked);
  EXPECT_FLOAT_EQ(Scale("FridgeOpen"), Level48_Penguin::kOpenScaleLocked);
  h.DragTo(h.Get("Penguin"), h.Get("FridgeInside"));
  // The limit covers both waits seen in the other test: about 1.05 s for the door and up to 1.1 s
  // more for the tick.
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 2.2f));
  EXPECT_FALSE(Shown("Penguin"));
}

}  // namespace
