// Presses the UI takes: blocking the world, button clicks and selection, drag notifications,
// and the UI ray cast at touch positions.
#include <gtest/gtest.h>

#include "InputScene.h"
#include "engine/ui/UiBehaviour.h"
#include "support/Harness.h"

namespace {

using input_test::BoxSpec;
using input_test::MakeBox;
using input_test::MakeCamera;
using input_test::MakeCanvas;
using input_test::MakeImage;
using input_test::PointerRecorder;
using input_test::ScreenOfReference;
using input_test::StepLog;
using testing_support::Harness;

// A world box "Box" at the origin under an overlay canvas with a button "Btn" at the centre
// (200 x 200 reference pixels) and a plain image "Far" at (0, 600).
struct UiFixture {
  Harness h;
  std::shared_ptr<StepLog> log = std::make_shared<StepLog>();
  int clicks = 0;
  eng::Object* selectedDuringClick = nullptr;

  UiFixture() {
    h.Register("Ui", [this](eng::Engine& e) {
      MakeCamera(e);
      MakeBox(e, {"Box", {0, 0, 0}, {3, 3}}).AddComponent<PointerRecorder>(log, "Box");
      auto& canvas = MakeCanvas(e, "Canvas");
      auto& btnImage = MakeImage(e, canvas.object(), "Btn", {0, 0});
      auto& btn = btnImage.object().AddComponent<eng::Button>();
      btnImage.object().AddComponent<PointerRecorder>(log, "Btn");
      btn.onClick.AddListener([this, &e] {
        ++clicks;
        selectedDuringClick = e.system<eng::InputSystem>().currentSelectedObject();
      });
      MakeImage(e, canvas.object(), "Far", {0, 600}).object().AddComponent<PointerRecorder>(log, "Far");
    });
    h.Load("Ui");
    h.Frame();
  }
  StepLog Take() {
    StepLog out = *log;
    log->clear();
    return out;
  }
  eng::Button& Btn() { return *h.Get("Btn").GetComponent<eng::Button>(); }
  eng::InputSystem& In() { return h->system<eng::InputSystem>(); }
};

TEST(UiPress, ButtonClickOnReleaseOverItSelectsItBeforeOnClick) {
  UiFixture f;
  f.h.TapScreen(ScreenOfReference({50, -50}));
  EXPECT_EQ(f.clicks, 1);
  EXPECT_EQ(f.selectedDuringClick, &f.h.Get("Btn"));
  EXPECT_EQ(f.In().currentSelectedObject(), &f.h.Get("Btn"));
  // The box below the button hears nothing.
  EXPECT_EQ(f.Take(), (StepLog{"Btn.Down", "Btn.Up", "Btn.Click"}));
}

TEST(UiPress, ReleaseAwayFromTheButtonDoesNotClick) {
  UiFixture f;
  f.h.PointerDown(ScreenOfReference({0, 0}));
  f.h.Frame();
  EXPECT_TRUE(f.Btn().pressedNow);
  f.h.PointerMove(ScreenOfReference({0, 300}));  // over the world box only
  f.h.Frame();
  f.h.PointerUp();
  f.h.Frame();
  EXPECT_EQ(f.clicks, 0);
  EXPECT_FALSE(f.Btn().pressedNow);
  EXPECT_EQ(f.In().currentSelectedObject(), nullptr);
  EXPECT_EQ(f.Take(), (StepLog{"Btn.Down", "Btn.BeginDrag", "Btn.Drag", "Btn.Up", "Btn.EndDrag"}));
}

struct BlockCase {
  const char* name;
  std::function<void(UiFixture&)> setUp;
  int clicks;
  bool worldGetsPress;
};
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class ButtonStates : public ::testing::TestWithParam<BlockCase> {};

TEST_P(ButtonStates, ClickAndBlockingFollowTheState) {
  UiFixture f;
  GetParam().setUp(f);
  f.h.TapScreen(ScreenOfReference({0, 0}));
  EXPECT_EQ(f.clicks, GetParam().clicks);
  StepLog steps = f.Take();
  bool world = std::find(steps.begin(), steps.end(), "Box.Press") != steps.end();
  EXPECT_EQ(world, GetParam().worldGetsPress);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonStates,
    ::testing::Values(
        BlockCase{"Interactable", [](UiFixture&) {}, 1, false},
        BlockCase{"NotInteractableStillBlocks", [](UiFixture& f) { f.Btn().interactable = false; }, 0, false},
        BlockCase{"SwitchedOffStillBlocks", [](UiFixture& f) { f.Btn().SetEnabled(false); }, 0, false},
        BlockCase{"NotARaycastTargetLetsTheWorldHaveIt",
                  [](UiFixture& f) { f.h.Get("Btn").GetComponent<eng::Image>()->raycastTarget = false; }, 0, true},
        BlockCase{"HiddenButtonLetsTheWorldHaveIt", [](UiFixture& f) { f.h.Get("Btn").SetActive(false); }, 0, true},
        BlockCase{"DisabledCanvasLetsTheWorldHaveIt",
                  [](UiFixture& f) { f.h.Get("Canvas").GetComponent<eng::Canvas>()->SetEnabled(false); }, 0, true}));

TEST(UiPress, ChildImageWithoutHandlerBubblesToTheButton) {
  UiFixture f;
  auto& icon = MakeImage(f.h.engine(), f.h.Get("Btn"), "Icon", {0, 0}, {50, 50});
  icon.object().AddComponent<PointerRecorder>(f.log, "Icon");
  f.h.Frame();
  f.h.TapScreen(ScreenOfReference({0, 0}));
  EXPECT_EQ(f.clicks, 1);
  EXPECT_EQ(f.In().currentSelectedObject(), &f.h.Get("Btn"));
  EXPECT_EQ(f.Take(), (StepLog{"Btn.Down", "Btn.Up", "Btn.Click"}));
}

TEST(UiPress, ImageWithoutHandlerGetsTheStepsItself) {
  UiFixture f;
  f.h.TapScreen(ScreenOfReference({0, 600}));
  EXPECT_EQ(f.Take(), (StepLog{"Far.Down", "Far.Up", "Far.Click"}));
  EXPECT_EQ(f.In().currentSelectedObject(), nullptr);  // only buttons become selected
}

TEST(UiPress, DragBeginsPastTheThresholdAndDragsOnEveryMovingFrame) {
  UiFixture f;
  f.h.PointerDown(ScreenOfReference({0, 600}));
  f.h.Frame();
  f.h.PointerMove(ScreenOfReference({0, 608}));  // within 10 reference pixels: no drag yet
  f.h.Frame();
  EXPECT_EQ(f.Take(), (StepLog{"Far.Down"}));
  f.h.PointerMove(ScreenOfReference({0, 620}));
  f.h.Frame();
  EXPECT_EQ(f.Take(), (StepLog{"Far.BeginDrag", "Far.Drag"}));
  f.h.Frame();  // still: no drag step
  f.h.PointerMove(ScreenOfReference({0, 650}));
  f.h.Frame();
  EXPECT_EQ(f.Take(), (StepLog{"Far.Drag"}));
  f.h.PointerUp();
  f.h.Frame();
  // Released over the same element: it still clicks, then the drag ends.
  EXPECT_EQ(f.Take(), (StepLog{"Far.Up", "Far.Click", "Far.EndDrag"}));
}

TEST(UiPress, DragThresholdIsInReferencePixelsOnASmallScreen) {
  UiFixture f;
  f.h->platform().screenWidth = 540;  // half size: one screen pixel is two reference pixels
  f.h->platform().screenHeight = 960;
  f.h.Frame();
  f.h.PointerDown({270, 480 + 300});  // reference (0, 600)
  f.h.Frame();
  f.h.PointerMove({270, 480 + 306});  // 12 reference pixels
  f.h.Frame();
  EXPECT_EQ(f.Take(), (StepLog{"Far.Down", "Far.BeginDrag", "Far.Drag"}));
}

TEST(UiPress, RaycastAtTouchPositionsFindsTheElementUnderEachFinger) {
  UiFixture f;
  auto& in = f.In();
  in.TouchDown(0, ScreenOfReference({0, 0}));
  in.TouchDown(1, ScreenOfReference({60, 620}));
  f.h.Frame();
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.RaycastUI(in.GetTouch(0).position), &f.h.Get("Btn"));
  EXPECT_EQ(in.RaycastUI(in.GetTouch(1).position), &f.h.Get("Far"));
  EXPECT_EQ(in.RaycastUI(ScreenOfReference({0, 300})), nullptr);  // the world box is not UI
  // Only the first touch pressed.
  EXPECT_EQ(f.Take(), (StepLog{"Btn.Down"}));
}

