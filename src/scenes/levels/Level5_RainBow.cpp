// A word riddle on the letter kit: two pictures make one word.
#include "scenes/LevelScene.h"
#include "scenes/levels/TypedAnswerScene.h"

namespace scenes {

namespace {

const typed_answer::WordRiddle kRiddle = {
    .leftPiece = "🌧️",
    .rightPiece = "🎀",
    .solution = "🌈",
    .answer = "RAINBOW",
};

void Build(eng::Engine& engine) { typed_answer::BuildWordLevel(engine, kRiddle); }

}  // namespace

SceneEntry Level5_RainBowEntry() { return {.build = Build, .solve = typed_answer::TypeWord(kRiddle.answer)}; }

}  // namespace scenes
