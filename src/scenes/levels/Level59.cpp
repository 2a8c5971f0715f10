#include "game/levels/Level59.h"

#include "engine/audio/Synth.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/tween/Tween.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/StagedScene.h"

namespace scenes {

namespace {

constexpr eng::Vec3 kFarPizza{1.15f, 1.75f, 0};
constexpr eng::Vec3 kPlate{0.75f, -1.55f, 0};
constexpr float kPizzaPixels = 330;  // at full size; it rests at half

eng::Vec2 UiAt(eng::Vec3 world) { return {art::Pixels(world.x), art::Pixels(world.y)}; }

// The pizza shop down the street: small because it is far, with its cook beside the pizza.
void FarShop(eng::Engine& engine) {
  auto& shop = engine.CreateObject("PizzaShop");
  shop.transform().SetPosition({0.9f, 2.05f, 0});
  art::ShapeSprite(engine, "Wall",
                   eng::Sprite::MakeRoundedRect({art::Pixels(2.6f), art::Pixels(1.5f)}, 12, {0.96f, 0.9f, 0.78f, 1}),
                   {0, -0.15f, 0}, 1, &shop);
  for (int i = 0; i < 6; ++i)
    art::ShapeSprite(engine, "Awning",
                     eng::Sprite::MakeRect({art::Pixels(0.44f), art::Pixels(0.32f)},
                                           i % 2 ? eng::Color::White() : eng::Color{0.9f, 0.25f, 0.25f, 1}),
                     {-1.1f + 0.44f * static_cast<float>(i), 0.72f, 0}, 2, &shop);
  art::ShapeSprite(engine, "Counter",
                   eng::Sprite::MakeRect({art::Pixels(2.6f), art::Pixels(0.3f)}, {0.62f, 0.42f, 0.28f, 1}),
                   {0, -0.55f, 0}, 3, &shop);
  art::EmojiSprite(engine, "Cook", "👨‍🍳", {-0.65f, -0.05f, 0}, 0.7f, 2, &shop);
  art::EmojiSprite(engine, "Oven", "🔥", {-0.05f, -0.2f, 0}, 0.35f, 2, &shop);
  // The road from the shop narrows into the distance, so the shop reads as far away.
  art::ShapeSprite(engine, "Road",
                   eng::Sprite::MakePolygon({art::Pixels(5.6f), art::Pixels(2.4f)},
                                            {{0, 0}, {1, 0}, {0.62f, 1}, {0.5f, 1}}, {0.72f, 0.72f, 0.75f, 1}),
                   {0, 0.1f, 0}, 0);
}

// The hungry man at his table, his face on a sprite of its own.
eng::SpriteRenderer& HungryMan(eng::Engine& engine) {
  auto& man = engine.CreateObject("Man");
  man.transform().SetPosition({0.75f, -0.35f, 0});
  art::ShapeSprite(engine, "Belly", eng::Sprite::MakeCircle(art::Pixels(1.8f), {0.98f, 0.62f, 0.2f, 1}),
                   {0, -0.5f, 0}, 4, &man);
  auto& face = art::EmojiSprite(engine, "Face", "🙁", {0, 0.75f, 0}, 1.3f, 5, &man);
  art::ShapeSprite(engine, "Table",
                   eng::Sprite::MakeRoundedRect({art::Pixels(5.2f), art::Pixels(0.5f)}, 20, {0.55f, 0.35f, 0.22f, 1}),
                   {0, -1.55f, 0}, 6);
  art::EmojiSprite(engine, "Plate", "🍽️", kPlate, 1.2f, 7);
  return face;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine);

  FarShop(engine);
  auto& face = HungryMan(engine);
  // Near pizzas look bigger than the far one, yet are smaller than it: he shrugs them off.
  auto& nearA = art::DraggableEmoji(engine, "SmallPizzaA", {.glyph = "🍕", .pos = {-1.75f, -1.45f, 0}, .size = 1.05f});
  auto& nearB = art::DraggableEmoji(engine, "SmallPizzaB", {.glyph = "🍕", .pos = {-1.6f, -2.45f, 0}, .size = 1.0f});

