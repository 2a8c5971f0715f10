#include "scenes/SceneCatalog.h"

#include "scenes/FirstScene.h"
#include "scenes/levels/Level1_DonutLevel.h"
#include "scenes/levels/Level7_NumberPlus.h"
#include "scenes/levels/Level8_FindPassword.h"
#include "scenes/levels/Level22_WatermelonRed.h"
#include "scenes/levels/Level26_GreenBall.h"
#include "scenes/levels/Level31_TurnOffKettle.h"
#include "scenes/levels/Level43_GangAttack.h"
#include "scenes/levels/Level44_FakeTrophy.h"
#include "scenes/levels/Level51_BlackGoat.h"
#include "scenes/levels/Level51_VampireFind.h"
#include "scenes/levels/Level67_TurnOnTv.h"
#include "scenes/levels/Level72_StopLeak.h"
#include "scenes/levels/Level77_Hexagon.h"

namespace scenes {

std::vector<SceneEntry> LevelScenes() {
  // In the order of the level number in each script's name.
  return {
      Level1_DonutLevelEntry(),
      Level7_NumberPlusEntry(),
      Level8_FindPasswordEntry(),
      Level22_WatermelonRedEntry(),
      Level26_GreenBallEntry(),
      Level31_TurnOffKettleEntry(),
      Level43_GangAttackEntry(),
      Level44_FakeTrophyEntry(),
      Level51_BlackGoatEntry(),
      Level51_VampireFindEntry(),
      Level67_TurnOnTvEntry(),
      Level72_StopLeakEntry(),
      Level77_HexagonEntry(),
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
