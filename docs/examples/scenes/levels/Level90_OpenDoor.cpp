/*
 * Builds the level's door, key and sound wiring, and offers it as one entry with its solving steps
 * and synthesised sound.
 */
#include "game/levels/Level90_OpenDoor.h"

#include "engine/audio/Synth.h"
#include "engine/physics/BoxCollider2D.h"
#include "scenes/LevelScene.h"

namespace scenes {
namespace {
void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level90_OpenDoorSounds>(engine);
  hud.Sounds().open = hud.Once("creak");
  auto& door = art::EmojiSprite(engine, "Door", "🚪", {0, 0.5f, 0}, 2.5f, 5);
  auto& zone = door.object().AddComponent<eng::BoxCollider2D>(eng::Vec2{2.0f, 2.5f});
  auto& key = art::DraggableEmoji(engine, "Key", {.glyph = "🔑", .pos = {1.5f, -2.5f, 0}});

  auto& script = hud.Script<Level90_OpenDoor>();
  OnDropOnto(key, zone, script, &Level90_OpenDoor::KeyUsed);
}
}  // namespace

SceneEntry Level90_OpenDoorEntry() {
  // The steps use the object names given in Build, and creak is the clip Build requests, so rename
  // both sides together.
  return {.build = Build,
          .solve = {SolveStep::DragTo("Key", "Door"), SolveStep::WaitSeconds(0.5f)},
          .sounds = {{"creak", [] { return eng::Synth::Noise({.seconds = 0.4f}, "creak"); }}}};
}
}  // namespace scenes
