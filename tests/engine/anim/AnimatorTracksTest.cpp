// Keyframed tracks: linear between keys, stepped for visibility and sprites, clamped
// outside the keys, written to the child at the clip's path.
#include <gtest/gtest.h>

#include "AnimatorFixture.h"
#include "engine/ui/Graphic.h"

using namespace anim_test;
using eng::Vec3;

namespace {

eng::SpriteRef Glyph(const char* g) { return eng::Sprite::MakeEmoji(g); }

// One sample time in seconds on the 2 s clip and the values expected there. rotationZ belongs to
// "Arm"; the other values belong to "Arm/Hand". spriteIndex picks from the two sprites the test
// makes.
struct TrackCase {
  float time;
  Vec3 position;
  float rotationZ;
  Vec3 scale;
  float alpha;
  bool active;
  int spriteIndex;
};

class AnimatorTracks : public ::testing::TestWithParam<TrackCase> {};

// Each case gets a new rig, jumps straight to its time and samples every track at once, so a case
// doesn't depend on the ones before it.
TEST_P(AnimatorTracks, SampleAtTime) {
  const TrackCase& c = GetParam();
  std::vector<eng::SpriteRef> sprites{Glyph("A"), Glyph("B")};
  eng::AnimationClip clip("all", 2);
  clip.PositionKeys("Arm/Hand", {{0, {0, 0, 0}}, {1, {4, -2, 0}}, {2, {4, 2, 0}}})
      .RotationZKeys("Arm", {{0, 0}, {2, 360}})
      .ScaleKeys("Arm/Hand", {{0.5f, {1, 1, 1}}, {1.5f, {3, 1, 1}}})
      .AlphaKeys("Arm/Hand", {{0, 1}, {2, 0}})
      .ActiveKeys("Arm/Hand", {{0, true}, {1, false}, {1.5f, true}})
      .SpriteKeys("Arm/Hand", {{0, sprites[0]}, {1, sprites[1]}});
  eng::AnimatorController controller;
  controller.AddState("All", clip);
  AnimatorRig r(controller);
  auto& anim = r.animator();
  // Play takes a normalized start, so seconds are divided by the clip's length of 2: 0.5 s becomes
  // 0.25. The zero step then writes the pose without moving time on.
  anim.Play("All", c.time / 2);
  anim.Step(0);

  auto& hand = r.hand();
  EXPECT_TRUE(eng::NearlyEqual(hand.transform().localPosition(), c.position)) << c.time;
  // Compared as an angle difference, so the last key's 360 degrees matches the 0 expected at 2 s.
  EXPECT_NEAR(eng::DeltaAngle(r.h.Get("Rig/Arm").transform().localEulerAngles().z, c.rotationZ), 0, 1e-3) << c.time;
  EXPECT_TRUE(eng::NearlyEqual(hand.transform().localScale(), c.scale)) << c.time;
  EXPECT_NEAR(r.handRenderer().color.a, c.alpha, 1e-5) << c.time;
  EXPECT_EQ(hand.activeSelf(), c.active) << c.time;
  EXPECT_EQ(r.handRenderer().sprite, sprites[static_cast<size_t>(c.spriteIndex)]) << c.time;
}

// At 1.25 s, y is a quarter of the way from -2 to 2, so -1; rotation is 1.25 / 2 * 360 = 225;
// scale x is 1 + 0.75 * 2 = 2.5; alpha is 1 - 0.625 = 0.375. The cases at 0.99 and 1 sit on either
// side of the stepped keys: visibility and sprite hold until the key's own time. A hidden hand
// still gets its other tracks.
INSTANTIATE_TEST_SUITE_P(Keys, AnimatorTracks,
                         ::testing::Values(TrackCase{0, {0, 0, 0}, 0, {1, 1, 1}, 1, true, 0},
                                           TrackCase{0.5f, {2, -1, 0}, 90, {1, 1, 1}, 0.75f, true, 0},
                                           TrackCase{0.99f, {3.96f, -1.98f, 0}, 178.2f, {1.98f, 1, 1}, 0.505f, true, 0},
                                           TrackCase{1, {4, -2, 0}, 180, {2, 1, 1}, 0.5f, false, 1},
                                           TrackCase{1.25f, {4, -1, 0}, 225, {2.5f, 1, 1}, 0.375f, false, 1},
                                           TrackCase{2, {4, 2, 0}, 0, {3, 1, 1}, 0, true, 1}));

}  // namespace

// Before the first key the first value holds; after the last key the last.
TEST(AnimatorTracksEdges, ClampedOutsideKeys) {
  eng::AnimatorController c;
  c.AddState("S", eng::AnimationClip("s", 2).ScaleKeys("", {{0.5f, {2, 2, 2}}, {1.5f, {4, 4, 4}}}));
  AnimatorRig r(c);
  r.animator().Step(0);
  EXPECT_EQ(r.rig().transform().localScale(), Vec3(2, 2, 2));
  // 1.9 s is past the last key at 1.5 but short of the clip's end at 2, so this tests the clamp
  // and not the end of the state.
  r.animator().Step(1.9f);
  EXPECT_EQ(r.rig().transform().localScale(), Vec3(4, 4, 4));
}

// Colour tracks drive UI images too, and full Euler tracks set all three angles.
TEST(AnimatorTracksEdges, ColorOnImageAndEulerAngles) {
  eng::AnimatorController c;
  c.AddState("S", eng::AnimationClip("s", 1)
                      .ColorKeys("Panel", {{0, eng::Color(1, 0, 0, 1)}, {1, eng::Color(0, 0, 1, 0)}})
                      .EulerKeys("", {{0, {0, 0, 0}}, {1, {0, 40, 80}}}));
  // Built by hand because AnimatorRig has no UI image. Paths are relative to the animator's
  // object: "Panel" is its child and "" is the object itself.
  testing_support::Harness h;
  h.Register("UI", [&](eng::Engine& e) {
    auto& root = e.CreateObject("Root");
    root.AddComponent<eng::Animator>(std::make_shared<const eng::AnimatorController>(c));
    e.CreateObject("Panel", &root).AddComponent<eng::Image>();
  });
  h.Load("UI");
  auto& anim = *h.Get("Root").GetComponent<eng::Animator>();
  anim.Step(0);
  // Halfway through the 1 s clip: red goes 1 to 0, blue 0 to 1 and alpha 1 to 0, so all three read
  // 0.5, while the angles reach half of 40 and 80.
  anim.Step(0.5f);
  eng::Color col = h.Get("Root/Panel").GetComponent<eng::Image>()->color;
  EXPECT_NEAR(col.r, 0.5f, 1e-5);
  EXPECT_NEAR(col.b, 0.5f, 1e-5);
  EXPECT_NEAR(col.a, 0.5f, 1e-5);
  Vec3 e = h.Get("Root").transform().localEulerAngles();
  EXPECT_NEAR(e.y, 20, 1e-3);
  EXPECT_NEAR(e.z, 40, 1e-3);
}
