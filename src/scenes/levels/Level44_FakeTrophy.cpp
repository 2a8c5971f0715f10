#include "game/levels/Level44_FakeTrophy.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/kit/triggers/CollisionDetection.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

constexpr const char* kName = "Level44_FakeTrophy";
constexpr const char* kQuestion = "One trophy is fake. Find it!";
constexpr const char* kHint =
    "Real gold doesn't melt, chocolate does. Drag the trophies into the fire one by one: the fake one melts.";
constexpr int kFake = 2;                                // the right-hand trophy, a shade browner than the others
constexpr eng::Color kChocolate{0.36f, 0.2f, 0.1f, 0};  // starts transparent; the melt fades it in

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine, {.question = kQuestion, .hint = kHint});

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
  // The melted chocolate covers the fake trophy wherever the fire caught it.
  auto& melt = art::ShapeSprite(engine, "MeltedTrophy",
                                eng::Sprite::MakeEllipse({art::Pixels(1.75f), art::Pixels(1.55f)}, eng::Color::White()),
                                {0, -0.05f, 0}, 11, &fake->object());
  melt.color = kChocolate;

  auto& script = engine.CreateObject(kName).AddComponent<Level44_FakeTrophy>();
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
  inFire.onCompleteEvent.AddListener(script, &Level44_FakeTrophy::InFireRange);
}

}  // namespace

SceneEntry Level44_FakeTrophyEntry() {
  return {kName,
          Build,
          {SolveStep::DragTo("Trophy1", "Fire"), SolveStep::DragTo("Trophy2", "Fire"),
           SolveStep::DragTo("Trophy3", "Fire")},
          kHint};
}

}  // namespace scenes
