#include "game/levels/Level7_NumberPlus.h"

#include "scenes/LevelScene.h"

namespace scenes {

namespace {

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level7_NumberSounds>(engine);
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

  auto& script = hud.Script<Level7_NumberPlus>();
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
  return {.build = Build, .solve = {SolveStep::DragTo("Two", "Three"), SolveStep::WaitForObject("Five", 2)}};
}

}  // namespace scenes
