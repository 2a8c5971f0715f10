// The pinch-and-wheel zoom and the three-position switch, through real touches, the wheel
// and real swipes on UI elements.
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/kit/drag/GestureScene.h"
#include "game/kit/drag/PinchAndMouseZoomUI.h"
#include "game/kit/drag/UIPositionSliderInstant.h"

using eng::Vec2;

namespace {

// A 600 x 600 picture at the screen's centre (screen pixels equal reference pixels here).
class Zoom : public gesture_test::GestureScene {
 public:
  // The base SetUp runs first because the panel is added to the scene's canvas. The listener is in
  // place before the first frame, so locks counts from the start.
  void SetUp() override {
    GestureScene::SetUp();
    auto& pic = scenes::art::Panel(*canvas, "Fridge", {.size = {600, 600}, .fill = eng::Color::White(), .radius = 0});
    zoom = &pic.AddComponent<PinchAndMouseZoomUI>();
    zoom->onMaxScaleReached.AddListener([this] { ++locks; });
    h.Frame();
  }
  float Scale() { return zoom->transform().localScale().x; }
  // Each call adds one wheel movement and runs one frame, so repeated calls compound as separate
  // zoom steps and are not summed into one.
  void Wheel(float dy) {
    input().AddWheel(dy);
    h.Frame();
  }
  // Two fingers from a and b, moved to a2 and b2 over `steps` frames, then lifted.
  void Pinch(Vec2 a, Vec2 b, Vec2 a2, Vec2 b2, int steps = 10) {
    // Both fingers go down before the frame runs, so the pinch begins with two touches at their
    // starting distance.
    input().TouchDown(0, a);
    input().TouchDown(1, b);
    h.Frame();
    for (int i = 1; i <= steps; ++i) {
      // t ends at exactly 1, so the last move puts the fingers on a2 and b2.
      float t = static_cast<float>(i) / static_cast<float>(steps);
      input().TouchMove(0, a + (a2 - a) * t);
      input().TouchMove(1, b + (b2 - b) * t);
      h.Frame();
    }
    input().TouchUp(0);
    input().TouchUp(1);
    h.Frame();
  }

