#include "game/levels/Level44_FakeTrophy.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/kit/triggers/CollisionDetection.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

constexpr int kFake = 2;  // the right-hand trophy, a shade browner than the others
constexpr eng::Color kChocolate{0.40f, 0.22f, 0.10f, 1};
constexpr eng::Color kChocolateDark{0.24f, 0.12f, 0.05f, 1};

// Rounds a closed outline by corner cutting (each pass replaces every corner by two points).
std::vector<eng::Vec2> Rounded(std::vector<eng::Vec2> points, int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    std::vector<eng::Vec2> out;
    for (size_t i = 0; i < points.size(); ++i) {
      eng::Vec2 a = points[i], b = points[(i + 1) % points.size()];
      out.push_back({a.x * 0.75f + b.x * 0.25f, a.y * 0.75f + b.y * 0.25f});
      out.push_back({a.x * 0.25f + b.x * 0.75f, a.y * 0.25f + b.y * 0.75f});
    }
    points = std::move(out);
  }
  return points;
}

// Melted chocolate in the trophy's box (0..1, y up): the cup slumped into a soft mound, drips
// running down its sides into a wide puddle.
eng::SpriteRef MeltedChocolate(eng::Vec2 size) {
  const std::vector<eng::Vec2> outline = {
      {0.00f, 0.08f}, {0.06f, 0.00f}, {0.50f, -0.02f}, {0.94f, 0.00f}, {1.00f, 0.08f}, {0.86f, 0.16f},
      {0.80f, 0.20f}, {0.82f, 0.34f}, {0.90f, 0.30f},  {0.92f, 0.44f}, {0.84f, 0.56f}, {0.90f, 0.72f},
      {0.78f, 0.90f}, {0.60f, 0.98f}, {0.52f, 0.88f},  {0.44f, 0.98f}, {0.26f, 0.92f}, {0.10f, 0.74f},
      {0.16f, 0.56f}, {0.08f, 0.42f}, {0.12f, 0.28f},  {0.20f, 0.36f}, {0.20f, 0.20f}, {0.12f, 0.16f}};
  return eng::Sprite::MakePolygon(size, Rounded(outline, 2), kChocolate, kChocolateDark, 6, "melted chocolate");
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine);

  art::ShapeSprite(engine, "Shelf",
                   eng::Sprite::MakeRoundedRect({art::Pixels(5.0f), art::Pixels(0.25f)}, 12, {0.55f, 0.36f, 0.2f, 1}),
                   {0, 0.75f, 0}, 1);
  art::EmojiSprite(engine, "Logs", "🪵", {0, -2.75f, 0}, 1.5f, 2);
  auto& fire = art::EmojiSprite(engine, "Fire", "🔥", {0, -2.05f, 0}, 1.9f, 3);

  std::vector<eng::Handle<BasicDrag>> trophies;
  BasicDrag* fake = nullptr;
  for (int i = 0; i < 3; ++i) {
    auto& t = art::EmojiSprite(engine, "Trophy" + std::to_string(i + 1), "🏆",
                               {-1.75f + 1.75f * static_cast<float>(i), 1.55f, 0}, 1.4f, 10);
    t.object().AddComponent<eng::BoxCollider2D>(eng::Vec2{1.1f, 1.3f});
    auto& drag = t.object().AddComponent<BasicDrag>();
    drag.SetItemPickSound(hud.Clip("pickup"));
    drag.isChangeSortingOrder = true;
    trophies.emplace_back(&drag);
    if (i == kFake) {
      t.color = {1.0f, 0.9f, 0.78f, 1};
      fake = &drag;
    }
  }
  // The melted chocolate covers the fake trophy wherever the fire caught it; it starts
  // transparent and the melt fades it in.
  auto& melt = art::ShapeSprite(engine, "MeltedTrophy", MeltedChocolate({art::Pixels(1.8f), art::Pixels(1.6f)}),
                                {0, -0.05f, 0}, 11, &fake->object());
  melt.color = {1, 1, 1, 0};

  auto& script = hud.Script<Level44_FakeTrophy>();
  script.trophies = trophies;
  script.meltTrophy = &melt.object();
  script.meltClip = hud.Clip("melt");
  script.correctImage = hud.correct;

  script.fire = &fire.object();

  // Only the fake trophy reacts to the fire, as soon as it is carried into the flames.
  auto& zone = fire.object().AddComponent<eng::BoxCollider2D>(eng::Vec2{1.4f, 1.5f});
  zone.isTrigger = true;
  auto& inFire = fire.object().AddComponent<CollisionDetection>();
  inFire.SetColliderPos(fake->object());
  // Real gold does not melt: a real trophy dropped in the fire bounces back out.
  for (auto& trophy : trophies)
    if (trophy.get() != fake) ShrugOnDropOnto(*trophy, zone, hud.Clip("metal_clang"));
  inFire.onCompleteEvent.AddListener(script, &Level44_FakeTrophy::InFireRange);
}

}  // namespace

SceneEntry Level44_FakeTrophyEntry() {
  return {.build = Build,
          .solve = {SolveStep::DragTo("Trophy1", "Fire"), SolveStep::DragTo("Trophy2", "Fire"),
                    SolveStep::DragTo("Trophy3", "Fire")}};
}

}  // namespace scenes
