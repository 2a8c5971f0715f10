/*
 * Sets up a level in which the player pulls radishes out of the soil by their leaves. Build walks
 * one table, Radish turns each row into a draggable object with its art, and the drags go to the
 * level script, which also gets the biggest root's drag separately. Sorting orders do the hiding:
 * roots are drawn below the soil, leaves above it.
 */
#include "game/levels/Level64_Radish.h"

#include "engine/physics/CircleCollider2D.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

constexpr float kGround = -0.9f;
constexpr float kPull = 2.5f;  // how far up a radish must come to be out of the ground
constexpr eng::Color kRoot{0.93f, 0.32f, 0.42f, 1};
constexpr eng::Color kTip{0.98f, 0.93f, 0.93f, 1};

struct RadishLook {
  const char* name;
  float x;
  float leaves;      // size of the leaves above ground
  eng::Vec2 root;    // width and length of the root under it
};

// The leaves tell nothing: the smallest tuft hides the biggest root.
constexpr RadishLook kRadishes[] = {
    {"Radish0", -1.8f, 1.5f, {0.7f, 0.9f}},
    {"Radish1", 0.0f, 0.75f, {1.5f, 2.0f}},
    {"Radish2", 1.8f, 1.3f, {0.8f, 1.1f}},
};
// Index into kRadishes, used to pick biggestDrag and for the x of the solving drag. The solve step
// also spells out "Radish1", so reordering the table means changing both.
constexpr int kBiggest = 1;

FixedDrag& Radish(eng::Engine& engine, const RadishLook& look) {
  eng::Vec3 at{look.x, kGround, 0};
  // Where the leaves go once it is out: a faint copy marks the top of the pull.
  art::EmojiSprite(engine, std::string(look.name) + "Shadow", "🌿", at + eng::Vec3{0, kPull + look.leaves * 0.4f, 0},
                   look.leaves, 3)
      .color = {0.2f, 0.3f, 0.2f, 0.22f};
  art::ShapeSprite(engine, std::string(look.name) + "Line",
                   eng::Sprite::MakeRect({art::Pixels(0.05f), art::Pixels(kPull - 0.3f)}, {1, 1, 1, 0.45f}),
                   at + eng::Vec3{0, (kPull + 0.3f) / 2, 0}, 3);

  auto& radish = engine.CreateObject(look.name);
  radish.transform().SetPosition(at);
  art::EmojiSprite(engine, std::string(look.name) + "Leaves", "🌿", {0, look.leaves * 0.4f, 0}, look.leaves, 14,
                   &radish);
  // The root's top is 0.1 above the radish's origin, so a length of 2.0 reaches down to -1.9.
  // Raised by kPull it ends 0.6 above the ground: even the longest root comes out whole.
  auto& root = art::ShapeSprite(engine, std::string(look.name) + "Root",
                                eng::Sprite::MakeEllipse({art::Pixels(look.root.x), art::Pixels(look.root.y)}, kRoot),
                                {0, -look.root.y / 2 + 0.1f, 0}, 6, &radish);
  art::ShapeSprite(engine, std::string(look.name) + "Tip",
                   eng::Sprite::MakeEllipse({art::Pixels(look.root.x * 0.3f), art::Pixels(look.root.y * 0.25f)}, kTip),
                   {0, -look.root.y / 2 + look.root.y * 0.1f, 0}, 7, &root.object());
  // Small tufts keep a usable grip: leaves of 0.75 would give a radius of 0.375, so 0.55 is used,
  // while leaves of 1.5 give 0.75.
  auto& grip = radish.AddComponent<eng::CircleCollider2D>(std::max(0.55f, look.leaves * 0.5f));
  grip.offset = {0, look.leaves * 0.4f};
  auto& drag = radish.AddComponent<FixedDrag>();
  drag.onlyY = true;
  // The radish starts at its lower limit, so it cannot go deeper. At the upper one its leaves lie
  // exactly over the faint copy.
  drag.limits.minLimit = at;
  drag.limits.maxLimit = at + eng::Vec3{0, kPull, 0};
  drag.is_allowed_to_return = false;
  return drag;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level64_RadishSounds>(engine, {.background = eng::Color::Hex(0xcfe8f6)});
  auto& sounds = hud.Sounds();
  sounds.radishPull = hud.Once("pull_out");

  // The soil covers the roots; only the leaves show.
  art::ShapeSprite(engine, "Soil", eng::Sprite::MakeRect({art::Pixels(6.0f), art::Pixels(4.6f)}, {0.5f, 0.34f, 0.22f, 1}),
                   {0, kGround - 2.3f, 0}, 10);
  // Reaches 0.1 above and below the ground line, which covers the bit of root that stands above
  // the soil's edge.
  art::ShapeSprite(engine, "Grass", eng::Sprite::MakeRect({art::Pixels(6.0f), art::Pixels(0.2f)}, {0.4f, 0.68f, 0.3f, 1}),
                   {0, kGround, 0}, 11);

  auto& before = engine.CreateObject("FarmerBefore");
  before.transform().SetPosition({-1.9f, -3.1f, 0});
  art::EmojiSprite(engine, "FarmerThinking", "🤔", {0, 0, 0}, 1.2f, 20, &before);
  auto& after = engine.CreateObject("FarmerAfter");
  after.transform().SetPosition({-1.9f, -3.1f, 0});
  art::EmojiSprite(engine, "FarmerHappy", "😄", {0, 0, 0}, 1.2f, 20, &after);
  art::EmojiSprite(engine, "Sparkles", "✨", {0.8f, 0.4f, 0}, 0.7f, 21, &after);
  after.SetActive(false);

  auto& script = hud.Script<Level64_Radish>();
  script.before = &before;
  script.after = &after;
  for (int i = 0; i < static_cast<int>(std::size(kRadishes)); ++i) {
    auto& drag = Radish(engine, kRadishes[i]);
    drag.mouseDownEvent.AddListener(sounds, &Level64_RadishSounds::PlayRadishPull);
    script.radishDrags.emplace_back(&drag);
    if (i == kBiggest) script.biggestDrag = &drag;
  }
}

}  // namespace

SceneEntry Level64_RadishEntry() {
  // Aims at y 1.9, past the upper limit of 1.6, so that the pull goes all the way.
  return {.build = Build,
          .solve = {SolveStep::DragToPoint("Radish1", {kRadishes[kBiggest].x, kGround + kPull + 0.3f, 0}),
                    SolveStep::WaitSeconds(0.3f)}};
}

}  // namespace scenes
