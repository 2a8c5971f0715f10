/*
 * Lays out a girl, three girl-shaped shadows and clouds around a sun, then wires them to the level
 * script. Two shadows can be tapped from the start, while the third is inactive and is handed to
 * the script together with the rays and the girl's animator. Cloud events go to AddCloud and
 * RemoveCloud, and taps on the shadows go to ClickRealShadow or ClickFakeShadow. Build makes the
 * objects first, since the script's fields and listeners point at them.
 */
#include "game/levels/Level44_RealShadow.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/ClipController.h"
#include "scenes/levels/SunClouds.h"

namespace scenes {

namespace {

constexpr eng::Vec3 kGirl{0.0f, -0.9f, 0};
constexpr eng::Vec3 kRealShadow{0.8f, -2.0f, 0};  // from her feet, away from the sun
constexpr eng::Color kShadowInk{0.1f, 0.1f, 0.16f, 0.55f};

// Both pictures are children of the girl and the clips switch them by child name, so the names in
// the keys must match those given to EmojiSprite.
eng::Animator& Girl(eng::Engine& engine) {
  auto& girl = engine.CreateObject("Girl");
  girl.transform().SetPosition(kGirl);
  art::EmojiSprite(engine, "Worried", "🧍‍♀️", {0, 0, 0}, 2.0f, 20, &girl);
  auto& happy = art::EmojiSprite(engine, "Happy", "💃", {0, 0, 0}, 2.0f, 20, &girl);
  happy.object().SetActive(false);
  eng::AnimationClip before("GirlBefore", 1.0f, true);
  before.ActiveKeys("Worried", {{0, true}});
  before.ActiveKeys("Happy", {{0, false}});
  eng::AnimationClip after("GirlAfter", 0.6f, true);
  after.ActiveKeys("Worried", {{0, false}});
  after.ActiveKeys("Happy", {{0, true}});
  // The hop is back at height 0 at 0.6 s, the clip's full length, so a repeat starts where the
  // last one ended.
  after.PositionKeys("Happy", {{0, {0, 0, 0}}, {0.3f, {0, 0.15f, 0}}, {0.6f, {0, 0, 0}}});
  return girl.AddComponent<eng::Animator>(ClipController({std::move(before), std::move(after)}));
}

// A girl-shaped shadow lying on the ground: her picture darkened, thinned and laid down.
BasicDrag& Shadow(eng::Engine& engine, const char* name, eng::Vec3 at, float turn) {
  auto& shadow = art::EmojiSprite(engine, name, "🧍‍♀️", at, 2.2f, 15);
  shadow.color = kShadowInk;
  shadow.transform().SetLocalScale({0.75f, 1, 1});
  shadow.transform().SetLocalEulerAngles({0, 0, turn});
  shadow.object().AddComponent<eng::BoxCollider2D>(eng::Vec2{1.2f, 2.0f});
  // A tap arrives as the release of a drag that never moves.
  auto& tap = shadow.object().AddComponent<BasicDrag>();
  tap.is_dragable = false;
  tap.is_allowed_to_return = false;
  return tap;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level44_RealShadowSounds>(engine, {.background = eng::Color::Hex(0xb3c3cf)});
  auto& sounds = hud.Sounds();
  sounds.laugh = hud.Once("laugh_girl");

  art::ShapeSprite(engine, "Ground",
                   eng::Sprite::MakeRect({art::Pixels(5.8f), art::Pixels(3.6f)}, {0.83f, 0.76f, 0.58f, 1}),
                   {0, -2.8f, 0}, 1);
  auto& fakeLeft = Shadow(engine, "ShadowLeft", {-1.5f, -2.5f, 0}, 80);
  auto& fakeRight = Shadow(engine, "ShadowRight", {1.4f, -3.3f, 0}, -100);
  auto& real = Shadow(engine, "RealShadow", kRealShadow, -72);
  // Inactive until the script shows it; the solution taps it only after dragging the three clouds.
  real.object().SetActive(false);
  auto& girl = Girl(engine);

  auto sky = BuildSunClouds(engine, {.sun = {-1.3f, 2.1f, 0}});
  auto& rays = art::EmojiSprite(engine, "Rays", "✨", {-0.3f, 1.4f, 0}, 0.8f, 14);
  rays.object().SetActive(false);

  auto& script = hud.Script<Level44_RealShadow>();
  for (auto* cloud : sky.clouds) {
    script.cloudDrags.emplace_back(cloud);
    cloud->mouseUpEvent.AddListener(sounds, &Level44_RealShadowSounds::PlayDrag);
  }
  script.shadow = &real.object();
  script.sun = sky.sunGrow;
  script.rays = &rays.object();
  script.girl = &girl;

  sky.covered().AddListener(script, &Level44_RealShadow::AddCloud);
  sky.uncovered().AddListener(script, &Level44_RealShadow::RemoveCloud);
  real.mouseUpEvent.AddListener(script, &Level44_RealShadow::ClickRealShadow);
  fakeLeft.mouseUpEvent.AddListener(script, &Level44_RealShadow::ClickFakeShadow);
  fakeRight.mouseUpEvent.AddListener(script, &Level44_RealShadow::ClickFakeShadow);
}

}  // namespace

SceneEntry Level44_RealShadowEntry() {
  // The steps refer to objects by name. The clouds are dragged first, and the pause gives the real
  // shadow time to become active before the tap.
  return {
      .build = Build,
      .solve = {SolveStep::DragToPoint("Cloud0", {-1.9f, 0.4f, 0}), SolveStep::DragToPoint("Cloud1", {1.6f, 2.5f, 0}),
                SolveStep::DragToPoint("Cloud2", {1.7f, 0.9f, 0}), SolveStep::WaitSeconds(0.3f),
                SolveStep::TapOn("RealShadow")}};
}

}  // namespace scenes
