#include "game/levels/Level10.h"

#include "scenes/LevelScene.h"
#include "scenes/levels/AnswerChoiceScene.h"

namespace scenes {

namespace {

// The level's own complete panel. Its Next is the end screen's Next: it advances the stored
// level numbers and loads the next level, wrapping after the last one.
eng::Object& CompletePanel(eng::Object& canvas, EndScreen& endScreen) {
  auto& panel = art::Shade(canvas, "CompletePanel");
  auto& card = art::Panel(panel, "CompleteCard", {.size = {860, 760}, .pos = {0, 0}, .fill = art::kCard, .radius = 48});
  art::EmojiImage(card, "Party", "🎉", 220, {0, 190});
  art::Label(card, "CompleteTitle",
             {.text = "Well done!", .fontSize = 96, .size = {800, 130}, .pos = {0, 20}, .bold = true});
  art::Label(card, "CompleteLine",
             {.text = "Survivors are never buried.",
              .fontSize = 54,
              .size = {800, 90},
              .pos = {0, -90},
              .color = art::kInkSoft});
  auto& next = art::MakeButton(card, "CompleteNextBtn", {520, 160}, {0, -250}, art::kGreen, "Next", "▶️");
  next.onClick.AddListener(endScreen, &EndScreen::NextBtnFunc);
  panel.SetActive(false);
  return panel;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine);
  auto& script = answer_scene::BuildOwnVerdictRiddle<Level10>(
      hud, {.pictures = {"✈️", "🇫🇷", "🇪🇸"},
            .line = "France | Spain",
            .answers = {{"In France", false}, {"In Spain", false}, {"On the border", false}, {"Nowhere", true}}});
  // Over the whole HUD: once solved, hint and skip are out of reach as under the end screen.
  script.CompletePanel = &CompletePanel(*hud.canvas, *hud.endScreen);
}

}  // namespace

SceneEntry Level10Entry() {
  return {.build = Build,
          .solve = {SolveStep::WaitForObject("Ans4", 4), SolveStep::TapOn("Ans4"),
                    SolveStep::WaitForObject("CompletePanel", 3)}};
}

}  // namespace scenes
