#include "scenes/SceneCatalog.h"

#include "scenes/FirstScene.h"
#include "scenes/levels/Level7_NumberPlus.h"

namespace scenes {

std::vector<SceneEntry> LevelScenes() {
  // In the order of the level number in each script's name.
  return {
      Level7_NumberPlusEntry(),
  };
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
