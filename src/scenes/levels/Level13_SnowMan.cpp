// A word riddle on the letter kit: two pictures make one word.
#include "scenes/LevelScene.h"
#include "scenes/levels/TypedAnswerScene.h"

namespace scenes {

SceneEntry Level13_SnowManEntry() {
  return typed_answer::WordLevel({.leftPiece = "❄️", .rightPiece = "👨", .solution = "⛄", .answer = "SNOWMAN"});
}

}  // namespace scenes
