// Transforms: world and local values, Euler read-back, sibling order, re-parenting.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "support/Harness.h"
#include "Recorder.h"

namespace {

using eng::Vec3;
using testing_support::Harness;
using testing_support::Recorder;
using testing_support::StepLog;

// Distance around the circle, so 359.99 and 0 are 0.01 apart and not almost a full turn.
float AngleGap(float a, float b) { return std::fabs(eng::DeltaAngle(a, b)); }

struct EulerCase {
  Vec3 set;
  Vec3 read;
};

class EulerReadBack : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerReadBack, ReadsInZeroTo360) {
  Harness h;
  auto& o = h->CreateObject("O");
  o.transform().SetLocalEulerAngles(GetParam().set);
  // The object has no parent, so its local and world angles must agree and both are held to the
  // same range.
  for (Vec3 e : {o.transform().localEulerAngles(), o.transform().eulerAngles()}) {
    for (float v : {e.x, e.y, e.z}) {
      EXPECT_GE(v, 0.0f);
      EXPECT_LT(v, 360.0f);
    }
    EXPECT_LT(AngleGap(e.x, GetParam().read.x), 1e-2f);
    EXPECT_LT(AngleGap(e.y, GetParam().read.y), 1e-2f);
    EXPECT_LT(AngleGap(e.z, GetParam().read.z), 1e-2f);
    // Compared again without wrapping: AngleGap would accept 359.99 for an expected 0, but here
    // that reading fails.
    EXPECT_NEAR(e.z, GetParam().read.z, 1e-2f);
  }
}

// Expected values are the input moved by whole turns into the range: -90 + 360 = 270, 450 - 360 =
// 90, and 360 itself reads as 0.
INSTANTIATE_TEST_SUITE_P(Transform, EulerReadBack,
                         ::testing::Values(EulerCase{{0, 0, -90}, {0, 0, 270}}, EulerCase{{0, 0, 450}, {0, 0, 90}},
                                           EulerCase{{0, 0, 360}, {0, 0, 0}}, EulerCase{{0, 0, -25}, {0, 0, 335}},
                                           EulerCase{{10, 20, 30}, {10, 20, 30}},
                                           EulerCase{{0, -30, 0}, {0, 330, 0}},
                                           EulerCase{{0, 0, 179.5f}, {0, 0, 179.5f}}));

TEST(Transform, ManySmallTurnsReadBackAsAWholeNumberOfTurns) {
  Harness h;
  auto& o = h->CreateObject("O");
  // 3600 turns of 0.1 degrees make one full turn, with a little rounding error from each step. The
  // result may land on either side of zero, so it is compared around the circle, but it must still
  // stay below 360.
  for (int i = 0; i < 3600; ++i) o.transform().Rotate({0, 0, 0.1f});
  float z = o.transform().eulerAngles().z;
  EXPECT_LT(AngleGap(z, 0), 0.05f);
  EXPECT_LT(z, 360.0f);
  // One more quarter turn lands on 90 even after all that drift.
  o.transform().Rotate({0, 0, 90});
  EXPECT_NEAR(o.transform().eulerAngles().z, 90.0f, 0.05f);
}

TEST(Transform, WorldValuesComeThroughTheParents) {
  Harness h;
  auto& parent = h->CreateObject("P");
  parent.transform().SetLocalPosition({1, 2, 0});
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  parent.transform().SetLocalScale({2, 2, 1});
  auto& child = h->CreateObject("C", &parent);
  child.transform().SetLocalPosition({1, 0, 0});
  // The child's (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by (1,
  // 2), which gives (1, 4). Any other order of these steps gives another point.
  EXPECT_TRUE(eng::NearlyEqual(child.transform().position(), {1, 4, 0}));
  EXPECT_NEAR(child.transform().eulerAngles().z, 90.0f, 1e-3f);
  EXPECT_TRUE(eng::NearlyEqual(child.transform().lossyScale(), {2, 2, 1}));
  child.transform().SetPosition({-1, 2, 0});
  // The same path backwards: (-1, 2) minus (1, 2) is (-2, 0), turned back by 90 degrees it is (0,
  // 2), and divided by 2 it is (0, 1).
  EXPECT_TRUE(eng::NearlyEqual(child.transform().localPosition(), {0, 1, 0}));
  EXPECT_TRUE(eng::NearlyEqual(parent.transform().InverseTransformPoint({-1, 2, 0}), {0, 1, 0}));
}

TEST(Transform, SetParentKeepsWorldValuesOrLocalOnes) {
  for (bool stays : {true, false}) {
    Harness h;
    auto& parent = h->CreateObject("P");
    parent.transform().SetLocalPosition({1, 1, 0});
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    parent.transform().SetLocalScale({2, 4, 1});
    auto& o = h->CreateObject("O");
    o.transform().SetLocalPosition({3, 3, 0});
    o.transform().SetLocalEulerAngles({0, 0, 30});
    o.transform().SetLocalScale({1, 2, 1});
    o.transform().SetParent(&parent.transform(), stays);
    if (stays) {
      EXPECT_TRUE(eng::NearlyEqual(o.transform().position(), {3, 3, 0}));
      EXPECT_NEAR(o.transform().eulerAngles().z, 30.0f, 1e-3f);
      EXPECT_TRUE(eng::NearlyEqual(o.transform().lossyScale(), {1, 2, 1}));
      // World scale is a product per axis, so keeping (1, 2) under a parent of (2, 4) needs a
      // local 1/2 and 2/4.
      EXPECT_TRUE(eng::NearlyEqual(o.transform().localScale(), {0.5f, 0.5f, 1}));
    } else {
      // Here the local values are taken over unchanged, so the object's place in the world shifts
      // with the new parent.
      EXPECT_TRUE(eng::NearlyEqual(o.transform().localPosition(), {3, 3, 0}));
      EXPECT_TRUE(eng::NearlyEqual(o.transform().localScale(), {1, 2, 1}));
      EXPECT_NEAR(o.transform().localEulerAngles().z, 30.0f, 1e-3f);
    }
    // And back to the root.
    Vec3 world = o.transform().position();
    // Without the second argument the world position is kept, which is checked for both ways of
    // attaching. The object becomes a root of the active scene again.
    o.transform().SetParent(nullptr);
    EXPECT_TRUE(eng::NearlyEqual(o.transform().position(), world));
    EXPECT_EQ(o.scene(), h->activeScene());
  }
}

