#include "game/levels/Level34.h"

#include "scenes/LevelScene.h"
#include "scenes/levels/AnswerChoiceScene.h"

namespace scenes {

namespace {

constexpr const char* kName = "Level34";
constexpr const char* kQuestion =
    "A red house is built of red bricks, a blue house of blue bricks. What is a greenhouse built of?";
constexpr const char* kHint =
    "A greenhouse is not a house painted green: it is where plants grow, and its walls must let the sunlight in.";

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine, {.question = kQuestion, .hint = kHint});
  auto& ui = *hud.levelUi;
  using namespace answer_scene;

  auto& card = PictureCard(ui, "QuestionCard", {"🏠", "🧱", "🪴"}, 150, {0, 250}, {860, 330},
                           "Red bricks, blue bricks… and green?");
  card.SetActive(false);
  RestoringHudVerdict(hud.correct->object(), *hud.correct->correctImage, {0, 250});
  const std::vector<Answer> answers = {{"Green bricks", false}, {"Glass", true}, {"Grass", false}, {"Leaves", false}};
  auto buttons = AnswerColumn(ui, answers, -20, false);

  auto& script = engine.CreateObject(kName).AddComponent<Level34>();
  script.ansChecker = hud.correct;
  script.wrongColor = kWrongColor;
  script.rightColor = kRightColor;
  script.defaultColor = kDefaultColor;
  script.question = &card;
  AddAnswers(script, buttons);
  script.correct = hud.Clip("ding");
  script.wrong = hud.Clip("huh");
  BindAnswers(buttons, answers, script);
}

}  // namespace

SceneEntry Level34Entry() { return {kName, Build, {SolveStep::WaitSeconds(0.5f), SolveStep::TapOn("Ans2")}, kHint}; }

}  // namespace scenes
