#include "game/levels/Level_28_Feb.h"

#include "scenes/LevelScene.h"
#include "scenes/levels/AnswerChoiceScene.h"

namespace scenes {

namespace {

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine);
  auto& ui = *hud.levelUi;
  using namespace answer_scene;

  auto& card = PictureCard(ui, "QuestionCard", {"📅", "❓"}, 160, {0, 250}, {860, 330}, "Jan · Feb · Mar · … · Dec");
  card.SetActive(false);
  const std::vector<Answer> answers = {
      {"Only one: February", false}, {"Two", false}, {"All twelve", true}, {"None", false}};
  auto buttons = AnswerColumn(ui, answers, -20, true);

  auto& script = hud.Script<Level_28_Feb>();
  SetUpOwnVerdict(script, ui, card, {0, 250});
  AddAnswers(script, buttons);
  script.correct = hud.Clip("correct");
  script.wrong = hud.Clip("wrong");
  BindAnswers(buttons, answers, script);
}

}  // namespace

SceneEntry Level_28_FebEntry() {
  return {.build = Build, .solve = {SolveStep::WaitForObject("Ans3", 4), SolveStep::TapOn("Ans3")}};
}

}  // namespace scenes
