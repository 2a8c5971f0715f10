#include "game/levels/Level35.h"

#include "scenes/LevelScene.h"
#include "scenes/levels/AnswerChoiceScene.h"

namespace scenes {

namespace {

constexpr const char* kName = "Level35";
constexpr const char* kHint =
    "A balloon, a rocket and smoke all come down sooner or later. Something of yours goes up by one every birthday.";

void Build(eng::Engine& engine) {
  answer_scene::BuildHudVerdictRiddle<Level35>(
      engine, kName,
      {.question = "What goes up and up, but never comes down?",
       .hint = kHint,
       .pictures = {"🎈", "🚀", "💨"},
       .line = "Up, up, up… and never down",
       .answers = {{"A balloon", false}, {"A rocket", false}, {"Your age", true}, {"Smoke", false}}});
}

}  // namespace

SceneEntry Level35Entry() { return {kName, Build, {SolveStep::WaitSeconds(0.5f), SolveStep::TapOn("Ans3")}, kHint}; }

}  // namespace scenes