TEST(UiPress, TouchOutsetWidensWhereTheButtonTakesPressesInItsOwnUnitsNotItsPicture) {
  UiFixture f;
  auto& image = *f.h.Get("Btn").GetComponent<eng::Image>();
  image.touchOutset = eng::Outset::Even({30, 0});  // 200 x 200 takes 260 x 200
  f.h.Frame();
  auto& in = f.In();
  EXPECT_EQ(in.RaycastUI(ScreenOfReference({125, 0})), &f.h.Get("Btn"));
  EXPECT_EQ(in.RaycastUI(ScreenOfReference({-125, 0})), &f.h.Get("Btn"));
  EXPECT_EQ(in.RaycastUI(ScreenOfReference({135, 0})), nullptr);
  EXPECT_EQ(in.RaycastUI(ScreenOfReference({0, 110})), nullptr);  // not up and down
  EXPECT_EQ(image.rectTransform()->size(), (eng::Vec2{200, 200})) << "the picture keeps its size";
  f.h.TapScreen(ScreenOfReference({125, 0}));
  EXPECT_EQ(f.clicks, 1);
  // Scaled twice over, the outset is too: 520 across.
  f.h.Get("Btn").transform().SetLocalScale({2, 2, 1});
  f.h.Frame();
  EXPECT_EQ(in.RaycastUI(ScreenOfReference({255, 0})), &f.h.Get("Btn"));
  EXPECT_EQ(in.RaycastUI(ScreenOfReference({265, 0})), nullptr);
  // One side only.
  image.touchOutset = {.right = 50};
  f.h.Frame();
  EXPECT_EQ(in.RaycastUI(ScreenOfReference({295, 0})), &f.h.Get("Btn"));
  EXPECT_EQ(in.RaycastUI(ScreenOfReference({-205, 0})), nullptr);
}

