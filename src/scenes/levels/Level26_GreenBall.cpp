/*
 * Sets out three draggable balls around a hidden green one. Blue dropped on yellow, or yellow on
 * blue, calls MergeBall on the script, while red dropped on either only shrugs. The script holds
 * all three drags, but gets only blue, yellow and green as objects of their own.
 */
#include "game/levels/Level26_GreenBall.h"

#include "scenes/LevelScene.h"

namespace scenes {

namespace {

BasicDrag& Ball(eng::Engine& engine, const char* name, const char* glyph, eng::Vec3 pos) {
  return art::DraggableEmoji(engine, name, {.glyph = glyph, .pos = pos, .size = 1.4f, .radius = 0.75f, .order = 10});
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level26_GreenBallSounds>(engine);
  auto& sounds = hud.Sounds();
  sounds.drag = hud.Once("pickup");
  sounds.answerPop = hud.Once("pop");

  // A painter's palette of balls; red is there to mix with too, but makes no green.
  auto& blue = Ball(engine, "Blue", "🔵", {-1.5f, 1.2f, 0});
  auto& red = Ball(engine, "Red", "🔴", {1.5f, 1.2f, 0});
  auto& yellow = Ball(engine, "Yellow", "🟡", {0, -1.9f, 0});
  auto& green = art::EmojiSprite(engine, "Green", "🟢", {0, 0, 0}, 1.8f, 12);
  // Green starts switched off, and the solve steps wait for it after the drag.
  green.object().SetActive(false);

  auto& script = hud.Script<Level26_GreenBall>();
  script.drags = {&blue, &red, &yellow};
  script.blue = &blue.object();
  script.yellow = &yellow.object();
  script.green = &green.object();

  // Blue and yellow dropped on each other mix.
  OnDropOntoEachOther(blue, yellow, script, &Level26_GreenBall::MergeBall);
  // Both balls must already have a collider here, because it serves as the drop target for red.
  for (auto* other : {&blue, &yellow})
    ShrugOnDropOnto(red, *other->object().GetComponent<eng::Collider2D>(), hud.Clip("knock"));
}

}  // namespace

SceneEntry Level26_GreenBallEntry() {
  return {.build = Build, .solve = {SolveStep::DragTo("Blue", "Yellow"), SolveStep::WaitForObject("Green", 2)}};
}

}  // namespace scenes
