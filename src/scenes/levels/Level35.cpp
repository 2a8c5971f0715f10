/*
 * Builds the catalogue entry for a four-answer riddle in which only "Your age" is marked true,
 * with no setup callback.
 */
#include "game/levels/Level35.h"

#include "scenes/LevelScene.h"
#include "scenes/levels/AnswerChoiceScene.h"

namespace scenes {

SceneEntry Level35Entry() {
  return answer_scene::HudVerdictLevel<Level35>(
      {.pictures = {"🎈", "🚀", "💨"},
       .line = "Up, up, up… and never down",
       .answers = {{"A balloon", false}, {"A rocket", false}, {"Your age", true}, {"Smoke", false}}});
}

}  // namespace scenes
