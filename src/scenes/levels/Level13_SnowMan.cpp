// A word riddle on the letter kit: two pictures make one word.
#include "scenes/LevelScene.h"
#include "scenes/levels/TypedAnswerScene.h"

namespace scenes {

namespace {

const typed_answer::WordRiddle kRiddle = {
    .name = "Level13_SnowMan",
    .question = "Put the two pictures together. Who do they make?",
    .hint = "The flake is SNOW, the person is a MAN. Join them: he stands in the garden all winter.",
    .leftPiece = "❄️",
    .rightPiece = "👨",
    .solution = "⛄",
    .answer = "SNOWMAN",
};

void Build(eng::Engine& engine) { typed_answer::BuildWordLevel(engine, kRiddle); }

}  // namespace

SceneEntry Level13_SnowManEntry() { return {kRiddle.name, Build, typed_answer::TypeWord(kRiddle.answer), kRiddle.hint}; }

}  // namespace scenes
