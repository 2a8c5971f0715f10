/*
 * Builds a counting puzzle: a divided square with a number below it that the player steps up or
 * down and then submits. Build draws both, hands the number, verdict and sounds to the level
 * script, then connects the buttons to that script. The entry pairs Build with the taps that solve
 * it.
 */
#include "game/levels/Level40.h"

#include "scenes/LevelScene.h"
#include "scenes/levels/AnswerChoiceScene.h"

namespace scenes {

namespace {

// A big square split into four by a cross: four small squares and the big one.
void SquareGrid(eng::Object& ui, eng::Vec2 at) {
  constexpr float kSide = 460;
  constexpr float kLine = 14;
  auto& grid = art::Panel(ui, "SquareGrid",
                          {.size = {kSide, kSide},
                           .pos = at,
                           .fill = art::kCard,
                           .radius = 0,
                           .outline = art::kInk,
                           .outlineWidth = kLine,
                           .takesTouches = false});
  // Both bars are children of the grid and centred on it, so each leaves (460 - 14) / 2 = 223
  // pixels on either side, outline included.
  art::Panel(grid, "Upright",
             {.size = {kLine, kSide}, .pos = {0, 0}, .fill = art::kInk, .radius = 0, .takesTouches = false});
  art::Panel(grid, "Crossbar",
             {.size = {kSide, kLine}, .pos = {0, 0}, .fill = art::kInk, .radius = 0, .takesTouches = false});
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine);
  auto& ui = *hud.levelUi;
  using namespace answer_scene;

  SquareGrid(ui, {0, 170});
  HudVerdictGrowsBack(*hud.correct->correctImage);
  // The number starts below zero, so "?" is shown until the first plus.
  auto counter = CounterRow(ui, -230, "?");

  auto& script = hud.Script<Level40>();
  script.mainText = counter.number;
  script.correctImage = hud.correct;
  script.clickSound = hud.Clip("tick");
  script.rightSoud = hud.Clip("fanfare");
  script.wrongSound = hud.Clip("huh");

  OnCounterButtons(counter, script, &Level40::PlusValue, &Level40::MinusValue, &Level40::Submit);
}

}  // namespace

SceneEntry Level40Entry() {
  SolveScript solve;
  // The first tap only brings -1 up to 0, so reaching 5 takes six.
  for (int i = 0; i < 6; ++i) solve.push_back(SolveStep::TapOn("PlusBtn"));  // -1 -> 5
  solve.push_back(SolveStep::TapOn("SubmitBtn"));
  return {.build = Build, .solve = solve};
}

}  // namespace scenes
