#include "scenes/SceneCatalog.h"

#include <stdexcept>

#include "engine/input/InputSystem.h"
#include "scenes/FirstScene.h"
#include "scenes/LevelTexts.h"
#include "scenes/levels/LevelList.h"
#include "scenes/sounds/GameSounds.h"

namespace scenes {

namespace {

// The builder first makes sure the sounds it asks for by name are registered, so a level
// scene built on its own (a test, a --level start) has them too.
SceneEntry WithSounds(SceneEntry entry) {
  entry.build = [build = std::move(entry.build), own = entry.sounds](eng::Engine& engine) {
    sounds::Register(engine.system<eng::SoundLibrary>(), own);
    build(engine);
  };
  return entry;
}

// A level is named by its block in the level list, which also holds its hint.
SceneEntry AsLevel(const char* name, SceneEntry entry) {
  entry.name = name;
  if (const auto* texts = FindLevelText(name)) entry.hint = texts->hint;
  return WithSounds(std::move(entry));
}

}  // namespace

std::vector<SceneEntry> LevelScenes() {
  std::vector<SceneEntry> levels;
#define OUTWIT_LIST_LEVEL(Name) levels.push_back(AsLevel(#Name, Name##Entry()));
  OUTWIT_LEVELS(OUTWIT_LIST_LEVEL)
#undef OUTWIT_LIST_LEVEL
  return levels;
}

SceneEntry LevelScene(const std::string& name) {
  for (auto& e : LevelScenes())
    if (e.name == name) return e;
  throw std::out_of_range("no level scene named " + name);
}

std::vector<SceneEntry> AllScenes() {
  std::vector<SceneEntry> all;
  all.push_back({kFirstScene, [](eng::Engine& engine) { BuildFirstScene(engine); }, {}, {}});
  for (auto& e : LevelScenes()) all.push_back(std::move(e));
  return all;
}

void RegisterAllScenes(eng::Engine& engine) {
  // A quick second tap (on Next, on a level's last move) stays out of the scene it loads.
  engine.system<eng::InputSystem>().SetSceneSettleSeconds(kSceneSettleSeconds);
  auto& library = engine.system<eng::SoundLibrary>();
  for (auto& e : AllScenes()) {
    sounds::Register(library, e.sounds);
    engine.RegisterScene(e.name, e.build);
  }
}

}  // namespace scenes