TEST(UiPress, LaterCanvasOnTopTakesThePress) {
  UiFixture f;
  // A second overlay canvas with a lower order is below; with a higher order it is on top.
  for (int order : {-1, 1}) {
    SCOPED_TRACE(order);
    auto& top = MakeCanvas(f.h.engine(), "Top" + std::to_string(order), true, order);
    MakeImage(f.h.engine(), top.object(), "Cover" + std::to_string(order), {0, 0});
    f.h.Frame();
    eng::Object* hit = f.In().RaycastUI(ScreenOfReference({0, 0}));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), order < 0 ? "Btn" : "Cover1");
  }
}

}  // namespace

namespace {

TEST(UiPress, AButtonStillAtScaleZeroOnTopTakesNoPressFromTheOneBelow) {
  UiFixture f;
  // A later (top) button over "Btn", grown in from nothing: at 0 it has no area.
  auto& canvas = f.h.Get("Canvas");
  auto& top = input_test::MakeImage(f.h.engine(), canvas, "Growing", {0, 0});
  int topClicks = 0;
  top.object().AddComponent<eng::Button>().onClick.AddListener([&] { ++topClicks; });
  top.object().transform().SetLocalScale({0, 0, 0});
  f.h.Frame();
  f.h.TapScreen(ScreenOfReference({0, 0}));
  EXPECT_EQ(f.clicks, 1) << "the button below takes the tap";
  EXPECT_EQ(topClicks, 0);
  f.h.Advance(0.5f);  // past the guard against a quick second tap on a changed spot
  top.object().transform().SetLocalScale({1, 1, 1});
  f.h.Frame();
  f.h.TapScreen(ScreenOfReference({0, 0}));
  EXPECT_EQ(topClicks, 1) << "grown in, it is on top";
  EXPECT_EQ(f.clicks, 1);
}

}  // namespace
