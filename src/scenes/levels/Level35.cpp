#include "game/levels/Level35.h"

#include "scenes/LevelScene.h"
#include "scenes/levels/AnswerChoiceScene.h"

namespace scenes {

namespace {

constexpr const char* kName = "Level35";
constexpr const char* kQuestion = "What goes up and up, but never comes down?";
constexpr const char* kHint =
    "A balloon, a rocket and smoke all come down sooner or later. Something of yours goes up by one every birthday.";

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine, {.question = kQuestion, .hint = kHint});
  auto& ui = *hud.levelUi;
  using namespace answer_scene;

  auto& card =
      PictureCard(ui, "QuestionCard", {"🎈", "🚀", "💨"}, 150, {0, 250}, {860, 330}, "Up, up, up… and never down");
  card.SetActive(false);
  RestoringHudVerdict(hud.correct->object(), *hud.correct->correctImage, {0, 250});
  const std::vector<Answer> answers = {{"A balloon", false}, {"A rocket", false}, {"Your age", true}, {"Smoke", false}};
  auto buttons = AnswerColumn(ui, answers, -20, false);

  auto& script = engine.CreateObject(kName).AddComponent<Level35>();
  script.ansChecker = hud.correct;
  script.question = &card;
  AddAnswers(script, buttons);
  script.correct = hud.Clip("ding");
  script.wrong = hud.Clip("huh");
  BindAnswers(buttons, answers, script);
}

}  // namespace

SceneEntry Level35Entry() { return {kName, Build, {SolveStep::WaitSeconds(0.5f), SolveStep::TapOn("Ans3")}, kHint}; }

}  // namespace scenes
