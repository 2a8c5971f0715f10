#include "game/levels/Level10.h"

#include "scenes/LevelScene.h"
#include "scenes/levels/AnswerChoiceScene.h"

namespace scenes {

namespace {

// The level's own complete panel, laid out as the game's end screen is (its shade, card,
// mascot, title and Next), so that a player sees the usual end of a level; it says why no
// coins come. Its Next is the end screen's Next: it advances the stored level numbers and
// loads the next level, wrapping after the last one.
eng::Object& CompletePanel(eng::Object& canvas, EndScreen& endScreen) {
  auto& panel = art::Shade(canvas, "CompletePanel", {0.20f, 0.16f, 0.36f, 0.92f});
  auto& card = art::Panel(panel, "CompleteCard", {.size = {900, 1100}, .pos = {0, 40}, .fill = art::kCard, .radius = 60,
                                                  .outline = art::kCardEdge, .outlineWidth = 6});
  art::EmojiImage(card, "Party", "🤩", 300, {0, 330});
  art::Label(card, "CompleteTitle",
             {.text = "Brilliant!", .fontSize = 100, .size = {820, 130}, .pos = {0, 110}, .bold = true});
  art::Label(card, "CompleteLine",
             {.text = "Survivors are never buried.",
              .fontSize = 54,
              .size = {820, 100},
              .pos = {0, -20},
              .color = art::kInkSoft});
  art::Label(card, "NoCoinsLine",
             {.text = "A riddle just for fun: no coins this time.",
              .fontSize = 44,
              .size = {820, 90},
              .pos = {0, -160},
              .color = art::kInkSoft});
  auto& next =
      art::MakeButton(card, "CompleteNextBtn", {560, 170}, {0, -370}, art::kGreen, "Next", "▶️", art::kCenter, 72);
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
