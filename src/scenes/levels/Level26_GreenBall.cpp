#include "scenes/levels/Level26_GreenBall.h"

#include "engine/physics/CircleCollider2D.h"
#include "game/levels/Level26_GreenBall.h"
#include "scenes/GameArt.h"
#include "scenes/Hud.h"
#include "scenes/levels/LevelSoundsA.h"

namespace scenes {

namespace {

constexpr const char* kName = "Level26_GreenBall";
constexpr const char* kQuestion = "Make a green ball!";
constexpr const char* kHint = "Blue and yellow paint mix into green. Drag the blue ball onto the yellow one.";
// Two balls count as together when their centres are this close at a drop.
constexpr float kMergeDistance = 1.1f;

BasicDrag& Ball(eng::Engine& engine, const char* name, const char* glyph, eng::Vec3 pos, const SoundData& pick) {
  return art::DraggableEmoji(engine, name, glyph, pos, 1.4f, 0.7f, 10, pick.clip);
}

void Build(eng::Engine& engine) {
  HudOptions options;
  options.question = kQuestion;
  options.hint = kHint;
  auto hud = BuildHud<Level26_GreenBallSounds>(engine, options);
  auto& sounds = static_cast<Level26_GreenBallSounds&>(*hud.sounds);
  sounds.drag = {levelsounds::Get(engine, "pickup"), 1.0f, false};
  sounds.answerPop = {levelsounds::Get(engine, "pop"), 1.0f, false};

  // A painter's palette of balls; red is there to mix with too, but makes no green.
  auto& blue = Ball(engine, "Blue", "🔵", {-1.5f, 1.2f, 0}, sounds.drag);
  auto& red = Ball(engine, "Red", "🔴", {1.5f, 1.2f, 0}, sounds.drag);
  auto& yellow = Ball(engine, "Yellow", "🟡", {0, -1.9f, 0}, sounds.drag);
  auto& green = art::EmojiSprite(engine, "Green", "🟢", {0, 0, 0}, 1.8f, 12);
  green.object().SetActive(false);

  auto& script = engine.CreateObject(kName).AddComponent<Level26_GreenBall>();
  script.correct = hud.correct;
  script.sound = &sounds;
  script.drags = {&blue, &red, &yellow};
  script.blue = &blue.object();
  script.yellow = &yellow.object();
  script.green = &green.object();

  eng::Handle<Level26_GreenBall> level = &script;
  eng::Handle<eng::Object> b = &blue.object(), y = &yellow.object();
  auto mergeIfTouching = [level, b, y] {
    if (!level || !b || !y || !b->activeSelf()) return;
    eng::Vec3 d = b->transform().position() - y->transform().position();
    if (d.x * d.x + d.y * d.y <= kMergeDistance * kMergeDistance) level->MergeBall();
  };
  blue.mouseUpEvent.AddListener(mergeIfTouching);
  yellow.mouseUpEvent.AddListener(mergeIfTouching);
}

}  // namespace

SceneEntry Level26_GreenBallEntry() {
  return {kName, Build, {SolveStep::DragTo("Blue", "Yellow"), SolveStep::WaitForObject("Green", 2)}, kHint};
}

}  // namespace scenes
