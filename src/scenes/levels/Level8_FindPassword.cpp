#include "game/levels/Level8_FindPassword.h"

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

constexpr eng::Vec3 kPhone{-1.15f, -0.7f, 0};
constexpr eng::Vec2 kPhoneSize{2.5f, 4.3f};
constexpr float kDotGap = 0.65f;          // between the dots of the phone's 3 x 3 grid
constexpr eng::Vec3 kGrid{0, -0.45f, 0};  // grid centre, from the phone's centre

// The password: a Z through the 3 x 3 grid, corner to corner.
const std::vector<eng::Vec2> kZ = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};

// A 3 x 3 grid of dots with the Z drawn over it, `gap` world units between dots.
void PatternPicture(eng::Engine& engine, eng::Object& parent, float gap, eng::Color dots, eng::Color line,
                    float lineWidth, int order, const std::string& lineName) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      art::ShapeSprite(engine, "Dot" + std::to_string(r * 3 + c),
                       eng::Sprite::MakeCircle(art::Pixels(gap * 0.3f), dots),
                       {gap * static_cast<float>(c - 1), gap * static_cast<float>(1 - r), 0}, order, &parent);
  // The line's box runs from the first dot to the last, with room for its width.
  float span = 2 * gap, pad = art::WorldUnits(lineWidth);
  std::vector<eng::Vec2> points;
  for (auto p : kZ) points.push_back({(pad + p.x * span) / (span + 2 * pad), (pad + p.y * span) / (span + 2 * pad)});
  auto sprite = eng::Sprite::MakeLine({art::Pixels(span + 2 * pad), art::Pixels(span + 2 * pad)}, points, line,
                                      lineWidth, lineName);
  art::ShapeSprite(engine, lineName, sprite, {0, 0, 0}, order + 1, &parent);
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level8_FindPasswordSounds>(engine);
  auto& sounds = hud.Sounds();
  sounds.yes = hud.Once("yesChime");

  auto& phone = art::ShapeSprite(engine, "Phone",
                                 eng::Sprite::MakeRoundedRect({art::Pixels(kPhoneSize.x), art::Pixels(kPhoneSize.y)},
                                                              56, {0.13f, 0.15f, 0.22f, 1}, art::kInk, 10, "phone"),
                                 kPhone, 2);
  auto& screen = phone.object();
  auto& screenZone = screen.AddComponent<eng::BoxCollider2D>(kPhoneSize);
  auto& lock = art::EmojiSprite(engine, "Lock", "🔒", {0, 1.35f, 0}, 0.9f, 4, &screen);
  auto& locked = engine.CreateObject("LockedDots", &screen);
  locked.transform().SetLocalPosition(kGrid);
  PatternPicture(engine, locked, kDotGap, {0.85f, 0.87f, 0.92f, 1}, eng::Color::Clear(), 1, 4, "NoLine");

  // What the phone shows once the pattern is entered.
  auto& unlocked = engine.CreateObject("Unlocked", &screen);
  art::EmojiSprite(engine, "OpenLock", "🔓", {0, 1.35f, 0}, 0.9f, 4, &unlocked);
  auto& entered = engine.CreateObject("EnteredPattern", &unlocked);
  entered.transform().SetLocalPosition(kGrid);
  PatternPicture(engine, entered, kDotGap, art::kGreen, art::kGreen, 18, 5, "PatternLine");
  unlocked.SetActive(false);

  // The sticky note with the pattern drawn on it: the thing to place.
  auto& note = art::ShapeSprite(engine, "PatternNote",
                                eng::Sprite::MakeRect({art::Pixels(1.9f), art::Pixels(1.9f)}, {1.0f, 0.90f, 0.35f, 1},
                                                      {0.85f, 0.72f, 0.2f, 1}, 4, "sticky note"),
                                {1.55f, 0.9f, 0}, 20);
  note.object().AddComponent<eng::BoxCollider2D>(eng::Vec2{1.9f, 1.9f});
  auto& noteDrag = note.object().AddComponent<BasicDrag>();
  noteDrag.SetItemPickSound(hud.Clip("pickup"));
  PatternPicture(engine, note.object(), 0.5f, art::kInk, {0.85f, 0.2f, 0.2f, 1}, 12, 21, "NoteLine");

  // A key to try: phones do not take keys.
  auto& key = art::DraggableEmoji(engine, "Key", {.glyph = "🔑", .pos = {1.55f, -1.9f, 0}});

  auto& script = hud.Script<Level8_FindPassword>();
  script.onObjects = {&unlocked};
  script.offObjects = {&lock.object(), &locked, &note.object()};

  OnDropOnto(noteDrag, screenZone, script, &Level8_FindPassword::LinePlaced);
  ShrugOnDropOnto(key, screenZone, hud.Clip("knock"));
}

}  // namespace

SceneEntry Level8_FindPasswordEntry() {
  return {.build = Build,
          .solve = {SolveStep::DragTo("PatternNote", "Phone"), SolveStep::WaitForObject("Unlocked", 2)}};
}

}  // namespace scenes
