// The drawing order: world sprites and camera canvases by sorting keys, overlay canvases
// above them, nested canvases with and without their own keys, kept objects, and what is
// left out.
#include <gtest/gtest.h>

#include "../input/InputScene.h"
#include "engine/render/DrawList.h"
#include "support/Harness.h"

namespace {

using input_test::BoxSpec;
using input_test::MakeBox;
using input_test::MakeCamera;
using input_test::MakeCanvas;
using input_test::MakeImage;
using testing_support::Harness;

// Identifies each drawn item by its object's name alone, in list order, so the cases give every
// object a name of its own. Whatever the list leaves out is missing from the result too, which is
// how the hidden cases are checked.
std::vector<std::string> Order(eng::Engine& e) {
  std::vector<std::string> names;
  for (auto& item : eng::BuildDrawList(e)) names.push_back(item.component->object().name());
  return names;
}

// One row of the table. build runs while the scene is being built, after the camera exists, and
// expected must name every drawn object, since the whole vector is compared.
struct OrderCase {
  const char* name;
  std::function<void(eng::Engine&)> build;
  std::vector<std::string> expected;  // back to front
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
// instead of the raw bytes, so it has to stay in the same namespace as OrderCase.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class DrawOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DrawOrder, BackToFront) {
  Harness h;
  h.Register("S", [&](eng::Engine& e) {
    MakeCamera(e);
    GetParam().build(e);
  });
  h.Load("S");
  h.Frame();
  EXPECT_EQ(Order(h.engine()), GetParam().expected);
}

// All boxes share the default position and a 1 x 1 size, so only the layer, the order and the
// place in the tree can decide what comes first.
eng::Object& Sprite(eng::Engine& e, const std::string& name, int layer, int order, eng::Object* parent = nullptr) {
  return MakeBox(e, BoxSpec{name, {}, {1, 1}, true, layer, order}, parent);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrder,
    ::testing::Values(
        OrderCase{"SpritesByLayerThenOrderThenTree",
                  [](eng::Engine& e) {
                    // Created against the expected result: the layer is compared before the order,
                    // so L1 ends on top despite its order of -5. T1 and T2 tie on both keys and
                    // fall back to tree order.
                    Sprite(e, "L1", 1, -5);
                    Sprite(e, "O3", 0, 3);
                    Sprite(e, "T1", 0, 0);
                    Sprite(e, "T2", 0, 0);
                  },
                  {"T1", "T2", "O3", "L1"}},
        OrderCase{"TreeOrderIsDepthFirst",
                  [](eng::Engine& e) {
                    // With equal keys a parent draws before its child, and the child before the
                    // parent's next sibling. Going level by level would give Parent, Next, Child.
                    auto& p = Sprite(e, "Parent", 0, 0);
                    Sprite(e, "Child", 0, 0, &p);
                    Sprite(e, "Next", 0, 0);
                  },
                  {"Parent", "Child", "Next"}},
        OrderCase{"OverlayAboveEverySpriteWhateverTheKeys",
                  [](eng::Engine& e) {
                    // The canvas has order -100 and the sprite has layer 50 and order 50, yet the
                    // image stays on top: the overlay band outranks both keys.
                    auto& c = MakeCanvas(e, "Canvas", true, -100);
                    MakeImage(e, c.object(), "Ui", {0, 0});
                    Sprite(e, "High", 50, 50);
                  },
                  {"High", "Ui"}},
        OrderCase{"CameraCanvasSortsWithSprites",
                  [](eng::Engine& e) {
                    // Passing false makes this a camera canvas, so its order 2 falls between the
                    // sprites at 1 and 3 instead of above all of them.
                    auto& c = MakeCanvas(e, "Canvas", false, 2);
                    MakeImage(e, c.object(), "Ui", {0, 0});
                    Sprite(e, "Above", 0, 3);
                    Sprite(e, "Below", 0, 1);
                  },
                  {"Below", "Ui", "Above"}},
        OrderCase{"OverlayCanvasesByOrderThenTree",
                  [](eng::Engine& e) {
                    // A comes first in the tree but has order 5, so it draws last. B and C tie at
                    // 0 and keep their tree order.
                    auto& a = MakeCanvas(e, "A", true, 5);
                    MakeImage(e, a.object(), "InA", {0, 0});
                    auto& b = MakeCanvas(e, "B", true, 0);
                    MakeImage(e, b.object(), "InB", {0, 0});
                    auto& c = MakeCanvas(e, "C", true, 0);
                    MakeImage(e, c.object(), "InC", {0, 0});
                  },
                  {"InB", "InC", "InA"}},
        OrderCase{"NestedCanvasOverridesOnlyWithOverrideSorting",
                  [](eng::Engine& e) {
                    auto& root = MakeCanvas(e, "Root", true, 0);
                    // Raised and Plain carry the same order 9, and only Raised sets
                    // overrideSorting. Its image therefore sorts at 9, above the rest of Root,
                    // while Plain's 9 is ignored and InPlain keeps its tree place before Last.
                    // Tree order alone would put InRaised first.
                    auto& raised = MakeCanvas(e, "Raised", true, 9, &root.object());
                    raised.overrideSorting = true;
                    MakeImage(e, raised.object(), "InRaised", {0, 0});
                    auto& plain = MakeCanvas(e, "Plain", true, 9, &root.object());
                    MakeImage(e, plain.object(), "InPlain", {0, 0});
                    MakeImage(e, root.object(), "Last", {0, 0});
                  },
                  {"InPlain", "Last", "InRaised"}},
        OrderCase{"HiddenThingsAreLeftOut",
                  [](eng::Engine& e) {
                    // Each object up to Shown is hidden for a different reason. Shown has nothing
                    // wrong with it, so an empty list cannot pass.
                    Sprite(e, "Inactive", 0, 0).SetActive(false);
                    Sprite(e, "Disabled", 0, 0).GetComponent<eng::SpriteRenderer>()->SetEnabled(false);
                    Sprite(e, "NoSprite", 0, 0).GetComponent<eng::SpriteRenderer>()->sprite = nullptr;
                    // The image itself stays enabled here; the disabled canvas above it is what
                    // removes it.
                    auto& off = MakeCanvas(e, "Off", true, 0);
                    off.SetEnabled(false);
                    MakeImage(e, off.object(), "UnderOffCanvas", {0, 0});
                    // A plain object with no canvas above it, so the image has nothing to be drawn
                    // on.
                    auto& loose = e.CreateObject("Loose");
                    MakeImage(e, loose, "NoCanvas", {0, 0});
                    Sprite(e, "Shown", 0, 0);
                  },
                  {"Shown"}}));

TEST(DrawList, KeptObjectsDrawAfterTheRunningSceneOnEqualKeys) {
  Harness h;
  h.Register("S", [](eng::Engine& e) {
    MakeCamera(e);
    // Kept is created first, so creation order alone would draw it below Scene. Being kept across
    // loads is what moves it behind the scene's own objects in tree order.
    e.KeepAcrossLoads(Sprite(e, "Kept", 0, 0));
    Sprite(e, "Scene", 0, 0);
  });
  h.Load("S");
  h.Frame();
  EXPECT_EQ(Order(h.engine()), (std::vector<std::string>{"Scene", "Kept"}));
  // And the hit test agrees.
  EXPECT_TRUE(eng::TreeOrderLess(h.Get("Scene"), h.Get("Kept")));
}

TEST(DrawList, ItemsCarryWorldCornersAndColour) {
  Harness h;
  h.Register("S", [](eng::Engine& e) {
    MakeCamera(e);
    // The 2 x 1 box scaled by (2, 1) has half extents 2 and 0.5. Around (1, 2) that gives (-1,
    // 1.5) for corner 0, the bottom left, and (3, 2.5) for corner 2, the top right.
    auto& o = MakeBox(e, {"Box", {1, 2, 0}, {2, 1}});
    o.transform().SetLocalScale({2, 1, 1});
    o.GetComponent<eng::SpriteRenderer>()->color = eng::Color(1, 0, 0, 0.5f);
    auto& c = MakeCanvas(e, "Canvas");
    // Centred at x = 96 and 192 wide, the image spans 0..192 across and -192..192 up, in reference
    // pixels.
    MakeImage(e, c.object(), "Img", {96, 0}, {192, 384});
  });
  h.Load("S");
  h.Frame();
  auto items = eng::BuildDrawList(h.engine());
  // An assertion rather than an expectation, because the lines below index both items and must not
  // run on a shorter list.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, eng::DrawKind::Sprite);
  EXPECT_TRUE(eng::NearlyEqual(items[0].corners[0], {-1, 1.5f, 0}));  // 4 x 1 around (1, 2)
  EXPECT_TRUE(eng::NearlyEqual(items[0].corners[2], {3, 2.5f, 0}));
  EXPECT_EQ(items[0].color, eng::Color(1, 0, 0, 0.5f));
  // 192 reference pixels are one world unit with the camera 10 units high.
  EXPECT_EQ(items[1].kind, eng::DrawKind::Image);
  EXPECT_TRUE(eng::NearlyEqual(items[1].corners[0], {0, -1, 0}));
  EXPECT_TRUE(eng::NearlyEqual(items[1].corners[2], {1, 1, 0}));
}

// Has to be a Component as well as a CustomDrawable, because a draw item leads back to its object
// through its component. The key is a plain public field, so a test can set it right after adding
// the component.
class FakeParticles : public eng::Component, public eng::CustomDrawable {
 public:
  eng::DrawSortKey key;
  eng::DrawSortKey drawSortKey() const override { return key; }
};

TEST(DrawList, CustomDrawablesSortByTheKeyTheyReport) {
  Harness h;
  h.Register("S", [](eng::Engine& e) {
    MakeCamera(e);
    // Confetti's order 10 in the overlay band puts it under the canvas at 20, although it is
    // created first. Smoke competes with Ground in the world band and wins with order 1 against 0.
    e.CreateObject("Confetti").AddComponent<FakeParticles>().key = {eng::kOverlayBand, 0, 10};
    auto& c = MakeCanvas(e, "Canvas", true, 20);
    MakeImage(e, c.object(), "Ui", {0, 0});
    e.CreateObject("Smoke").AddComponent<FakeParticles>().key = {eng::kWorldBand, 0, 1};
    Sprite(e, "Ground", 0, 0);
  });
  h.Load("S");
  h.Frame();
  EXPECT_EQ(Order(h.engine()), (std::vector<std::string>{"Ground", "Smoke", "Confetti", "Ui"}));
}

}  // namespace
