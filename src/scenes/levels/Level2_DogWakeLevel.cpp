/*
 * Builds a dark yard where a dog sleeps beside its kennel while clouds cover the sun, with a ball
 * and a horn lying on the grass. Build creates the pictures first, then hands them to one
 * Level2_DogWakeLevel script and connects the events that drive it. Clouds covering or uncovering
 * the sun call one pair of script methods, and dropping the ball or the horn on the dog calls
 * another. The entry pairs Build with a solution that only drags clouds.
 */
#include "game/levels/Level2_DogWakeLevel.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/kit/tween/TweenAlphaOnce.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/ClipController.h"
#include "scenes/levels/SunClouds.h"

namespace scenes {

namespace {

constexpr eng::Vec3 kDog{-1.0f, -1.5f, 0};
constexpr eng::Vec3 kBall{0.9f, -3.1f, 0};
constexpr eng::Vec3 kHorn{2.0f, -3.1f, 0};

// A pose of the dog: its picture, with the mark above it as a child.
eng::SpriteRenderer& DogPose(eng::Engine& engine, eng::Object& dog, const char* name, const char* mark, eng::Vec3 markAt,
                             bool shown) {
  // All poses sit at the dog's origin, so showing one in place of another doesn't shift the dog.
  // The mark is the pose's child, so both show and hide together.
  auto& pose = art::EmojiSprite(engine, name, "🐕", {0, 0, 0}, 2.0f, 20, &dog);
  pose.flipX = true;
  art::EmojiSprite(engine, std::string(name) + "Mark", mark, markAt, 0.7f, 21, &pose.object());
  pose.object().SetActive(shown);
  return pose;
}

// What the ball or the horn looks like once it hits the dog.
eng::Object& HitPicture(eng::Engine& engine, const char* name, const char* glyph, eng::Vec3 at) {
  auto& hit = engine.CreateObject(name);
  hit.transform().SetPosition(at);
  art::EmojiSprite(engine, std::string(name) + "Thing", glyph, {0, 0, 0}, 0.9f, 30, &hit);
  art::EmojiSprite(engine, std::string(name) + "Bang", "💥", {0.35f, 0.3f, 0}, 0.7f, 31, &hit);
  hit.SetActive(false);
  return hit;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level2_DogWakeupSounds>(engine, {.background = eng::Color::Hex(0xbfdcf2)});
  auto& sounds = hud.Sounds();
  sounds.dogBark = hud.Once("bark");
  sounds.dogSleeping = hud.Loop("snore", 0.7f);
  sounds.airHorn = hud.Once("air_horn");

  art::ShapeSprite(engine, "Grass",
                   eng::Sprite::MakeRect({art::Pixels(5.8f), art::Pixels(3.4f)}, {0.45f, 0.74f, 0.38f, 1}),
                   {0, -2.6f, 0}, 1);
  art::EmojiSprite(engine, "Kennel", "🏠", {-1.9f, -0.6f, 0}, 1.6f, 2);

  auto& dog = engine.CreateObject("Dog");
  dog.transform().SetPosition(kDog);
  auto& sleeping = DogPose(engine, dog, "DogSleeping", "💤", {0.7f, 0.8f, 0}, true);
  // Above its head, on the side away from where the ball or the horn hits it.
  auto& awake = DogPose(engine, dog, "DogAwake", "❗", {-0.45f, 1.25f, 0}, false);
  auto& angry = DogPose(engine, dog, "DogAngry", "💢", {-0.45f, 1.25f, 0}, false);
  // The three poses share one glyph, so this reddish tint and the mark are what set the angry one
  // apart.
  angry.color = {1, 0.55f, 0.5f, 1};
  // The zone belongs to the dog's root, not to a pose, so it stays in place whichever pose is
  // active.
  auto& dogZone = dog.AddComponent<eng::BoxCollider2D>(eng::Vec2{2.0f, 1.7f});
  dogZone.isTrigger = true;

  // The night over the yard; it lifts once the sun is out.
  auto& dark = art::ShapeSprite(engine, "Darkness",
                                eng::Sprite::MakeRect({art::Pixels(5.8f), art::Pixels(10.0f)}, {0.05f, 0.07f, 0.2f, 1}),
                                {0, 0, 0}, 8);
  // At order 8 the night dims the grass and kennel (1 and 2) but not the dog (20) or the ball and
  // horn (40).
  dark.color.a = 0.45f;
  auto& lift = dark.object().AddComponent<TweenAlphaOnce>();
  lift.spriteRenderer = &dark;
  lift.duration = 1.0f;
  lift.finalAlpha = 0;
  // Left disabled so that the night doesn't start to fade as soon as the scene opens.
  lift.SetEnabled(false);

  auto sky = BuildSunClouds(engine, {.sun = {1.2f, 2.1f, 0}});
  auto& glow = Pulse(*sky.sun, "SunGlow", 1.2f, {1.12f, 1.12f, 1});

  auto& ball = art::DraggableEmoji(engine, "FootBall", {.glyph = "⚽", .pos = kBall, .size = 0.9f, .order = 40});
  auto& horn = art::DraggableEmoji(engine, "Horn", {.glyph = "📯", .pos = kHorn, .size = 1.0f, .order = 40});
  // The hit pictures aren't children of the dog, so kDog is added by hand: the ball's lands at
  // (-0.8, -0.9).
  auto& ballHit = HitPicture(engine, "FootBallAni", "⚽", kDog + eng::Vec3{0.2f, 0.6f, 0});
  auto& hornHit = HitPicture(engine, "HornAni", "📯", kDog + eng::Vec3{1.0f, 0.3f, 0});

  auto& script = hud.Script<Level2_DogWakeLevel>();
  for (auto* cloud : sky.clouds) script.dragObjects.emplace_back(cloud);
  script.dragObjects2 = {&ball, &horn};
  script.footBall = &ball;
  script.horn = &horn;
  script.footBallAni = &ballHit;
  script.hornAni = &hornHit;
  script.dogAwake = &awake;
  script.dogSleep = &sleeping;
  script.dogAngry = &angry;
  script.sun = &glow;
  script.darkAlpha = &lift;

  sky.covered().AddListener(script, &Level2_DogWakeLevel::AddCloud);
  sky.uncovered().AddListener(script, &Level2_DogWakeLevel::RemoveCloud);
  OnDropOnto(ball, dogZone, script, &Level2_DogWakeLevel::HitFootBall);
  OnDropOnto(horn, dogZone, script, &Level2_DogWakeLevel::HitHorn);
}

}  // namespace

// The targets are chosen around the sun at (1.2, 2.1): Cloud0 ends 2.9 units to its left, Cloud2
// 2.3 below it. Recheck them if the sun moves.
SceneEntry Level2_DogWakeLevelEntry() {
  return {
      .build = Build,
      .solve = {SolveStep::DragToPoint("Cloud0", {-1.7f, 2.6f, 0}), SolveStep::DragToPoint("Cloud1", {-1.3f, 1.2f, 0}),
                SolveStep::DragToPoint("Cloud2", {2.0f, -0.2f, 0}), SolveStep::WaitSeconds(0.3f)}};
}

}  // namespace scenes
