// A word riddle on the letter kit: two pictures make one word.
#include "scenes/LevelScene.h"
#include "scenes/levels/TypedAnswerScene.h"

namespace scenes {

namespace {

const typed_answer::WordRiddle kRiddle = {
    .name = "Level5_RainBow",
    .question = "Put the two pictures together. What word do they make?",
    .hint = "Say what each picture is: the cloud brings RAIN, the ribbon is tied in a BOW. "
            "Join the two words and type them.",
    .leftPiece = "🌧️",
    .rightPiece = "🎀",
    .solution = "🌈",
    .answer = "RAINBOW",
};

void Build(eng::Engine& engine) { typed_answer::BuildWordLevel(engine, kRiddle); }

}  // namespace

SceneEntry Level5_RainBowEntry() { return {kRiddle.name, Build, typed_answer::TypeWord(kRiddle.answer), kRiddle.hint}; }

}  // namespace scenes
