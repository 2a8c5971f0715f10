#include "game/levels/Level7_NumberPlus.h"

#include "scenes/LevelScene.h"

namespace scenes {

namespace {

constexpr const char* kName = "Level7_NumberPlus";
constexpr const char* kQuestion = "Make a 5!";
constexpr const char* kHint = "2 + 3 = 5. Drag the 2 onto the 3 to add them up.";

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level7_NumberSounds>(engine, {.question = kQuestion, .hint = kHint});
  auto& sounds = hud.Sounds();
  sounds.answerPop = hud.Once("pop");

  auto& two =
      art::DraggableEmoji(engine, "Two", {.glyph = "2️⃣", .pos = {-1.4f, 0.9f, 0}, .size = 1.6f, .radius = 0.8f});
  auto& three =
      art::DraggableEmoji(engine, "Three", {.glyph = "3️⃣", .pos = {1.4f, -1.6f, 0}, .size = 1.6f, .radius = 0.8f});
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
  OnDropOntoEachOther(two, three, script, &Level7_NumberPlus::NumbersCombined);
}

}  // namespace

SceneEntry Level7_NumberPlusEntry() {
  return {kName, Build, {SolveStep::DragTo("Two", "Three"), SolveStep::WaitForObject("Five", 2)}, kHint};
}

}  // namespace scenes
