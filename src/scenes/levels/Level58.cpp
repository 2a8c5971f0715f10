/*
 * Builds a dinner scene in which food, a plate and finally the table itself are dragged to an
 * uncle's mouth. Each edible thing gets a `Collision58` aimed at the mouth zone, whose completion
 * event calls `Level58::EatObj`. The mouth has its own animator, and events inside the chew clip
 * call back into the script for crumbs, in time with the bites. `BuildUncle` returns the parts
 * that `Build` then passes to the script, so the uncle has to be built before the wiring.
 */
#include "game/levels/Level58.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Synth.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/kit/triggers/AnimationEvents.h"
#include "game/levels/Collision58.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/StagedScene.h"
#include "scenes/levels/ClipController.h"

namespace scenes {

namespace {

constexpr eng::Vec3 kUncle{0.6f, 0.45f, 0};
constexpr eng::Vec3 kHeadLocal{0, 0.85f, 0};
// Local to the uncle, as is the head's offset. In the world the mouth starts at (0.6, 0.45 + 0.5)
// = (0.6, 0.95).
constexpr eng::Vec3 kMouthLocal{0, 0.5f, 0};  // the open mouth of his face
// Serves as both the clip's length and the time of its last key, so the mouth ends open exactly
// when the clip does.
constexpr float kChewSeconds = 0.6f;

// Carries pointers from `BuildUncle` to `Build` and owns none of the objects; they were created
// through the engine.
struct Uncle {
  eng::Animator* body = nullptr;
  eng::SpriteRenderer* head = nullptr;
  eng::Animator* mouth = nullptr;
  AnimationEvents* chewEvents = nullptr;
  std::vector<eng::Object*> crumbs;
  eng::Object* mouthZone = nullptr;
};

// `side` is -1 or 1 and mirrors both the offset from the mouth and the direction of flight, so the
// two emitters spray outwards and slightly down.
eng::Object& Crumbs(eng::Engine& engine, const char* name, eng::Object& mouth, float side) {
  auto& o = engine.CreateObject(name, &mouth);
  o.transform().SetLocalPosition({side * 0.12f, -0.1f, 0});
  auto& bits = o.AddComponent<eng::ParticleSystem>();
  bits.looping = false;
  bits.duration = 0.5f;
  // With no steady rate, the burst of seven at time 0 is the whole spray.
  bits.rateOverTime = 0;
  bits.bursts = {{0, 7}};
  bits.startLifetime = {0.4f, 0.6f};
  bits.startSpeed = {1.0f, 1.8f};
  bits.startSize = {0.06f, 0.1f};
  bits.direction = {side, -0.4f};
  bits.spreadAngle = 70;
  bits.gravity = 6;
  bits.startColor = {0.85f, 0.6f, 0.3f, 1};
  bits.startColorAlt = {0.95f, 0.8f, 0.5f, 1};
  bits.sortingOrder = 30;
  o.SetActive(false);
  return o;
}

// The uncle at the far side of the table: belly, face, the mouth that chews, and the spot
// his mouth takes things from.
Uncle BuildUncle(eng::Engine& engine) {
  Uncle u;
  auto& uncle = engine.CreateObject("ChachaG");
  uncle.transform().SetPosition(kUncle);
  auto& belly = art::ShapeSprite(engine, "Belly",
                                 eng::Sprite::MakeCircle(art::Pixels(2.1f), {0.3f, 0.62f, 0.55f, 1}), {0, -0.55f, 0}, 3,
                                 &uncle);
  (void)belly;
  // Sprite orders build the depth: belly 3, head 4, mouth 5, then table 6, plate 8 and food 10 in
  // front of him, with the crumbs at 30 over everything.
  u.head = &art::EmojiSprite(engine, "Head", "😮", kHeadLocal, 1.5f, 4, &uncle);
  auto& mouth = art::ShapeSprite(engine, "Mouth",
                                 eng::Sprite::MakeEllipse({art::Pixels(0.36f), art::Pixels(0.42f)}, {0.35f, 0.12f, 0.1f, 1}),
                                 kMouthLocal, 5, &uncle);
  u.crumbs = {&Crumbs(engine, "Crumbs0", mouth.object(), -1), &Crumbs(engine, "Crumbs1", mouth.object(), 1)};
  eng::AnimationClip chew("Chew", kChewSeconds, false);
  // The empty path means the mouth itself, since the animator sits on it. It is squeezed to 0.3 of
  // its height at 0.15 and 0.45 seconds, which makes two bites.
  chew.ScaleKeys("", {{0, {1, 1, 1}},
                      {0.15f, {1.15f, 0.3f, 1}},
                      {0.3f, {1, 1, 1}},
                      {0.45f, {1.15f, 0.3f, 1}},
                      {kChewSeconds, {1, 1, 1}}});
  chew.AddEvent(0.01f, "SceneEvent", 2);  // the crumbs of the last bite go
  // The number is an index into `sceneEvents`. Events 0 and 1 fall on the two moments when the
  // mouth is shut; move those keys and these times have to follow.
  chew.AddEvent(0.15f, "SceneEvent", 0);
  chew.AddEvent(0.45f, "SceneEvent", 1);
  u.mouth = &mouth.object().AddComponent<eng::Animator>(ClipController({std::move(chew)}));
  u.mouth->SetEnabled(false);  // chews only once there is something in it
  u.chewEvents = &mouth.object().AddComponent<AnimationEvents>();
  // The three slots must exist before `Build` adds listeners by index.
  u.chewEvents->sceneEvents.resize(3);

  // A child of the uncle and not of the mouth, so the chewing, which scales the mouth, leaves the
  // size of this zone alone.
  auto& zone = engine.CreateObject("MouthZone", &uncle);
  zone.transform().SetLocalPosition(kMouthLocal);
  zone.AddComponent<eng::CircleCollider2D>(0.35f).isTrigger = true;
  u.mouthZone = &zone;

  eng::AnimationClip sit("Chacha Sit", 1.6f, true);
  sit.ScaleKeys("Belly", {{0, {1, 1, 1}}, {0.8f, {1.03f, 1.03f, 1}}, {1.6f, {1, 1, 1}}});
  // Unlike the sitting loop, this clip does not return to its start: it ends tilted by 9 degrees
  // with the belly swollen. The tilt is on the root, so head and mouth lean along.
  eng::AnimationClip relax("Chacha Relax", 0.8f, false);
  relax.RotationZKeys("", {{0, 0}, {0.8f, 9}});
  relax.ScaleKeys("Belly", {{0, {1, 1, 1}}, {0.8f, {1.18f, 1.12f, 1}}});
  u.body = &uncle.AddComponent<eng::Animator>(ClipController({std::move(sit), std::move(relax)}));
  return u;
}

BasicDrag& Table(eng::Engine& engine) {
  auto& table = engine.CreateObject("Table");
  table.transform().SetPosition({0, -1.85f, 0});
  const eng::Color wood{0.6f, 0.38f, 0.22f, 1};
  art::ShapeSprite(engine, "Top", eng::Sprite::MakeRoundedRect({art::Pixels(4.4f), art::Pixels(0.35f)}, 14, wood),
                   {0, 0.45f, 0}, 6, &table);
  for (float x : {-1.8f, 1.8f})
    art::ShapeSprite(engine, "Leg", eng::Sprite::MakeRect({art::Pixels(0.25f), art::Pixels(1.0f)}, wood), {x, -0.15f, 0},
                     6, &table);
  // The box reaches 0.65 up and down from the centre: from the feet of the legs to just above the
  // top's edge at 0.625. The gap between the legs therefore takes presses too.
  table.AddComponent<eng::BoxCollider2D>(eng::Vec2{4.4f, 1.3f});
  auto& drag = table.AddComponent<BasicDrag>();
  drag.SetItemPickSound(sounds::Clip(engine, "pickup"));
  return drag;
}

eng::AudioClipRef Chomping() {
  // Three crunchy bites, each a short burst of filtered noise over a soft thump.
  std::vector<eng::MixPart> parts;
  // Bites start at 0, 0.17 and 0.34 seconds and a crunch lasts 0.09, which leaves a short silence
  // between them. The seed changes with `i`, so the three crunches are not the same noise.
  for (int i = 0; i < 3; ++i) {
    auto crunch = eng::Synth::Noise({.seconds = 0.09f,
                                     .gain = 0.5f,
                                     .envelope = {.attack = 0.003f, .release = 0.05f},
                                     .filter = {.type = eng::FilterType::BandPass, .cutoffStart = 2200, .q = 0.8f},
                                     .seed = static_cast<uint32_t>(58 + i)});
    auto thump = eng::Synth::Tone({.freqStart = 160, .freqEnd = 90, .seconds = 0.07f, .gain = 0.4f});
    parts.push_back({crunch, 0.17f * static_cast<float>(i)});
    parts.push_back({thump, 0.17f * static_cast<float>(i)});
  }
  return eng::Synth::Mix(parts, "chomping");
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine);

