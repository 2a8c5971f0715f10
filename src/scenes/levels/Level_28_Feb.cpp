/*
 * Sets up a riddle with four written answers, of which the third is marked true.
 */
#include "game/levels/Level_28_Feb.h"

#include "scenes/LevelScene.h"
#include "scenes/levels/AnswerChoiceScene.h"

namespace scenes {

namespace {

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine);
  auto& script = answer_scene::BuildOwnVerdictRiddle<Level_28_Feb>(
      hud, {.pictures = {"📅", "❓"},
            .pictureSize = 160,
            .line = "Jan · Feb · Mar · … · Dec",
            .answers = {{"Only one: February", false}, {"Two", false}, {"All twelve", true}, {"None", false}}});
  // This script gets its two verdict clips directly from Build.
  script.correct = hud.Clip("correct");
  script.wrong = hud.Clip("wrong");
}

}  // namespace

SceneEntry Level_28_FebEntry() {
  // Ans3 is the third answer, counted from one; reordering the answers means changing this name as
  // well.
  return {.build = Build, .solve = {SolveStep::WaitForObject("Ans3", 4), SolveStep::TapOn("Ans3")}};
}

}  // namespace scenes
