#include "scenes/levels/Level7_NumberPlus.h"

#include "engine/physics/CircleCollider2D.h"
#include "game/levels/Level7_NumberPlus.h"
#include "scenes/GameArt.h"
#include "scenes/Hud.h"
#include "scenes/levels/LevelSoundsA.h"

namespace scenes {

namespace {

constexpr const char* kName = "Level7_NumberPlus";
constexpr const char* kQuestion = "Make a 5!";
constexpr const char* kHint = "2 + 3 = 5. Drag the 2 onto the 3 to add them up.";
// Two number cards count as together when their centres are this close at a drop.
constexpr float kJoinDistance = 1.1f;

BasicDrag& NumberCard(eng::Engine& engine, const char* name, const char* glyph, eng::Vec3 pos) {
  return art::DraggableEmoji(engine, name, glyph, pos, 1.6f, 0.75f, 10, levelsounds::Get(engine, "pickup"));
}

void Build(eng::Engine& engine) {
  HudOptions options;
  options.question = kQuestion;
  options.hint = kHint;
  auto hud = BuildHud<Level7_NumberSounds>(engine, options);
  auto& sounds = static_cast<Level7_NumberSounds&>(*hud.sounds);
  sounds.answerPop = {levelsounds::Get(engine, "pop"), 1.0f, false};

  auto& twoDrag = NumberCard(engine, "Two", "2️⃣", {-1.4f, 0.9f, 0});
  auto& threeDrag = NumberCard(engine, "Three", "3️⃣", {1.4f, -1.6f, 0});
  // The five appears in a puff of cloud where the two numbers meet.
  auto& cloud = art::EmojiSprite(engine, "Cloud", "☁️", {0, 0, 0}, 2.8f, 5);
  cloud.object().SetActive(false);
  auto& five = art::EmojiSprite(engine, "Five", "5️⃣", {0, 0, 0}, 1.8f, 12);
  five.object().SetActive(false);

  auto& script = engine.CreateObject(kName).AddComponent<Level7_NumberPlus>();
  script.correct = hud.correct;
  script.sound = &sounds;
  script.drags = {&twoDrag, &threeDrag};
  script.two = &twoDrag.object();
  script.three = &threeDrag.object();
  script.five = &five.object();
  script.cloud = &cloud.object();

  // Either number dropped on the other joins them.
  eng::Handle<Level7_NumberPlus> level = &script;
  eng::Handle<eng::Object> two = &twoDrag.object(), three = &threeDrag.object();
  auto joinIfTouching = [level, two, three] {
    if (!level || !two || !three || !two->activeSelf()) return;
    eng::Vec3 d = two->transform().position() - three->transform().position();
    if (d.x * d.x + d.y * d.y <= kJoinDistance * kJoinDistance) level->NumbersCombined();
  };
  twoDrag.mouseUpEvent.AddListener(joinIfTouching);
  threeDrag.mouseUpEvent.AddListener(joinIfTouching);
}

}  // namespace

SceneEntry Level7_NumberPlusEntry() {
  return {kName, Build, {SolveStep::DragTo("Two", "Three"), SolveStep::WaitForObject("Five", 2)}, kHint};
}

}  // namespace scenes