  auto& pizzaPos = art::UiNode(*hud.levelUi, "PizzaPos", {10, 10}, UiAt(kPlate));
  auto& picture = art::EmojiImage(*hud.levelUi, "BigPizza", "🍕", kPizzaPixels, UiAt(kFarPizza));
  auto& pizza = picture.object();
  pizza.transform().SetLocalScale({0.5f, 0.5f, 0});
  pizza.AddComponent<eng::CircleCollider2D>(kPizzaPixels * 0.5f);
  auto& drag = pizza.AddComponent<BasicDrag>();
  drag.SetItemPickSound(hud.Clip("pickup"));
  auto& serve = pizza.AddComponent<eng::Button>();
  serve.interactable = false;
  serve.disabledTint = eng::Color::White();  // a pizza not yet served looks the same

  auto& eater = engine.CreateObject("AtHisPlate");
  eater.transform().SetPosition({0.75f, -0.8f, 0});
  auto& zone = eater.AddComponent<eng::BoxCollider2D>(eng::Vec2{2.8f, 2.6f});
  zone.isTrigger = true;

  auto& script = hud.Script<Level59>();
  script.motabhaiface = &face;
  script.motabhaiSprite = {face.sprite, eng::Sprite::MakeEmoji("🤤", art::Pixels(1.3f), "Face")};
  script.BigPizza = &drag;
  script.pizzaPos = &pizzaPos;
  script.tapPizza = hud.Clip("pizzaMunch");
  script.ansChecker = &staged::TickObject(hud);

  eng::Handle<Level59> level = &script;
  eng::Handle<eng::Object> held = &pizza;
  drag.mouseDownEvent.AddListener([level, held] {
    if (level && held) level->SizeUp(*held);
  });
  // The shrink first, so that a drop on the plate (MovePizza) cancels it.
  drag.mouseUpEvent.AddListener([level, held] {
    if (level && held) level->SizeDown(*held);
  });
  OnDropOnto(drag, zone, script, &Level59::MovePizza);
  // Once the pizza lies on his plate, a finger over it says what is left to do.
  auto& cue = art::EmojiImage(*hud.levelUi, "TapCue", "👆", 130, UiAt({kPlate.x + 0.75f, kPlate.y - 0.55f, 0}));
  cue.color.a = 0;
  OnDropOnto(drag, zone, [finger = eng::Handle<eng::Image>(cue)](eng::Object&) {
    if (auto* f = finger.get()) eng::Tweens::Fade(*f, 1, 0.3f).SetDelay(0.5f).SetLoops(-1, eng::LoopType::Yoyo);
  });
  serve.onClick.AddListener([finger = eng::Handle<eng::Image>(cue)] {
    if (auto* f = finger.get()) f->object().SetActive(false);
  });
  serve.onClick.AddListener(script, &Level59::TapBigPizza);
  for (auto* small : {&nearA, &nearB}) ShrugOnDropOnto(*small, zone, hud.Clip("huh"));
}

eng::AudioClipRef PizzaMunch() {
  // Two crunchy bites and a pleased "mmm".
  auto bite = eng::Synth::Noise({.seconds = 0.12f,
                                 .gain = 0.55f,
                                 .envelope = {.attack = 0.004f, .release = 0.06f},
                                 .filter = {.type = eng::FilterType::BandPass, .cutoffStart = 1800, .q = 0.9f},
                                 .seed = 59});
  auto mmm = eng::Synth::Tone({.wave = eng::Wave::Triangle,
                               .seconds = 0.5f,
                               .gain = 0.45f,
                               .envelope = {.attack = 0.04f, .decay = 0.2f, .sustain = 0.7f, .release = 0.15f},
                               .freqPath = {190, 240, 220},
                               .vibrato = {.hz = 6, .depth = 0.15f},
                               .filter = {.type = eng::FilterType::LowPass, .cutoffStart = 700}});
  return eng::Synth::Mix({{bite}, {bite, 0.2f}, {mmm, 0.42f}}, "pizzaMunch");
}

}  // namespace

SceneEntry Level59Entry() {
  return {.build = Build,
          .solve = {SolveStep::DragTo("BigPizza", "Plate"), SolveStep::WaitSeconds(0.8f), SolveStep::TapOn("BigPizza")},
          .sounds = {{"pizzaMunch", PizzaMunch}}};
}

}  // namespace scenes
