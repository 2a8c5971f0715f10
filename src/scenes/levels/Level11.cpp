/*
 * Builds a two-step quiz about weights, with both steps created up front under one "Question"
 * node. That node and the second part start hidden, and the level script receives pointers to both
 * parts along with the verdict clips. Each part owns its card and answer buttons, so switching its
 * holder on or off swaps everything at once.
 */
#include "game/levels/Level11.h"

#include "scenes/LevelScene.h"
#include "scenes/levels/AnswerChoiceScene.h"

namespace scenes {

namespace {

struct Part {
  std::vector<std::string> pictures;
  std::string line;
  std::vector<answer_scene::Answer> answers;
};

// One part of the question: its card and its own answers, shown together.
eng::Object& QuestionPart(eng::Object& ui, int number, const Part& part, Level11& script) {
  using namespace answer_scene;
  auto& holder = art::FullNode(ui, "QuestionPart" + std::to_string(number));
  PictureCard(holder, "QuestionCard", part.pictures, 140, {0, 250}, {860, 330}, part.line);
  // The prefix carries the part number, which keeps button names distinct between parts; the solve
  // steps find "Part1Ans3" and "Part2Ans3" by these names.
  auto buttons = AnswerColumn(holder, part.answers, -20, true, "Part" + std::to_string(number) + "Ans");
  AddAnswers(script, buttons);
  BindAnswers(buttons, part.answers, script);
  return holder;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine);
  auto& ui = *hud.levelUi;
  using namespace answer_scene;

  auto& script = hud.Script<Level11>();
  auto& question = art::FullNode(ui, "Question");
  question.SetActive(false);
  const Part first{{"🪶", "⚖️", "🔩"},
                   "1 kg of feathers or 1 kg of iron: which is heavier?",
                   {{"The iron", false}, {"The feathers", false}, {"Both the same", true}}};
  const Part second{{"🪶", "🪶", "⚖️", "🔩"},
                    "2 kg of feathers or 1 kg of iron: which is heavier?",
                    {{"The iron", false}, {"Both the same", false}, {"The feathers", true}}};
  auto& part1 = QuestionPart(question, 1, first, script);
  auto& part2 = QuestionPart(question, 2, second, script);
  // Hidden separately from its parent, so activating "Question" alone brings up only the first
  // part.
  part2.SetActive(false);

  SetUpOwnVerdict(script, hud.correct->object(), question, {0, 0}, kVerdictBadge);
  script.questionPart = {&part1, &part2};
  script.correct = hud.Clip("correct");
  script.wrong = hud.Clip("wrong");
}

}  // namespace

// In both parts the third answer is the right one, so reordering the answers means changing these
// names too.
SceneEntry Level11Entry() {
  return {
      .build = Build,
      .solve = {SolveStep::WaitForObject("Part1Ans3", 4), SolveStep::TapOn("Part1Ans3"),
                SolveStep::WaitForObject("Part2Ans3", 4), SolveStep::WaitSeconds(0.3f), SolveStep::TapOn("Part2Ans3")}};
}

}  // namespace scenes
