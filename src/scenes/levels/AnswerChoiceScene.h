#pragma once
// Scene pieces the answer-choice and counter levels share: a picture card for the
// question, answer buttons, the level's own verdict picture and the + / - counter.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/levels/AnswerChoice.h"
#include "scenes/GameArt.h"
#include "scenes/Hud.h"
#include "scenes/HudVerdictCard.h"
#include "scenes/SceneCatalog.h"

namespace scenes::answer_scene {

inline constexpr eng::Color kDefaultColor = art::kBlue;
inline constexpr eng::Color kRightColor = art::kGreen;
inline constexpr eng::Color kWrongColor = art::kRed;

// A white card with a row of emoji pictures and an optional line under them.
eng::Object& PictureCard(eng::Object& parent, const std::string& name, const std::vector<std::string>& glyphs,
                         float glyphSize, eng::Vec2 pos, eng::Vec2 size, const std::string& line = {});
// An answer button (wide, blue, white bold text).
eng::Button& AnswerButton(eng::Object& parent, const std::string& name, const std::string& text, eng::Vec2 pos,
                          eng::Vec2 size = {860, 140});
// Reference-pixel y of answer row `i` in a column of answers that starts at `topY`.
inline constexpr float AnswerRowY(float topY, int i) { return topY - static_cast<float>(i) * 165.0f; }
// The level's own verdict picture, hidden; it grows back to full size each time it is shown,
// since taking an answer back shrinks it to nothing.
eng::Image& OwnVerdict(eng::Object& parent, eng::Vec2 pos, float size = 300);
// The two pictures of the own verdict: 0 the cross, 1 the tick.
std::vector<eng::SpriteRef> VerdictSprites(float size = 300);
// Gives a riddle with its own verdict picture that picture (under `ui` at `verdictPos`, `size`
// square), the tints and its question object. Under the HUD's verdict holder (at 0, 0 and
// kVerdictBadge) it takes the HUD's place over the question card.
void SetUpOwnVerdict(AnswerChoiceFields& script, eng::Object& ui, eng::Object& question, eng::Vec2 verdictPos,
                     float size = 300);
// Gives the HUD's verdict picture the same grow-back-when-shown as OwnVerdict, and puts it at
// `pos` (a place of the level's own, off the question card, at full size).
void RestoringHudVerdict(eng::Object& verdictHolder, eng::Image& picture, eng::Vec2 pos);
// The grow-back alone: the verdict stays in the HUD's place.
void HudVerdictGrowsBack(eng::Image& picture);

struct Answer {
  std::string text;
  bool isTrue = false;
};
// A column of answer buttons "Ans1", "Ans2", ... from `topY` down, hidden when `hidden`.
std::vector<eng::Button*> AnswerColumn(eng::Object& parent, const std::vector<Answer>& answers, float topY, bool hidden,
                                       const std::string& prefix = "Ans");
// Each button calls level->CheckAns with its answer's truth.
template <class Level>
void BindAnswers(const std::vector<eng::Button*>& buttons, const std::vector<Answer>& answers, Level& script) {
  eng::Handle<Level> level = &script;
  for (size_t i = 0; i < buttons.size() && i < answers.size(); ++i) {
    const bool isTrue = answers[i].isTrue;
    buttons[i]->onClick.AddListener([level, isTrue] {
      if (level) level->CheckAns(isTrue);
    });
  }
}
template <class Level>
void AddAnswers(Level& script, const std::vector<eng::Button*>& buttons) {
  for (auto* b : buttons) script.allAns.emplace_back(b);
}

// A riddle with its own verdict picture (Level10, Level_28_Feb): a picture card and a column
// of answers, hidden until the script brings them up, each answer bound to the script.
struct OwnVerdictRiddle {
  std::vector<std::string> pictures;
  float pictureSize = 150;
  std::string line;
  std::vector<Answer> answers;
};
template <class Level>
Level& BuildOwnVerdictRiddle(const HudRefs& hud, const OwnVerdictRiddle& riddle) {
  auto& ui = *hud.levelUi;
  auto& card = PictureCard(ui, "QuestionCard", riddle.pictures, riddle.pictureSize, {0, 250}, {860, 330}, riddle.line);
  card.SetActive(false);
  auto buttons = AnswerColumn(ui, riddle.answers, -20, true);
  auto& script = hud.Script<Level>();
  SetUpOwnVerdict(script, hud.correct->object(), card, {0, 0}, kVerdictBadge);
  AddAnswers(script, buttons);
  BindAnswers(buttons, riddle.answers, script);
  return script;
}

// A riddle whose verdict is the HUD's CorrectImage (Level34, Level35): the question line,
// a picture card shown by the script at the start, a column of answers, the clips.
// The question and hint are the level's own, in the level list (levels/LevelList.txt).
struct HudVerdictRiddle {
  std::vector<std::string> pictures;
  std::string line;
  std::vector<Answer> answers;
};
template <class Level>
Level& BuildHudVerdictRiddle(eng::Engine& engine, const HudVerdictRiddle& riddle) {
  auto hud = BuildHud(engine);
  auto& ui = *hud.levelUi;
  auto& card = PictureCard(ui, "QuestionCard", riddle.pictures, 150, {0, 250}, {860, 330}, riddle.line);
  card.SetActive(false);
  HudVerdictGrowsBack(*hud.correct->correctImage);
  auto buttons = AnswerColumn(ui, riddle.answers, -20, false);
  auto& script = hud.template Script<Level>();
  script.ansChecker = hud.correct;
  script.question = &card;
  AddAnswers(script, buttons);
  script.correct = hud.Clip("ding");
  script.wrong = hud.Clip("huh");
  BindAnswers(buttons, riddle.answers, script);
  return script;
}
// Its whole level: `setUp` finishes the script; the solve script waits for the picture card,
// then taps the true answer.
template <class Level>
SceneEntry HudVerdictLevel(const HudVerdictRiddle& riddle, std::function<void(Level&)> setUp = {}) {
  SolveScript solve = {SolveStep::WaitSeconds(0.5f)};
  for (size_t i = 0; i < riddle.answers.size(); ++i)
    if (riddle.answers[i].isTrue) solve.push_back(SolveStep::TapOn("Ans" + std::to_string(i + 1)));
  return {.build =
              [riddle, setUp = std::move(setUp)](eng::Engine& engine) {
                auto& script = BuildHudVerdictRiddle<Level>(engine, riddle);
                if (setUp) setUp(script);
              },
          .solve = std::move(solve)};
}

struct Counter {
  eng::Button* minus = nullptr;
  eng::Button* plus = nullptr;
  eng::Text* number = nullptr;
  eng::Button* submit = nullptr;
};
// [-] number [+] on one row at `y`, Submit under it.
Counter CounterRow(eng::Object& parent, float y, const std::string& shown);
// Its three buttons call the level's operations.
template <class L, class B>
void OnCounterButtons(const Counter& counter, L& level, void (B::*plus)(), void (B::*minus)(), void (B::*submit)()) {
  counter.plus->onClick.AddListener(level, plus);
  counter.minus->onClick.AddListener(level, minus);
  counter.submit->onClick.AddListener(level, submit);
}

}  // namespace scenes::answer_scene
