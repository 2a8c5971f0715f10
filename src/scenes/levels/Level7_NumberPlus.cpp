#include "game/levels/Level7_NumberPlus.h"

#include "engine/physics/CircleCollider2D.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

constexpr const char* kName = "Level7_NumberPlus";
constexpr const char* kQuestion = "Make a 5!";
constexpr const char* kHint = "2 + 3 = 5. Drag the 2 onto the 3 to add them up.";

BasicDrag& NumberCard(eng::Engine& engine, const char* name, const char* glyph, eng::Vec3 pos) {
  return art::DraggableEmoji(engine, name, {.glyph = glyph, .pos = pos, .size = 1.6f, .radius = 0.8f, .order = 10});
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level7_NumberSounds>(engine, {.question = kQuestion, .hint = kHint});
  auto& sounds = hud.Sounds();
  sounds.answerPop = hud.Once("pop");

  auto& two = NumberCard(engine, "Two", "2️⃣", {-1.4f, 0.9f, 0});
  auto& three = NumberCard(engine, "Three", "3️⃣", {1.4f, -1.6f, 0});
  // The five appears in a puff of cloud where the two numbers meet.
  auto& cloud = art::EmojiSprite(engine, "Cloud", "☁️", {0, 0, 0}, 2.8f, 5);
  cloud.object().SetActive(false);
  auto& five = art::EmojiSprite(engine, "Five", "5️⃣", {0, 0, 0}, 1.8f, 12);
  five.object().SetActive(false);

  auto& script = engine.CreateObject(kName).AddComponent<Level7_NumberPlus>();
  script.correct = hud.correct;
  script.sound = &sounds;
  script.drags = {&two, &three};
  script.two = &two.object();
  script.three = &three.object();
  script.five = &five.object();
  script.cloud = &cloud.object();

  // Either number dropped on the other joins them.
  OnDropOnto(two, *three.object().GetComponent<eng::CircleCollider2D>(), script, &Level7_NumberPlus::NumbersCombined);
  OnDropOnto(three, *two.object().GetComponent<eng::CircleCollider2D>(), script, &Level7_NumberPlus::NumbersCombined);
}

}  // namespace

SceneEntry Level7_NumberPlusEntry() {
  return {kName, Build, {SolveStep::DragTo("Two", "Three"), SolveStep::WaitForObject("Five", 2)}, kHint};
}

}  // namespace scenes
