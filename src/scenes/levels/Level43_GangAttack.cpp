#include "game/levels/Level43_GangAttack.h"

#include "engine/physics/BoxCollider2D.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

BasicDrag& Item(eng::Engine& engine, const char* name, const char* glyph, eng::Vec3 pos) {
  return art::DraggableEmoji(engine, name, {.glyph = glyph, .pos = pos, .radius = 0.6f, .raiseOnPick = true});
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine, {.verdictSize = 200, .verdictOffset = {250, 150}});

  // The gang waits at the top of the street.
  art::ShapeSprite(engine, "Street",
                   eng::Sprite::MakeRoundedRect({art::Pixels(5.2f), art::Pixels(2.0f)}, 60, {0.86f, 0.84f, 0.8f, 1}),
                   {0, 1.85f, 0}, 0);
  const char* gang[] = {"🦹‍♂️", "🦹", "🦹‍♀️"};
  for (int i = 0; i < 3; ++i)
    art::EmojiSprite(engine, "Gang" + std::to_string(i + 1), gang[i], {-1.6f + 1.6f * static_cast<float>(i), 1.95f, 0},
                     1.4f, 2);

  auto& boy = art::EmojiSprite(engine, "Boy", "😨", {0, -0.35f, 0}, 1.9f, 5);
  // Masked: the same boy wearing the very mask he was given.
  auto& boyMasked = engine.CreateObject("BoyMasked");
  boyMasked.transform().SetPosition({0, -0.35f, 0});
  art::EmojiSprite(engine, "Face", "😶", {0, 0, 0}, 1.9f, 5, &boyMasked);
  art::EmojiSprite(engine, "Mask", "🎭", {0, 0.2f, 0}, 1.5f, 6, &boyMasked);
  boyMasked.SetActive(false);

  auto& mask = Item(engine, "Mask", "🎭", {-1.7f, -2.55f, 0});
  auto& lollipop = Item(engine, "Lollipop", "🍭", {0, -2.55f, 0});
  auto& ball = Item(engine, "Ball", "⚽", {1.7f, -2.55f, 0});

  auto& script = hud.Script<Level43_GangAttack>();
  script.mask = &mask.object();
  script.boy = &boy.object();
  script.boy_masked = &boyMasked;
  script.gangLaughClip = hud.Clip("gangLaugh");
  script.correctImage = hud.correct;

  // The boy's face is the drop target of the mask alone.
  auto& zone = boy.object().AddComponent<eng::BoxCollider2D>(eng::Vec2{1.7f, 1.7f});
  zone.isTrigger = true;
  OnDropOnto(mask, zone, script, &Level43_GangAttack::PlaceMask);
  // A sweet or a ball does not hide a face: they bounce off him.
  for (auto* decoy : {&lollipop, &ball}) ShrugOnDropOnto(*decoy, zone, hud.Clip("knock"));
}

}  // namespace

SceneEntry Level43_GangAttackEntry() {
  return {.build = Build, .solve = {SolveStep::DragTo("Mask", "Boy"), SolveStep::WaitForObject("BoyMasked", 2)}};
}

}  // namespace scenes
