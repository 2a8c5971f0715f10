/*
 * Builds a scene where fruit and basketballs fall from a line near the top and oranges are to be
 * collected. Each kind has a pool whose template builds the item with its collider, lifetime and
 * tag. The fall manager gets the pools, the line and the speed, and the script gets that manager,
 * a pool of bursts and the number to collect.
 */
#include "game/levels/Level30_OrangeFalling.h"

#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "game/kit/pool/ItemFalling.h"
#include "game/kit/pool/PoolObject.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

// Used both as the script's maxCollect and as the number of rounds in Solve, so the two stay
// equal.
constexpr int kOranges = 5;
constexpr float kSpawnY = 2.6f;
// The lifetime below is 4.9 / 1.1, about 4.45 seconds, which takes an item from y = 2.6 down to
// -2.3. Changing the speed here keeps that end point.
constexpr float kFallSpeed = 1.1f;
// Gone back to the pool just above the hint bar, so that every item seen can be tapped.
constexpr float kLifetime = (kSpawnY + 2.3f) / kFallSpeed;

Patterns::PoolObject& Fruit(eng::Engine& e, const std::string& name, const std::string& glyph, const std::string& tag) {
  auto& sprite = art::EmojiSprite(e, name, glyph, {}, 0.95f, 6);
  sprite.object().AddComponent<eng::CircleCollider2D>().radius = 0.5f;  // a fingertip, a little over the picture
  auto& pooled = sprite.object().AddComponent<Patterns::PoolObject>();
  pooled.SetDisableTime(kLifetime);
  sprite.object().AddComponent<CommonA::ItemFalling>().tag = tag;
  return pooled;
}

Patterns::ObjectPooler& FruitPool(eng::Engine& engine, const std::string& name, const char* glyph, const char* tag) {
  auto& pool = engine.CreateObject(name + "Pool").AddComponent<Patterns::ObjectPooler>();
  // The template can run after this function has returned, so it holds its own copies of the name,
  // glyph and tag.
  pool.SetObjectTemplate(
      [name, glyph = std::string(glyph), tag = std::string(tag)](eng::Engine& e) -> Patterns::PoolObject& {
        return Fruit(e, name, glyph, tag);
      });
  return pool;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level30_OrangeFallSounds>(engine);
  auto& sounds = hud.Sounds();
  sounds.answerPop = hud.Once("pop");

  art::EmojiSprite(engine, "TreeLeft", "🌳", {-2.0f, 1.9f, 0}, 1.6f, 1);
  art::EmojiSprite(engine, "TreeRight", "🌳", {2.0f, 1.9f, 0}, 1.6f, 1);
  art::EmojiSprite(engine, "Basket", "🧺", {0, -2.55f, 0}, 1.0f, 2);

  auto& oranges = FruitPool(engine, "Orange", "🍊", "orange");
  auto& lemons = FruitPool(engine, "Lemon", "🍋", "lemon");
  auto& balls = FruitPool(engine, "Basketball", "🏀", "ball");
  auto& apples = FruitPool(engine, "Apple", "🍎", "apple");
  auto& from = engine.CreateObject("FallFrom");
  from.transform().SetPosition({-2.0f, kSpawnY, 0});
  auto& to = engine.CreateObject("FallTo");
  to.transform().SetPosition({2.0f, kSpawnY, 0});
  // The orange pool fills three of the six entries below, so an even pick gives an orange half the
  // time.
  auto& fall = engine.CreateObject("FallingItems").AddComponent<CommonA::ItemFallManager>();
  // Oranges twice: about half of what falls is the thing to catch.
  fall.SetItemPools({&oranges, &oranges, &oranges, &lemons, &balls, &apples});
  fall.SetMaxCount(5);
  fall.SetSpawnTime(0.7f);
  fall.SetSpawnLine(from, to);
  fall.SetSpeed(kFallSpeed);

  auto& explosions = engine.CreateObject("ExplosionPool").AddComponent<Patterns::ObjectPooler>();
  explosions.SetObjectTemplate([](eng::Engine& e) -> Patterns::PoolObject& {
    // A burst has no collider, unlike the falling items.
    auto& burst = art::EmojiSprite(e, "Burst", "💥", {}, 0.9f, 7);
    auto& pooled = burst.object().AddComponent<Patterns::PoolObject>();
    pooled.SetDisableTime(0.4f);
    return pooled;
  });

  auto& script = hud.Script<Level30_OrangeFalling>();
  script.fallManager = &fall;
  script.explosionPool = &explosions;
  script.question = hud.question;
  script.maxCollect = kOranges;
}

SolveScript Solve() {
  SolveScript steps;
  for (int i = 0; i < kOranges; ++i) {
    // Orange is the name Fruit gives the item; its pool is called OrangePool.
    steps.push_back(SolveStep::WaitForObject("Orange", 12));
    steps.push_back(SolveStep::TapOn("Orange"));
    steps.push_back(SolveStep::WaitSeconds(0.1f));
  }
  return steps;
}

}  // namespace

SceneEntry Level30_OrangeFallingEntry() { return {.build = Build, .solve = Solve()}; }

}  // namespace scenes
