// Presses quick hands make that must not land: on a button that just took the place of the
// one tapped, in a new scene from a press held over the change, and in a new scene's first
// moment. Frame by frame at 60 frames a second.
#include <gtest/gtest.h>

#include "InputScene.h"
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

constexpr eng::Vec2 kSpot{0, 0};

// "Free" at the centre hides itself on click and shows "Paid" in its place; "Other" sits
// elsewhere. Each button counts its clicks.
struct SwapFixture {
  Harness h;
  int freeClicks = 0, paidClicks = 0, otherClicks = 0;

  SwapFixture() {
    h.Register("Swap", [this](eng::Engine& e) {
      MakeCamera(e);
      auto& canvas = MakeCanvas(e, "Canvas");
      auto& paid = MakeImage(e, canvas.object(), "Paid", kSpot).object();
      paid.AddComponent<eng::Button>().onClick.AddListener([this] { ++paidClicks; });
      paid.SetActive(false);
      auto& free = MakeImage(e, canvas.object(), "Free", kSpot).object();
      free.AddComponent<eng::Button>().onClick.AddListener([this, &free, &paid] {
        ++freeClicks;
        free.SetActive(false);
        paid.SetActive(true);
      });
      MakeImage(e, canvas.object(), "Other", {0, 500})
          .object()
          .AddComponent<eng::Button>()
          .onClick.AddListener([this] { ++otherClicks; });
    });
    h.Load("Swap");
    h.Frame();
  }
  // A tap of one frame down and one up at a reference point.
  void Tap(eng::Vec2 ref) { h.TapScreen(ScreenOfReference(ref)); }
};

struct SecondTapCase {
  const char* name;
  int framesBetween;  // frames between the first tap's release and the second tap's press
  eng::Vec2 offset;   // where the second tap lands, from the first
  int paidClicks;
};
void PrintTo(const SecondTapCase& c, std::ostream* os) { *os << c.name; }

class SecondTap : public ::testing::TestWithParam<SecondTapCase> {};

TEST_P(SecondTap, OnTheButtonThatTookThePlaceOfTheTappedOne) {
  const SecondTapCase& c = GetParam();
  SwapFixture f;
  f.Tap(kSpot);
  ASSERT_EQ(f.freeClicks, 1);
  ASSERT_TRUE(f.h.Get("Paid").activeSelf());
  for (int i = 0; i < c.framesBetween; ++i) f.h.Frame();
  f.Tap(kSpot + c.offset);
  EXPECT_EQ(f.paidClicks, c.paidClicks);
}

// The moment is 0.3 s (18 frames) from the first release: a press framesBetween + 1 frames
// after it.
INSTANTIATE_TEST_SUITE_P(
    Taps, SecondTap,
    ::testing::Values(SecondTapCase{"DoubleTap", 5, {0, 0}, 0}, SecondTapCase{"FingerJitter", 5, {30, -20}, 0},
                      SecondTapCase{"JustInsideTheMoment", 16, {0, 0}, 0},
                      SecondTapCase{"AfterTheMoment", 18, {0, 0}, 1},
                      SecondTapCase{"ElsewhereOnTheButton", 5, {95, 95}, 1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SecondTap, ARefusedPressReadsAsUpAndTheSameButtonTakesRepeatedTaps) {
  SwapFixture f;
  auto& input = f.h->system<eng::InputSystem>();
  f.Tap(kSpot);
  f.h.PointerDown(ScreenOfReference(kSpot));
  f.h.Frame();
  EXPECT_TRUE(input.pressRefused());
  EXPECT_FALSE(input.GetMouseButtonDown());
  EXPECT_FALSE(input.GetMouseButton());
  EXPECT_EQ(input.pressedUiObject(), nullptr);
  f.h.PointerUp();
  f.h.Frame();
  EXPECT_FALSE(input.GetMouseButtonUp());
  EXPECT_EQ(f.paidClicks, 0);

  // A button that stays where it is takes every tap, however quick.
  for (int i = 0; i < 3; ++i) f.Tap({0, 500});
  EXPECT_EQ(f.otherClicks, 3);
}

// A world box "Box" and, after the change, the same scene again: the scene a Next loads.
struct SceneChangeFixture {
  Harness h;
  std::shared_ptr<StepLog> log = std::make_shared<StepLog>();

  explicit SceneChangeFixture(float settle) {
    h->system<eng::InputSystem>().SetSceneSettleSeconds(settle);
    h.Register("World", [this](eng::Engine& e) {
      MakeCamera(e);
      MakeBox(e, {"Box", {0, 0, 0}, {3, 3}}).AddComponent<PointerRecorder>(log, "Box");
    });
    h.Load("World");
    h.Advance(1);
  }
  eng::Vec2 BoxScreen() { return h.ScreenOf(eng::Vec3{0, 0, 0}); }
};

TEST(SceneChange, APressHeldOverTheChangeNeverActsInTheNewScene) {
  SceneChangeFixture f(0);
  auto& input = f.h->system<eng::InputSystem>();
  f.h.PointerDown(f.BoxScreen());
  f.h.Frame();
  ASSERT_EQ(*f.log, (StepLog{"Box.Press", "Box.Hold"}));
  f.h->LoadScene("World");
  f.h.Frame();  // the old box holds once more; the new scene is in place at the end
  f.log->clear();
  for (int i = 0; i < 10; ++i) {
    f.h.Frame();
    EXPECT_FALSE(input.GetMouseButton()) << "frame " << i;
  }
  f.h.PointerUp();
  f.h.Frame();
  EXPECT_FALSE(input.GetMouseButtonUp());
  EXPECT_TRUE(f.log->empty()) << "the new box heard " << f.log->size() << " steps";
  f.h.PointerDown(f.BoxScreen());
  f.h.Frame();
  EXPECT_EQ(*f.log, (StepLog{"Box.Press", "Box.Hold"})) << "the next press lands";
}

TEST(SceneChange, NoPressLandsInTheNewScenesFirstMoment) {
  SceneChangeFixture f(0.3f);
  auto& input = f.h->system<eng::InputSystem>();
  f.h->LoadScene("World");
  f.h.Frame();
  EXPECT_TRUE(input.settling());
  // Taps one frame down, one up, from the first frame of the new scene on; the first that
  // lands begins 0.3 s (18 frames) after the change.
  int frame = 0, landedAt = -1;
  while (landedAt < 0 && frame < 60) {
    f.h.PointerDown(f.BoxScreen());
    f.h.Frame();
    ++frame;
    if (!f.log->empty()) landedAt = frame;
    f.h.PointerUp();
    f.h.Frame();
    ++frame;
  }
  ASSERT_GE(landedAt, 0) << "no tap landed within a second";
  EXPECT_EQ(landedAt, 19);
  EXPECT_FALSE(input.settling());
}

}  // namespace
