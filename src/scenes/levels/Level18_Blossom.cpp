/*
 * Builds a scene where rain clouds are dragged off the sun so that a bud can open. BuildSunClouds
 * supplies the sun, the clouds and the signals for covering and uncovering it; these drive
 * AddCloud and RemoveCloud on the Level18_Blossom script. The script also holds the drizzle, which
 * runs from the start, and the flower's animator and the rays, which start switched off.
 */
#include "game/levels/Level18_Blossom.h"

#include "engine/anim/Animator.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/ClipController.h"
#include "scenes/levels/SunClouds.h"

namespace scenes {

namespace {

constexpr eng::Vec3 kSun{-1.1f, 2.0f, 0};
constexpr eng::Vec3 kFlower{0.6f, -1.6f, 0};

// The bud, and the flower it opens into; the animator is enabled at the win.
eng::Animator& Flower(eng::Engine& engine) {
  auto& plant = engine.CreateObject("Flower");
  plant.transform().SetPosition(kFlower);
  art::ShapeSprite(engine, "Stem", eng::Sprite::MakeRect({art::Pixels(0.12f), art::Pixels(1.9f)}, {0.2f, 0.6f, 0.25f, 1}),
                   {0, -0.6f, 0}, 10, &plant);
  art::EmojiSprite(engine, "Leaf", "🌿", {0.35f, -0.9f, 0}, 0.8f, 11, &plant);
  art::EmojiSprite(engine, "Bud", "🌷", {0, 0.45f, 0}, 1.1f, 12, &plant);
  auto& bloom = art::EmojiSprite(engine, "Bloom", "🌸", {0, 0.5f, 0}, 1.6f, 13, &plant);
  bloom.object().SetActive(false);
  eng::AnimationClip open("FlowerOpen", 1.0f, false);
  // Bud and bloom change over at the same key, 0.3 s, so there is no gap with neither shown. The
  // bloom's growth starts at that moment too, from 0.4 of full scale.
  open.ActiveKeys("Bud", {{0, true}, {0.3f, false}});
  open.ActiveKeys("Bloom", {{0, false}, {0.3f, true}});
  open.ScaleKeys("Bloom", {{0.3f, {0.4f, 0.4f, 1}}, {1.0f, {1, 1, 1}}});
  auto& animator = plant.AddComponent<eng::Animator>(ClipController({std::move(open)}));
  // While this is off the open clip does not play, so the bud stays visible.
  animator.SetEnabled(false);
  return animator;
}

// The drizzle from the clouds while the sun is hidden.
eng::Object& Drizzle(eng::Engine& engine) {
  // The drops start 0.8 below the sun's centre, at y 1.2. At a steady 2.5 for 1.1 s they fall
  // 2.75, to about the height of the flower.
  return art::Drops(engine, "FallingParticles",
                    {.pos = {kSun.x, kSun.y - 0.8f, 0}, .rate = 14, .lifetime = 1.1f, .speed = 2.5f, .radius = 0.7f,
                     .color = {0.45f, 0.62f, 0.95f, 0.9f}, .order = 9})
      .object();
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level18_BlossomSounds>(engine, {.background = eng::Color::Hex(0xa9bccb)});
  auto& sounds = hud.Sounds();
  sounds.shine = hud.Once("shine");

  art::ShapeSprite(engine, "Meadow",
                   eng::Sprite::MakeRect({art::Pixels(5.8f), art::Pixels(3.2f)}, {0.5f, 0.76f, 0.4f, 1}),
                   {0, -2.9f, 0}, 1);
  auto& flower = Flower(engine);
  auto& drizzle = Drizzle(engine);

  auto sky = BuildSunClouds(engine, {.sun = kSun, .cloudGlyph = "🌧️"});
  // Placed at (-0.1, -0.7), up and left of the flower, on the side facing the sun.
  auto& rays = art::EmojiSprite(engine, "Rays", "✨", kFlower + eng::Vec3{-0.7f, 0.9f, 0}, 0.9f, 14);
  rays.object().SetActive(false);

  auto& script = hud.Script<Level18_Blossom>();
  for (auto* cloud : sky.clouds) {
    script.clouds.emplace_back(cloud);
    // Plays on a cloud's release wherever it lands; whether the sun is covered is reported
    // separately below.
    cloud->mouseUpEvent.AddListener(sounds, &Level18_BlossomSounds::PlayDrag);
  }
  script.sunScale = sky.sunGrow;
  script.flower = &flower;
  script.rays = &rays.object();
  script.fallingParti = &drizzle;

  sky.covered().AddListener(script, &Level18_Blossom::AddCloud);
  sky.uncovered().AddListener(script, &Level18_Blossom::RemoveCloud);
}

}  // namespace

// The solution leaves each cloud well away from the sun at (-1.1, 2.0). Cloud0 ends nearest, about
// 1.8 from its centre.
SceneEntry Level18_BlossomEntry() {
  return {
      .build = Build,
      .solve = {SolveStep::DragToPoint("Cloud0", {-1.8f, 0.3f, 0}), SolveStep::DragToPoint("Cloud1", {1.7f, 2.5f, 0}),
                SolveStep::DragToPoint("Cloud2", {1.8f, 0.9f, 0}), SolveStep::WaitSeconds(0.3f)}};
}

}  // namespace scenes