  art::ShapeSprite(engine, "Wall", eng::Sprite::MakeRect({art::Pixels(5.8f), art::Pixels(5.0f)}, {0.98f, 0.9f, 0.78f, 1}),
                   {0, 0.9f, 0}, 0);
  art::ShapeSprite(engine, "Floor", eng::Sprite::MakeRect({art::Pixels(5.8f), art::Pixels(2.2f)}, {0.72f, 0.55f, 0.4f, 1}),
                   {0, -2.6f, 0}, 0);
  art::EmojiSprite(engine, "Window", "🪟", {-1.6f, 2.0f, 0}, 1.1f, 1);
  auto uncle = BuildUncle(engine);
  auto& kid = art::EmojiSprite(engine, "Kid", "🧒", {-1.85f, 0.0f, 0}, 1.1f, 2).object();
  // The same place, size and order as the calm face, so switching from one to the other looks like
  // a change of expression.
  auto& kidAfter = art::EmojiSprite(engine, "KidShocked", "😱", {-1.85f, 0.0f, 0}, 1.1f, 2).object();
  kidAfter.SetActive(false);
  // His words say the trick out loud: the table too.
  auto& bubble = art::Panel(*hud.levelUi, "SpeechBubble",
                            {.size = {500, 150}, .pos = {-215, 470}, .fill = art::kCard, .radius = 40,
                             .outline = art::kCardEdge, .outlineWidth = 4, .takesTouches = false});
  art::Label(bubble, "Words", {.text = "I could eat a table!", .fontSize = 44, .size = {460, 120}, .bold = true});

