#include "game/levels/Level34.h"

#include "scenes/LevelScene.h"
#include "scenes/levels/AnswerChoiceScene.h"

namespace scenes {

namespace {

void Build(eng::Engine& engine) {
  auto& script = answer_scene::BuildHudVerdictRiddle<Level34>(
      engine, {.pictures = {"🏠", "🧱", "🪴"},
               .line = "Red bricks, blue bricks… and green?",
               .answers = {{"Green bricks", false}, {"Glass", true}, {"Grass", false}, {"Leaves", false}}});
  script.wrongColor = answer_scene::kWrongColor;
  script.rightColor = answer_scene::kRightColor;
  script.defaultColor = answer_scene::kDefaultColor;
}

}  // namespace

SceneEntry Level34Entry() {
  return {.build = Build, .solve = {SolveStep::WaitSeconds(0.5f), SolveStep::TapOn("Ans2")}};
}

}  // namespace scenes