  PinchAndMouseZoomUI* zoom = nullptr;
  int locks = 0;
};

// The picture covers 240 to 840 across and 660 to 1260 up the screen, so pinch points up to 150 px
// either side of the centre stay on it.
constexpr Vec2 kCentre{540, 960};

TEST_F(Zoom, TheWheelZoomsInStepsWithinTheLimitsAndMaxLocks) {
  EXPECT_EQ(PinchAndMouseZoomUI::Instance.get(), zoom);
  EXPECT_EQ(zoom->target.get(), zoom->object().GetComponent<eng::RectTransform>()) << "its own element";
  Wheel(1);
  EXPECT_NEAR(Scale(), 1.15f, 1e-5f);
  Wheel(0.005f);
  EXPECT_NEAR(Scale(), 1.15f, 1e-5f) << "a twitch of the wheel is ignored";
  // From 1.15, five steps of x 0.85 give about 0.51 and the sixth would give 0.43, so the limit
  // holds for the rest of the loop.
  for (int i = 0; i < 20; ++i) Wheel(-1);
  EXPECT_FLOAT_EQ(Scale(), 0.5f) << "never below minScale";
  EXPECT_FALSE(zoom->zoomLocked);
  // From 0.5, twelve steps of x 1.15 give about 2.68 and the thirteenth passes 3. That step is cut
  // to 3 and locks; the seven after it must not raise the event again.
  for (int i = 0; i < 20; ++i) Wheel(1);
  EXPECT_EQ(zoom->transform().localScale(), (eng::Vec3{3, 3, 3}));
  EXPECT_TRUE(zoom->zoomLocked);
  EXPECT_EQ(locks, 1);
  Wheel(-3);
  EXPECT_FLOAT_EQ(Scale(), 3) << "locked: input ignored";
  // ResetZoom has to clear the lock as well as the scale, or the wheel step below would be
  // ignored.
  zoom->ResetZoom();
  EXPECT_EQ(zoom->transform().localScale(), (eng::Vec3{1, 1, 1}));
  EXPECT_FALSE(zoom->zoomLocked);
  Wheel(-1);
  EXPECT_NEAR(Scale(), 0.85f, 1e-5f);
}

TEST_F(Zoom, AZoomLandingExactlyOnMaxScaleLocksOnce) {
  // 2 and 1.5 multiply to 3 without rounding, so this checks that reaching the limit locks just as
  // passing it does.
  zoom->transform().SetLocalScale({2, 2, 2});
  zoom->mouseZoomSpeed = 0.5f;
  Wheel(1);  // (1 + 0.5) x 2 = 3
  EXPECT_FLOAT_EQ(Scale(), 3);
  EXPECT_EQ(locks, 1);
  Wheel(1);
  EXPECT_EQ(locks, 1);
}

TEST_F(Zoom, TwoFingersSpreadOnThePictureZoomByTheirDistance) {
  // 100 px apart to 300 px apart: 200 px x 0.005, compounded frame by frame.
  Pinch(kCentre - Vec2{50, 0}, kCentre + Vec2{50, 0}, kCentre - Vec2{150, 0}, kCentre + Vec2{150, 0});
  // The distance grows 20 px a frame, a factor of 1.1, and ten frames give about 2.59. A single
  // step for the whole 200 px would give only 2. The upper bound keeps clear of 3, where the lock
  // would make the next pinch do nothing.
  EXPECT_GT(Scale(), 2.0f);
  EXPECT_LT(Scale(), 2.9f);
  float spread = Scale();
  Pinch(kCentre - Vec2{150, 0}, kCentre + Vec2{150, 0}, kCentre - Vec2{100, 0}, kCentre + Vec2{100, 0});
  EXPECT_LT(Scale(), spread) << "pinching in shrinks";
}

TEST_F(Zoom, PinchesThatDoNotCountChangeNothing) {
  struct Case {
    const char* what;
    bool paused;
    int fingers;
    bool secondOutside;
  };
  const Case cases[] = {
      {"one finger off the picture", false, 2, true},
      {"three fingers", false, 3, false},
      {"a panel is open", true, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The pause flag is static and outlives the test, so each case sets it and clears it again at
    // the end.
    Preferences::isPause = c.paused;
    Vec2 a = kCentre - Vec2{50, 0};
    // 1700 lies above the picture's edge at 1260, while the first finger stays on it.
    Vec2 b = c.secondOutside ? Vec2{540, 1700} : kCentre + Vec2{50, 0};
    input().TouchDown(0, a);
    input().TouchDown(1, b);
    if (c.fingers == 3) input().TouchDown(2, kCentre + Vec2{0, 100});
    h.Frame();
    for (int i = 1; i <= 10; ++i) {
      input().TouchMove(0, a - Vec2{10.0f * i, 0});
      input().TouchMove(1, b + Vec2{10.0f * i, 0});
      h.Frame();
    }
    // The spread above would zoom to about 2.6 if it counted. The wheel alone gives 1 + 2 x 0.15 =
    // 1.3, and nothing at all while paused.
    input().AddWheel(2);
    h.Frame();
    for (int f = 0; f < c.fingers; ++f) input().TouchUp(f);
    h.Frame();
    EXPECT_FLOAT_EQ(Scale(), c.paused ? 1.0f : 1.3f) << "only the wheel counted";
    zoom->ResetZoom();
    Preferences::isPause = false;
  }
}

// The switch: a 300 x 700 handle at the centre; swipes are real pointer drags on it.
class Slider : public gesture_test::GestureScene {
 public:
  // The handle is built 120 above the centre on purpose, so finding it at 0 later shows that the
  // component moved it.
  void SetUp() override {
    GestureScene::SetUp();
    auto& handle = scenes::art::Panel(*canvas, "Switch", {.size = {300, 700}, .pos = {0, 120}, .fill = eng::Color::White(), .radius = 0});
    slider = &handle.AddComponent<UIPositionSliderInstant>();
    slider->uiImage = handle.GetComponent<eng::RectTransform>();
    h.Frame();
  }
  float Y() { return slider->uiImage->anchoredPosition().y; }
  void Swipe(float dy) {
    // The handle is 700 high, so this point lies on it in all three positions: at 250 away from
    // the centre it still reaches 100 px past it.
    Vec2 from{540, 960};
    h.PointerDown(from);
    h.Frame();
    for (int i = 1; i <= 12; ++i) {
      h.PointerMove(from + Vec2{0, dy * static_cast<float>(i) / 12});
      h.Frame();
    }
    h.PointerUp();
    h.Frame();
  }
  UIPositionSliderInstant* slider = nullptr;
};

TEST_F(Slider, StartsAtTheCentreAndMovesOneStepPerSwipe) {
  EXPECT_FLOAT_EQ(Y(), 0) << "put at centreY at the start";
  EXPECT_FLOAT_EQ(slider->uiImage->anchoredPosition().x, 0);
  Swipe(-400);
  EXPECT_FLOAT_EQ(Y(), -250);
  Swipe(600);
  EXPECT_FLOAT_EQ(Y(), 0) << "a long swipe up from down reaches only the centre";
  Swipe(300);
  EXPECT_FLOAT_EQ(Y(), 250);
  Swipe(300);
  EXPECT_FLOAT_EQ(Y(), 250) << "already up";
  Swipe(-60);
  EXPECT_FLOAT_EQ(Y(), 250) << "shorter than triggerDistance";
  EXPECT_FLOAT_EQ(slider->uiImage->anchoredPosition().x, 0) << "the horizontal place is kept";
}

TEST_F(Slider, EverySwipeFromEveryLaneMovesExactlyOneStep) {
  // A long swipe (well past triggerDistance) still moves one lane at most, in both directions.
  struct Case {
    float from, dy, to;
  };
  const Case cases[] = {
      {-250, 600, 0}, {-250, -600, -250}, {0, 600, 250}, {0, -600, -250}, {250, 600, 250}, {250, -600, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " swiping " << c.dy);
    // The step must be taken from where the handle stands: the second case ends at -250, yet the
    // third is placed at 0 and has to reach 250.
    slider->uiImage->SetAnchoredPosition({0, c.from});
    Swipe(c.dy);
    EXPECT_FLOAT_EQ(Y(), c.to);
  }
}

TEST_F(Slider, IgnoresSwipesWhenItCannotMoveOrAPanelIsOpen) {
  slider->canMove = false;
  Swipe(300);
  EXPECT_FLOAT_EQ(Y(), 0);
  slider->canMove = true;
  Preferences::isPause = true;
  Swipe(300);
  EXPECT_FLOAT_EQ(Y(), 0);
  Preferences::isPause = false;
  // Both blocks are lifted, so the same swipe now moves one step. The two ignored swipes are not
  // made up for.
  Swipe(300);
  EXPECT_FLOAT_EQ(Y(), 250);
}

}  // namespace