  auto& table = Table(engine);
  // Table and plate start locked. The script receives both, and the solve steps take them only
  // after the food, the plate before the table.
  table.is_dragable = false;
  auto& plate = art::DraggableEmoji(engine, "Plate", {.glyph = "🍽️", .pos = {-0.45f, -1.35f, 0}, .size = 1.6f,
                                                      .radius = 0.7f, .order = 8});
  plate.is_dragable = false;
  std::vector<DragComponent*> edible;
  const struct {
    const char* name;
    const char* glyph;
    eng::Vec3 pos;
  } kFood[] = {{"Chicken", "🍗", {-0.95f, -1.2f, 0}}, {"Burger", "🍔", {-0.4f, -0.95f, 0}}, {"Donut", "🍩", {0.1f, -1.3f, 0}}};
  for (const auto& f : kFood)
    edible.push_back(&art::DraggableEmoji(engine, f.name, {.glyph = f.glyph, .pos = f.pos, .size = 0.75f, .order = 10}));
  // Index 0 is the chicken only because `kFood` lists it first.
  edible[0]->object().GetComponent<eng::CircleCollider2D>()->radius = 0.42f;  // the burger covers its right: a finger still fits
  edible.push_back(&plate);
  edible.push_back(&table);

  auto& eatPos = engine.CreateObject("EatPos");
  // Copies the zone's position once, on an object outside the uncle, so the spot stays put when he
  // leans back.
  eatPos.transform().SetPosition(uncle.mouthZone->transform().position());

  auto& script = hud.Script<Level58>();
  script.eatPos = &eatPos;
  script.mouth = uncle.mouth;
  script.eating = hud.Clip("chomping");
  script.plate = &plate;
  script.table = &table;
  for (auto* c : uncle.crumbs) script.eatParti.push_back(c);
  script.kid = {&kid, &kidAfter};
  script.chachaHead = uncle.head;
  // Drawn at 1.5 units like the first face, so the head keeps its size when the picture is
  // swapped.
  script.head_Sprite = eng::Sprite::MakeEmoji("😌", art::Pixels(1.5f), "Head");
  script.chachaG = uncle.body;
  script.ansChecker = &staged::TickObject(hud);

  // Food, plate and table go through the same wiring, so a new edible thing only has to be added
  // to the list above.
  for (auto* item : edible) {
    auto& bite = item->object().AddComponent<Collision58>();
    bite.SetColliderPos(*uncle.mouthZone);
    bite.level58 = &script;
    bite.onCompleteEvent.AddListener(script, &Level58::EatObj);
  }
  eng::Handle<Level58> level = &script;
  for (int i = 0; i < 2; ++i)
    uncle.chewEvents->sceneEvents[static_cast<size_t>(i)].AddListener([level, i] {
      if (level) level->EatParti(i);
    });
  // The lambda takes its own copy of the list, because `uncle` is a local that ends with `Build`
  // while the listener lives on.
  uncle.chewEvents->sceneEvents[2].AddListener([crumbs = uncle.crumbs] {
    for (auto* c : crumbs) c->SetActive(false);
  });
}

}  // namespace

SceneEntry Level58Entry() {
  return {.build = Build,
          .solve = {SolveStep::DragTo("Chicken", "MouthZone"), SolveStep::DragTo("Burger", "MouthZone"),
                    SolveStep::DragTo("Donut", "MouthZone"), SolveStep::WaitSeconds(0.4f),
                    SolveStep::DragTo("Plate", "MouthZone"), SolveStep::WaitSeconds(0.4f),
                    SolveStep::DragTo("Table", "MouthZone")},
          .sounds = {{"chomping", Chomping}}};
}

}  // namespace scenes
