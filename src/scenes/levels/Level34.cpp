#include "game/levels/Level34.h"

#include "scenes/LevelScene.h"
#include "scenes/levels/AnswerChoiceScene.h"

namespace scenes {

namespace {

constexpr const char* kName = "Level34";
constexpr const char* kHint =
    "A greenhouse is not a house painted green: it is where plants grow, and its walls must let the sunlight in.";

void Build(eng::Engine& engine) {
  auto& script = answer_scene::BuildHudVerdictRiddle<Level34>(
      engine, kName,
      {.question = "A red house is built of red bricks, a blue house of blue bricks. What is a greenhouse built of?",
       .hint = kHint,
       .pictures = {"🏠", "🧱", "🪴"},
       .line = "Red bricks, blue bricks… and green?",
       .answers = {{"Green bricks", false}, {"Glass", true}, {"Grass", false}, {"Leaves", false}}});
  script.wrongColor = answer_scene::kWrongColor;
  script.rightColor = answer_scene::kRightColor;
  script.defaultColor = answer_scene::kDefaultColor;
}

}  // namespace

SceneEntry Level34Entry() { return {kName, Build, {SolveStep::WaitSeconds(0.5f), SolveStep::TapOn("Ans2")}, kHint}; }

}  // namespace scenes
