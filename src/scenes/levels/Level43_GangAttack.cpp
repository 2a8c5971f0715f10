#include "scenes/levels/Level43_GangAttack.h"

#include "engine/audio/SoundLibrary.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/kit/drag/BasicDrag.h"
#include "game/kit/triggers/CollisionDetection.h"
#include "game/levels/Level43_GangAttack.h"
#include "scenes/GameArt.h"
#include "scenes/Hud.h"
#include "scenes/levels/LevelSoundsB.h"

namespace scenes {

namespace {

constexpr const char* kName = "Level43_GangAttack";
constexpr const char* kQuestion = "The gang is after the boy. Save him!";
constexpr const char* kHint = "They only know his face. Drag the mask onto the boy so they can't recognise him.";

BasicDrag& Item(eng::Engine& engine, const char* name, const char* glyph, eng::Vec3 pos) {
  auto& drag = art::DraggableEmoji(engine, name, glyph, pos, 1.2f, 0.55f, 20,
                                   engine.system<eng::SoundLibrary>().Get("pickup"));
  drag.isChangeSortingOrder = true;
  return drag;
}

void Build(eng::Engine& engine) {
  HudOptions options;
  options.question = kQuestion;
  options.hint = kHint;
  auto hud = BuildHud(engine, options);

  // The gang waits at the top of the street.
  art::ShapeSprite(engine, "Street", eng::Sprite::MakeRoundedRect({5.2f * 192, 2.0f * 192}, 60, {0.86f, 0.84f, 0.8f, 1}),
                   {0, 1.85f, 0}, 0);
  const char* gang[] = {"🦹‍♂️", "🦹", "🦹‍♀️"};
  for (int i = 0; i < 3; ++i)
    art::EmojiSprite(engine, "Gang" + std::to_string(i + 1), gang[i], {-1.6f + 1.6f * static_cast<float>(i), 1.95f, 0},
                     1.4f, 2);

  auto& boy = art::EmojiSprite(engine, "Boy", "😨", {0, -0.35f, 0}, 1.9f, 5);
  auto& boyMasked = art::EmojiSprite(engine, "BoyMasked", "🥸", {0, -0.35f, 0}, 1.9f, 5);
  boyMasked.object().SetActive(false);

  auto& mask = Item(engine, "Mask", "🎭", {-1.7f, -2.55f, 0});
  Item(engine, "Lollipop", "🍭", {0, -2.55f, 0});
  Item(engine, "Ball", "⚽", {1.7f, -2.55f, 0});

  auto& script = engine.CreateObject(kName).AddComponent<Level43_GangAttack>();
  script.mask = &mask.object();
  script.boy = &boy.object();
  script.boy_masked = &boyMasked.object();
  script.gangLaughClip = sounds::GangLaugh();
  script.correctImage = hud.correct;

  // The boy's face is the drop target of the mask alone.
  auto& zone = boy.object().AddComponent<eng::BoxCollider2D>(eng::Vec2{1.5f, 1.5f});
  zone.isTrigger = true;
  auto& onBoy = boy.object().AddComponent<CollisionDetection>();
  onBoy.SetColliderPos(mask.object());
  eng::Handle<Level43_GangAttack> level = &script;
  onBoy.onCompleteEvent.AddListener([level] {
    if (level) level->PlaceMask();
  });
}

}  // namespace

SceneEntry Level43_GangAttackEntry() {
  return {kName, Build, {SolveStep::DragTo("Mask", "Boy"), SolveStep::WaitForObject("BoyMasked", 2)}, kHint};
}

}  // namespace scenes