// Either call would close a loop in the hierarchy, one through a child and one directly. The
// refusal must also leave the existing parent link alone.
TEST(Transform, SetParentUnderItselfIsRefused) {
  Harness h;
  auto& a = h->CreateObject("A");
  auto& b = h->CreateObject("B", &a);
  EXPECT_THROW(a.transform().SetParent(&b.transform()), std::invalid_argument);
  EXPECT_THROW(a.transform().SetParent(&a.transform()), std::invalid_argument);
  EXPECT_EQ(b.parent(), &a);
}

TEST(Transform, SiblingOrder) {
  Harness h;
  auto& p = h->CreateObject("P");
  for (const char* n : {"a", "b", "c"}) h->CreateObject(n, &p);
  auto names = [&] {
    std::string s;
    for (auto& c : p.children()) s += c->name();
    return s;
  };
  p.FindChild("a")->transform().SetAsLastSibling();
  EXPECT_EQ(names(), "bca");
  // The index counts places after the object has been taken out: without a the list is "bc", and a
  // at place 1 gives "bac".
  p.FindChild("a")->transform().SetSiblingIndex(1);
  EXPECT_EQ(names(), "bac");
  p.FindChild("c")->transform().SetAsFirstSibling();
  EXPECT_EQ(names(), "cba");
  EXPECT_EQ(p.FindChild("b")->transform().GetSiblingIndex(), 1);
  EXPECT_EQ(&p.transform().GetChild(2).object(), p.FindChild("a"));
  // An index past the end is not an error; the object simply becomes the last sibling.
  p.FindChild("b")->transform().SetSiblingIndex(99);
  EXPECT_EQ(names(), "cab");
}

TEST(Transform, ReparentingIntoAnInactiveParentHidesAndBackShows) {
  Harness h;
  auto log = std::make_shared<StepLog>();
  h.Register("S", [&](eng::Engine& e) {
    e.CreateObject("Off").SetActive(false);
    e.CreateObject("O").AddComponent<Recorder>(log, "o", false);
  });
  h.Load("S");
  auto& o = h.Get("O");
  o.transform().SetParent(&h.Get("Off").transform());
  o.transform().SetParent(nullptr);
  // The object's own active flag never changes, so Hide and the second Show come from the parent
  // alone. Create is not repeated, and Start is missing because no frame runs.
  EXPECT_EQ(*log, (StepLog{"o.Create", "o.Show", "o.Hide", "o.Show"}));
}

TEST(Transform, ReparentingAcrossScenesDecidesWhatSurvivesALoad) {
  Harness h;
  auto log = std::make_shared<StepLog>();
  h.Register("First", [&](eng::Engine& e) {
    auto& kept = e.CreateObject("Kept");
    e.KeepAcrossLoads(kept);
    e.CreateObject("Leaving").AddComponent<Recorder>(log, "leaving", false);
  });
  h.Register("Level", [&](eng::Engine& e) {
    auto& hud = e.CreateObject("Hud");
    hud.AddComponent<Recorder>(log, "hud", false);
    // A new object put under a kept one while the scene is being built still comes alive.
    auto& extra = e.CreateObject("Extra");
    extra.AddComponent<Recorder>(log, "extra", false);
    extra.transform().SetParent(&e.Find("Kept")->transform());
  });
  h.Register("Empty", [](eng::Engine&) {});
  h.Load("First");
  // The object was never marked as kept itself. It survives the next load only because its new
  // root belongs to the persistent scene.
  h.Get("Leaving").transform().SetParent(&h.Get("Kept").transform());
  h.Load("Level");
  EXPECT_NE(h->Find("Kept/Leaving"), nullptr);
  EXPECT_EQ(h->Find("Kept/Leaving")->scene(), &h->persistentScene());
  // The load adds no Hide or second Show for the adopted object. The two new recorders come alive
  // in the order they were added, whichever scene they ended up in.
  EXPECT_EQ(*log, (StepLog{"leaving.Create", "leaving.Show", "hud.Create", "hud.Show", "extra.Create", "extra.Show"}));
  h.Frame();
  // A kept child moved under an object of the running scene goes with that scene.
  h.Get("Kept/Leaving").transform().SetParent(&h.Get("Hud").transform());
  log->clear();
  h.Load("Empty");
  EXPECT_EQ(h->Find("Leaving"), nullptr);
  EXPECT_NE(h->Find("Kept/Extra"), nullptr);
  // Everything that leaves is hidden first and destroyed afterwards, with the parent before its
  // child in both rounds. Nothing is logged for Extra, which stays under the kept object.
  EXPECT_EQ(*log, (StepLog{"hud.Hide", "leaving.Hide", "hud.Destroy", "leaving.Destroy"}));
}

}  // namespace
