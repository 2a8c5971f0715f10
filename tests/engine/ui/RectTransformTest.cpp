// Rectangle layout and coordinates: anchored positions, stretching, native size and fill,
// root canvases over the camera, and screen <-> world through the camera.
#include <gtest/gtest.h>

#include "../input/InputScene.h"
#include "support/Harness.h"

namespace {

using input_test::MakeCamera;
using input_test::MakeCanvas;
using testing_support::Harness;

// Builds one camera, one canvas and one panel, then runs a frame so that a test starts from a
// laid-out tree. The registered builder captures `this` to fill in the pointers, so a Scene has to
// stay where it was constructed: a copy would leave the builder writing to the old object.
struct Scene {
  Harness h;
  eng::Canvas* canvas = nullptr;
  eng::RectTransform* panel = nullptr;  // 400 x 600, centred, pivot (0.5, 0.5)
  explicit Scene(eng::Vec3 cameraAt = {0, 0, -10}) {
    h.Register("S", [this, cameraAt](eng::Engine& e) {
      MakeCamera(e, cameraAt);
      canvas = &MakeCanvas(e, "Canvas");
      auto& p = e.CreateObject("Panel", &canvas->object());
      panel = &p.AddComponent<eng::RectTransform>();
      panel->sizeDelta = {400, 600};
    });
    h.Load("S");
    h.Frame();
  }
  // The 100 x 50 size delta is the full size only while both anchors coincide. With anchors apart
  // it is added to the span between them.
  eng::RectTransform& Child(eng::Vec2 anchorMin, eng::Vec2 anchorMax, eng::Vec2 pivot) {
    auto& o = h->CreateObject("Child", &panel->object());
    auto& rt = o.AddComponent<eng::RectTransform>();
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.pivot = pivot;
    rt.sizeDelta = {100, 50};
    return rt;
  }
  // Corners in the panel's local space.
  eng::Rect LocalRect(const eng::RectTransform& rt) {
    eng::Vec3 c[4];
    rt.GetWorldCorners(c);
    eng::Vec3 lo = panel->transform().InverseTransformPoint(c[0]);
    eng::Vec3 hi = panel->transform().InverseTransformPoint(c[2]);
    // Corner 0 is the bottom left and corner 2 the top right, which is enough for an unrotated
    // rectangle. y grows upwards, so the result's y is its bottom edge.
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
};

// The corners have been through world space and back, so exact float equality would be too strict
// here.
void ExpectRect(eng::Rect actual, eng::Rect expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-2f);
  EXPECT_NEAR(actual.y, expected.y, 1e-2f);
  EXPECT_NEAR(actual.width, expected.width, 1e-2f);
  EXPECT_NEAR(actual.height, expected.height, 1e-2f);
}

struct AnchorCase {
  const char* name;
  eng::Vec2 anchorMin, anchorMax, pivot;
  eng::Rect expected;  // in the panel's space (panel spans -200..200 x -300..300)
};
// gtest finds this by argument-dependent lookup, so it must stay in AnchorCase's namespace. This
// suite has no name generator, so the printed parameter is what tells one case from another.
void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }

class Anchoring : public ::testing::TestWithParam<AnchorCase> {};

