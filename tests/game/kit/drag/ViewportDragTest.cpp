// The bounded viewport drag, played with the real pointer: the viewport margins at every
// edge, the bounding area's edge, starting on the collider, the return on release, and the
// switches that keep it still.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/kit/drag/BoundingDragPositionViewport.h"
#include "game/kit/drag/GestureScene.h"

using eng::Vec3;

namespace {

class ViewportDrag : public gesture_test::GestureScene {
 public:
  BoundingDragPositionViewport& Add(Vec3 at) {
    auto& o = h->CreateObject("Puck");
    o.transform().SetPosition(at);
    o.AddComponent<eng::CircleCollider2D>().radius = 0.5f;
    auto& d = o.AddComponent<BoundingDragPositionViewport>();
    d.isDragable = true;
    return d;
  }
  Vec3 Viewport(const eng::Object& o) { return camera->WorldToViewportPoint(const_cast<eng::Object&>(o).transform().position()); }
};

TEST_F(ViewportDrag, TheViewportMarginHoldsAtEveryEdge) {
  struct Case {
    const char* what;
    Vec3 far;  // well past the edge, in world units
    bool creepsInY;
  };
  // Towards a corner it creeps along the line to the finger and stops at the first margin.
  const Case cases[] = {
      {"left", {-8, 0, 0}, true},   {"right", {8, 0, 0}, true},   {"top", {0, 9, 0}, true},
      {"bottom", {0, -9, 0}, true}, {"corner", {8, 9, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto& d = Add({0, 0, 0});
    d.useViewportLimits = true;
    d.SetDragSpeed(1);
    Press({0, 0, 0});
    Glide({0, 0, 0}, c.far, 30);
    for (int i = 0; i < 60; ++i) {
      MoveTo(c.far);
      Vec3 v = Viewport(d.object());
      ASSERT_GE(v.x, 0.15f - 1e-4f);
      ASSERT_LE(v.x, 0.85f + 1e-4f);
      ASSERT_GE(v.y, 0.1f - 1e-4f);
      ASSERT_LE(v.y, 0.9f + 1e-4f);
    }
    // It crept up close to the margin it was pulled at.
    Vec3 v = Viewport(d.object());
    if (c.far.x < 0) {
      EXPECT_LT(v.x, 0.2f);
    }
    if (c.far.x > 0) {
      EXPECT_GT(v.x, 0.8f);
    }
    if (c.far.y > 0 && c.creepsInY) {
      EXPECT_GT(v.y, 0.85f);
    }
    if (c.far.y < 0) {
      EXPECT_LT(v.y, 0.15f);
    }
    EXPECT_EQ(d.transform().position().z, 0);
    Release();
    EXPECT_FALSE(d.isDragging);
    h->Destroy(d.object());
    h.Frame();
  }
}

TEST_F(ViewportDrag, InsideTheMarginsItFollowsByItsDragSpeedKeepingTheGrabOffset) {
  auto& d = Add({0, 0, 0});
  d.useViewportLimits = true;
  Press({0.3f, 0, 0});  // grabbed right of its centre
  EXPECT_TRUE(d.isDragging);
  MoveTo({1.3f, 1, 0});
  // Wanted point (1, 1); the default drag speed 0.3 takes it 30 % of the way this frame.
  EXPECT_TRUE(eng::NearlyEqual(d.transform().position(), {0.3f, 0.3f, 0}, 2e-3f));
  for (int i = 0; i < 40; ++i) MoveTo({1.3f, 1, 0});
  EXPECT_TRUE(eng::NearlyEqual(d.transform().position(), {1, 1, 0}, 2e-3f));
  EXPECT_EQ(d.LastPos(), d.transform().position());
  Release();
}

TEST_F(ViewportDrag, OutsideTheBoundingAreaItSlidesAlongTheEdge) {
  auto& area = h->CreateObject("Area");
  auto& box = area.AddComponent<eng::BoxCollider2D>(eng::Vec2{2, 2});
  box.isTrigger = true;
  auto& d = Add({0, 0, 0});
  d.boundingCollider = &box;
  d.SetDragSpeed(1);
  Press({0, 0, 0});
  Glide({0, 0, 0}, {3, 0.5f, 0});
  EXPECT_TRUE(eng::NearlyEqual(d.transform().position(), {1, 0.5f, 0}, 2e-3f)) << "on the right edge";
  Glide({3, 0.5f, 0}, {3, -0.8f, 0});
  EXPECT_TRUE(eng::NearlyEqual(d.transform().position(), {1, -0.8f, 0}, 2e-3f)) << "slid down the edge";
  Release();
}

TEST_F(ViewportDrag, WithStartInColliderOnlyAPressOnTheObjectDrags) {
  auto& d = Add({0, 0, 0});
  d.startInCollider = true;
  d.SetDragSpeed(1);
  Press({2, 2, 0});
  EXPECT_FALSE(d.isDragging);
  MoveTo({2, 3, 0});
  Release();
  EXPECT_EQ(d.transform().position(), (Vec3{0, 0, 0}));
  Press({0.2f, 0, 0});
  EXPECT_TRUE(d.isDragging);
  MoveTo({1.2f, 1, 0});
  EXPECT_TRUE(eng::NearlyEqual(d.transform().position(), {1, 1, 0}, 2e-3f));
  Release();
}

TEST_F(ViewportDrag, ReturnOnUpSendsItHomeOnAnyReleaseThenItIsDraggableAgain) {
  auto& d = Add({-1, 1, 0});
  d.returnOnUp = true;
  d.SetDragSpeed(1);
  auto* col = d.object().GetComponent<eng::Collider2D>();
  Press({-1, 1, 0});
  Glide({-1, 1, 0}, {1, -1, 0});
  Release();
  EXPECT_FALSE(col->enabled()) << "off while it glides";
  h.Advance(0.35f);
  EXPECT_TRUE(eng::NearlyEqual(d.transform().position(), {-1, 1, 0}, 1e-4f));
  EXPECT_TRUE(col->enabled());
  EXPECT_TRUE(d.isDragable);
  // A release elsewhere on the screen (even when the press began off the object) also sends it home.
  d.object().transform().SetPosition({0.5f, 0.5f, 0});
  Press({2, -3, 0});
  Release();
  h.Advance(0.35f);
  EXPECT_TRUE(eng::NearlyEqual(d.transform().position(), {-1, 1, 0}, 1e-4f));
}

TEST_F(ViewportDrag, NotDragableOrPausedItStaysAndSwitchedOffItStopsItsParticles) {
  struct Case {
    const char* what;
    bool dragable, paused;
  };
  const Case cases[] = {{"not dragable", false, false}, {"a panel is open", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto& d = Add({0, 0, 0});
    d.isDragable = c.dragable;
    Preferences::isPause = c.paused;
    Press({0, 0, 0});
    Glide({0, 0, 0}, {1, 1, 0});
    Release();
    EXPECT_EQ(d.transform().position(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(d.isDragging);
    Preferences::isPause = false;
    h->Destroy(d.object());
    h.Frame();
  }

  auto& d = Add({0, 0, 0});
  auto& sparks = h->CreateObject("Sparks");
  d.particles = {&sparks};
  sparks.SetActive(false);
  d.ParticlesStart();
  EXPECT_TRUE(sparks.activeSelf());
  Press({0, 0, 0});
  EXPECT_TRUE(d.isDragging);
  d.SetEnabled(false);
  EXPECT_FALSE(sparks.activeSelf());
  EXPECT_FALSE(d.isDragging);
  Release();
}

}  // namespace
