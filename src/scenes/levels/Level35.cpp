#include "game/levels/Level35.h"

#include "scenes/LevelScene.h"
#include "scenes/levels/AnswerChoiceScene.h"

namespace scenes {

namespace {

void Build(eng::Engine& engine) {
  answer_scene::BuildHudVerdictRiddle<Level35>(
      engine, {.pictures = {"🎈", "🚀", "💨"},
               .line = "Up, up, up… and never down",
               .answers = {{"A balloon", false}, {"A rocket", false}, {"Your age", true}, {"Smoke", false}}});
}

}  // namespace

SceneEntry Level35Entry() {
  return {.build = Build, .solve = {SolveStep::WaitSeconds(0.5f), SolveStep::TapOn("Ans3")}};
}

}  // namespace scenes