// The expected rectangle is the anchor point plus (10, 20), less the pivot's share of the size.
// For BottomRight the anchor is (200, -300), the pivot lands on (210, -280), and taking off half
// of 100 x 50 gives (160, -305).
TEST_P(Anchoring, AnchoredPositionPlacesThePivotAndReadsBack) {
  Scene s;
  auto& c = GetParam();
  auto& rt = s.Child(c.anchorMin, c.anchorMax, c.pivot);
  rt.SetAnchoredPosition({10, 20});
  EXPECT_EQ(rt.anchoredPosition(), (eng::Vec2{10, 20}));
  ExpectRect(s.LocalRect(rt), c.expected);
  // A tween of the local position is seen as the same anchored movement.
  rt.transform().SetLocalPosition(rt.transform().localPosition() + eng::Vec3{5, 5, 0});
  // 10 + 5 and 20 + 5: the anchored position has to follow the transform, not repeat the value
  // last set.
  EXPECT_NEAR(rt.anchoredPosition().x, 15, 1e-3f);
  EXPECT_NEAR(rt.anchoredPosition().y, 25, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Anchoring,
    ::testing::Values(
        AnchorCase{"Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-40, -5, 100, 50}},
        AnchorCase{"TopLeftCornerPivot", {0, 1}, {0, 1}, {0, 1}, {-190, 270, 100, 50}},
        AnchorCase{"BottomRight", {1, 0}, {1, 0}, {0.5f, 0.5f}, {160, -305, 100, 50}},
        // Stretched across the width: 400 + 100 wide, centred on the anchor span.
        AnchorCase{"StretchWidth", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-240, -5, 500, 50}}));

TEST(RectTransform, StretchFillsTheParentMinusInsetsForAnyPivot) {
  for (eng::Vec2 pivot : {eng::Vec2{0.5f, 0.5f}, eng::Vec2{0, 0}, eng::Vec2{1, 0.25f}}) {
    SCOPED_TRACE(pivot.x);
    Scene s;
    auto& rt = s.Child({0.5f, 0.5f}, {0.5f, 0.5f}, pivot);
    // The insets run left, bottom, right, top: x = -200 + 10, y = -300 + 20, width = 400 - 10 - 30
    // and height = 600 - 20 - 40. The centred anchors given to Child must not affect the outcome.
    rt.Stretch(10, 20, 30, 40);
    ExpectRect(s.LocalRect(rt), {-190, -280, 360, 540});
    EXPECT_EQ(rt.size(), (eng::Vec2{360, 540}));
  }
}

TEST(RectTransform, SetSizeKeepsTheAnchoredPosition) {
  Scene s;
  // These anchors span the panel's 400 width, so a width of 120 takes a size delta of -280.
  // Storing 120 as the delta would give 520.
  auto& rt = s.Child({0, 0}, {1, 0}, {0.5f, 0});
  rt.SetAnchoredPosition({7, 9});
  rt.SetSizeWithCurrentAnchors({120, 80});
  EXPECT_EQ(rt.size(), (eng::Vec2{120, 80}));
  EXPECT_EQ(rt.anchoredPosition(), (eng::Vec2{7, 9}));
}

// `own` scales the element and `parent` the panel above it, since a zero at either level leaves no
// area.
struct ScaleCase {
  const char* name;
  eng::Vec3 own, parent;
  bool containsCentre;
};
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class ZeroScale : public ::testing::TestWithParam<ScaleCase> {};

// An element that grows in from scale 0 (a panel's close button) must not catch presses
// while it has no area: at 0 every point used to read as inside it.
TEST_P(ZeroScale, AnElementWithoutAreaContainsNoPoint) {
  const ScaleCase& c = GetParam();
  Scene s;
  s.panel->transform().SetLocalScale(c.parent);
  auto& rt = s.Child({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
  rt.transform().SetLocalScale(c.own);
  // With anchors and pivot all at 0.5 the position is the rectangle's centre, the point most
  // surely inside it while it has any area.
  const eng::Vec2 centre = rt.transform().position().xy();
  EXPECT_EQ(rt.ContainsWorldPoint(centre), c.containsCentre);
  // Far outside its rectangle at any scale.
  EXPECT_FALSE(rt.ContainsWorldPoint(centre + eng::Vec2{3, 3}));
}

// A zero in x or y alone is enough to lose the area, while a zero in z is not. The case names
// become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Scales, ZeroScale,
    ::testing::Values(ScaleCase{"Unscaled", {1, 1, 1}, {1, 1, 1}, true},
                      ScaleCase{"SmallButNotZero", {0.01f, 0.01f, 1}, {1, 1, 1}, true},
                      ScaleCase{"ZeroEverywhere", {0, 0, 0}, {1, 1, 1}, false},
                      ScaleCase{"ZeroAcross", {0, 1, 1}, {1, 1, 1}, false},
                      ScaleCase{"ZeroUp", {1, 0, 1}, {1, 1, 1}, false},
                      ScaleCase{"ParentAtZero", {1, 1, 1}, {0, 0, 1}, false},
                      ScaleCase{"FlatInDepthOnly", {1, 1, 0}, {1, 1, 1}, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Image, NativeSizeAndClampedFill) {
  Scene s;
  auto& img = s.panel->object().AddComponent<eng::Image>();
  img.sprite = eng::Sprite::MakeRect({64, 32}, eng::Color::White());
  img.SetNativeSize();
  EXPECT_EQ(s.panel->size(), (eng::Vec2{64, 32}));
  // Values below 0 and above 1 are pulled to the nearest end, and one in between passes unchanged.
  for (auto [in, out] : {std::pair{-0.5f, 0.0f}, {0.3f, 0.3f}, {1.7f, 1.0f}}) {
    img.SetFillAmount(in);
    EXPECT_FLOAT_EQ(img.fillAmount(), out);
  }
}

// The camera stands off the origin, so a canvas fixed at the world's centre would fail.
TEST(Canvas, RootCanvasCoversTheCameraViewWhereverTheCameraIs) {
  Scene s({3, -2, -10});
  eng::Vec3 c[4];
  s.canvas->object().GetComponent<eng::RectTransform>()->GetWorldCorners(c);
  auto* cam = eng::Camera::main();
  EXPECT_TRUE(eng::NearlyEqual(c[0], cam->ViewportToWorldPoint({0, 0, 0}), 1e-3f));
  EXPECT_TRUE(eng::NearlyEqual(c[2], cam->ViewportToWorldPoint({1, 1, 0}), 1e-3f));
  // A wider screen widens the canvas; its height stays 1920 reference pixels.
  s.h->platform().screenWidth = 1920;
  s.h->platform().screenHeight = 1080;
  s.h.Frame();
  // The reference width is 1920 times the aspect ratio: 1920 * 1920 / 1080 = 3413.33.
  EXPECT_NEAR(eng::Canvas::ReferenceSize(s.h.engine()).x, 1920.0f * 1920 / 1080, 1e-2f);
  s.canvas->object().GetComponent<eng::RectTransform>()->GetWorldCorners(c);
  EXPECT_TRUE(eng::NearlyEqual(c[2], cam->ViewportToWorldPoint({1, 1, 0}), 1e-3f));
}

TEST(Camera, ScreenAndWorldRoundTrip) {
  Scene s({2, 1, -10});
  auto* cam = eng::Camera::main();
  // Bottom-left origin: the screen centre is the camera's position, the top edge 5 units up.
  EXPECT_TRUE(eng::NearlyEqual(cam->ScreenToWorldPoint({540, 960, 0}), {2, 1, 0}));
  EXPECT_TRUE(eng::NearlyEqual(cam->ScreenToWorldPoint({540, 1920, 0}), {2, 6, 0}));
  // The 1920 pixels of height cover 10 units, or 192 pixels a unit, so half the width is 540 / 192
  // = 2.8125. The bottom edge is 1 - 5 = -4.
  EXPECT_TRUE(eng::NearlyEqual(cam->ScreenToWorldPoint({0, 0, 0}), {2 - 2.8125f, -4, 0}));
  // The second point lies left of the view, at screen x = 540 - 3.5 * 192 = -132, so the
  // conversions must not clamp to the screen.
  for (eng::Vec3 w : {eng::Vec3{0, 0, 0}, eng::Vec3{-1.5f, 3.25f, 0}, eng::Vec3{4, -4, 0}}) {
    eng::Vec3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w));
    EXPECT_TRUE(eng::NearlyEqual(back, w, 1e-4f));
  }
  eng::Vec3 v = cam->WorldToViewportPoint({2, 6, 0});
  EXPECT_NEAR(v.x, 0.5f, 1e-5f);
  EXPECT_NEAR(v.y, 1.0f, 1e-5f);
}

}  // namespace

namespace {

// No frame runs between a change and its check, so main() has to reflect it at once. A disabled
// component and an inactive object both drop out, and with no camera left the result is null.
TEST(Camera, MainIsTheFirstShownCameraInTreeOrder) {
  Harness h;
  h.Register("S", [](eng::Engine& e) {
    MakeCamera(e, {0, 0, -10}).object().SetName("A");
    MakeCamera(e, {5, 0, -10}).object().SetName("B");
  });
  h.Load("S");
  h.Frame();
  EXPECT_EQ(eng::Camera::main()->object().name(), "A");
  h.Get("A").GetComponent<eng::Camera>()->SetEnabled(false);
  EXPECT_EQ(eng::Camera::main()->object().name(), "B");
  h.Get("A").GetComponent<eng::Camera>()->SetEnabled(true);  // shown again: first in the tree wins
  EXPECT_EQ(eng::Camera::main()->object().name(), "A");
  h.Get("A").SetActive(false);
  h.Get("B").SetActive(false);
  EXPECT_EQ(eng::Camera::main(), nullptr);
}

}  // namespace
