/*
 * Builds a room whose door is blocked by a fire that the player puts out by dropping a bucket on
 * it. Build creates both outcomes up front: the flames, glow and frightened boy are visible, while
 * the water and the happy boy start inactive. The level script receives all of these, and the drop
 * on the fire's trigger box calls its BucketOnFire. The snake and the boy only shrug when pressed.
 */
#include "game/levels/Level76_Exit.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

constexpr eng::Vec3 kDoor{1.4f, -0.9f, 0};
constexpr eng::Vec3 kFire{1.4f, -1.6f, 0};
// Outside the fire's box, which spans x 0.4 to 2.4 and y -2.6 to -0.6, so the bucket has to be
// dragged to reach it.
constexpr eng::Vec3 kBucketStart{-0.4f, -3.1f, 0};
constexpr eng::Vec3 kBucketPoint{0.55f, -0.5f, 0};  // up and left of the fire, to pour from

// The flames are children of one object, so moving or hiding it affects all three together. The
// same object carries the drop zone.
eng::Object& Fire(eng::Engine& engine) {
  auto& fire = engine.CreateObject("Fire");
  fire.transform().SetPosition(kFire);
  art::EmojiSprite(engine, "FlameBig", "🔥", {0, 0.2f, 0}, 1.6f, 12, &fire);
  art::EmojiSprite(engine, "FlameLeft", "🔥", {-0.6f, -0.1f, 0}, 1.0f, 13, &fire);
  art::EmojiSprite(engine, "FlameRight", "🔥", {0.6f, -0.15f, 0}, 1.0f, 13, &fire);
  auto& zone = fire.AddComponent<eng::BoxCollider2D>(eng::Vec2{2.0f, 2.0f});
  zone.isTrigger = true;
  return fire;
}

eng::ParticleSystem& Water(eng::Engine& engine, eng::Object& bucket) {
  // The drops leave from the bucket's right side and fall down and to the right. With an upright
  // bucket at kBucketPoint they start near (1.0, -0.6), heading for the flames. Order 31 draws
  // them just over the bucket, which has order 30.
  auto& drops = art::Drops(engine, "WaterParticle",
                           {.pos = {0.45f, -0.1f, 0}, .parent = &bucket, .rate = 70, .lifetime = 0.7f, .size = 0.12f,
                            .direction = {0.5f, -1}, .spread = 25, .gravity = 4, .color = {0.4f, 0.65f, 1, 0.95f},
                            .colorAlt = {0.75f, 0.88f, 1, 0.95f}, .order = 31});
  // The emitter has a steady rate, so it is kept inactive to stop the bucket from pouring before
  // it is used.
  drops.object().SetActive(false);
  return drops;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level76_ExitSounds>(engine, {.background = eng::Color::Hex(0xe9dcc9)});
  auto& sounds = hud.Sounds();
  sounds.boyYes = hud.Once("yes_boy");
  sounds.fire = hud.Loop("fire_crackle", 0.55f);
  sounds.snake = hud.Once("snake_hiss");
  sounds.waterOnFire = hud.Once("extinguish");

  art::ShapeSprite(engine, "Floor", eng::Sprite::MakeRect({art::Pixels(5.8f), art::Pixels(2.6f)}, {0.6f, 0.45f, 0.32f, 1}),
                   {0, -3.2f, 0}, 1);
  auto& door = art::EmojiSprite(engine, "Door", "🚪", kDoor, 2.2f, 5);
  // The glow is not a child of the fire, so hiding the fire leaves it showing. That is why the
  // script is given both.
  auto& glow = art::ShapeSprite(engine, "FireGlow",
                                eng::Sprite::MakeEllipse({art::Pixels(2.8f), art::Pixels(2.6f)}, {1, 0.45f, 0.1f, 0.55f}),
                                kFire + eng::Vec3{0, 0.3f, 0}, 6);
  auto& fire = Fire(engine);
  // The window is no way out: a snake sits in it.
  art::EmojiSprite(engine, "Window", "🪟", {-1.5f, 1.2f, 0}, 1.6f, 5);
  auto& snake = art::EmojiSprite(engine, "Snake", "🐍", {-1.45f, 1.0f, 0}, 0.9f, 6);
  // Touched, the snake hisses and the boy trembles: neither is the way out.
  snake.object().AddComponent<eng::CircleCollider2D>(0.5f);
  ShrugOnPress(snake.object(), sounds.snake.clip);

  auto& before = art::EmojiSprite(engine, "BoyBefore", "😰", {-1.4f, -1.2f, 0}, 1.3f, 10);
  before.object().AddComponent<eng::CircleCollider2D>(0.6f);
  ShrugOnPress(before.object(), hud.Clip("huh"));
  // Stands on the same spot as BoyBefore, so the two should not be visible together. The smile is
  // its child and is hidden with it.
  auto& after = art::EmojiSprite(engine, "BoyAfter", "🙌", {-1.4f, -1.2f, 0}, 1.3f, 10);
  art::EmojiSprite(engine, "Smile", "😄", {0, 0.9f, 0}, 0.9f, 10, &after.object());
  after.object().SetActive(false);

  auto& bucket = art::DraggableEmoji(engine, "Bucket", {.glyph = "🪣", .pos = kBucketStart, .size = 1.1f, .order = 30});
  auto& water = Water(engine, bucket.object());
  auto& point = engine.CreateObject("BucketPoint");
  point.transform().SetPosition(kBucketPoint);

  auto& script = hud.Script<Level76_Exit>();
  script.bucket = &bucket;
  script.drags = {&bucket};
  script.bucketPoint = &point;
  script.waterParticle = &water;
  script.fireBg = &glow;
  script.fire = &fire;
  script.boyBefore = &before.object();
  script.boyAfter = &after.object();
  script.exitDoor = &door.object();

  // The drop zone is the box added in Fire. It is fetched as the base Collider2D, so its shape may
  // change, but the fire must keep a collider.
  OnDropOnto(bucket, *fire.GetComponent<eng::Collider2D>(), script, &Level76_Exit::BucketOnFire);
}

}  // namespace

SceneEntry Level76_ExitEntry() {
  // The steps find objects by the names given at creation, so renaming Bucket or Fire means
  // changing them here too.
  return {.build = Build, .solve = {SolveStep::DragTo("Bucket", "Fire"), SolveStep::WaitSeconds(3.6f)}};
}

}  // namespace scenes
