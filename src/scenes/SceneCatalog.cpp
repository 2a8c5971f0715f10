#include "scenes/SceneCatalog.h"

#include "scenes/FirstScene.h"

namespace scenes {

std::vector<SceneEntry> LevelScenes() {
  // Levels are added here in the order of the level number in their script's name.
  return {};
}

std::vector<SceneEntry> AllScenes() {
  std::vector<SceneEntry> all;
  all.push_back({kFirstScene, [](eng::Engine& engine) { BuildFirstScene(engine); }, {}, {}});
  for (auto& e : LevelScenes()) all.push_back(std::move(e));
  return all;
}

void RegisterAllScenes(eng::Engine& engine) {
  for (auto& e : AllScenes()) engine.RegisterScene(e.name, e.build);
}

}  // namespace scenes
