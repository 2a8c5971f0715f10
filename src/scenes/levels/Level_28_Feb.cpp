#include "game/levels/Level_28_Feb.h"

#include "scenes/LevelScene.h"
#include "scenes/levels/AnswerChoiceScene.h"

namespace scenes {

namespace {

constexpr const char* kName = "Level_28_Feb";
constexpr const char* kQuestion = "Some months have 31 days. How many months have 28 days?";
constexpr const char* kHint =
    "Not how many have exactly 28 days: how many have 28 days at all? January has 31, so it has 28 as well. "
    "Every month has at least 28 days.";

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine, {.question = kQuestion, .hint = kHint});
  auto& ui = *hud.levelUi;
  using namespace answer_scene;

  auto& card = PictureCard(ui, "QuestionCard", {"📅", "❓"}, 160, {0, 250}, {860, 330}, "Jan · Feb · Mar · … · Dec");
  card.SetActive(false);
  const std::vector<Answer> answers = {
      {"Only one: February", false}, {"Two", false}, {"All twelve", true}, {"None", false}};
  auto buttons = AnswerColumn(ui, answers, -20, true);

  auto& script = engine.CreateObject(kName).AddComponent<Level_28_Feb>();
  SetUpOwnVerdict(script, ui, card, {0, 250});
  AddAnswers(script, buttons);
  script.correct = hud.Clip("correct");
  script.wrong = hud.Clip("wrong");
  BindAnswers(buttons, answers, script);
}

}  // namespace

SceneEntry Level_28_FebEntry() {
  return {kName, Build, {SolveStep::WaitForObject("Ans3", 4), SolveStep::TapOn("Ans3")}, kHint};
}

}  // namespace scenes
