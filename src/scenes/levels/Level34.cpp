/*
 * Builds the catalogue entry for a picture question with four answers, of which only "Glass" is
 * marked true. The setup callback hands the answer colours shared through answer_scene to the
 * Level34 script.
 */
#include "game/levels/Level34.h"

#include "scenes/LevelScene.h"
#include "scenes/levels/AnswerChoiceScene.h"

namespace scenes {

SceneEntry Level34Entry() {
  return answer_scene::HudVerdictLevel<Level34>(
      {.pictures = {"🏠", "🧱", "🪴"},
       .line = "Red bricks, blue bricks… and green?",
       .answers = {{"Green bricks", false}, {"Glass", true}, {"Grass", false}, {"Leaves", false}}},
      [](Level34& script) {
        // The taken answer is tinted while the verdict is up.
        script.wrongColor = answer_scene::kWrongColor;
        script.rightColor = answer_scene::kRightColor;
        script.defaultColor = answer_scene::kDefaultColor;
      });
}

}  // namespace scenes
