// A word riddle on the letter kit: two pictures make one word.
#include "scenes/LevelScene.h"
#include "scenes/levels/TypedAnswerScene.h"

namespace scenes {

SceneEntry Level5_RainBowEntry() {
  return typed_answer::WordLevel({.leftPiece = "🌧️", .rightPiece = "🎀", .solution = "🌈", .answer = "RAINBOW"});
}

}  // namespace scenes
