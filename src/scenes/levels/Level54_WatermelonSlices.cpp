/*
 * Builds a counting puzzle: seven watermelon slices lie on a table, two of them partly covered,
 * and the player enters a number with plus, minus and submit buttons. The slices can be dragged
 * about within the table to uncover the hidden ones, and they stay where they are put. Build
 * passes the slices, the counter row, the verdict objects and the sounds to the script, then
 * connects the three buttons to its handlers.
 */
#include "game/levels/Level54_WatermelonSlices.h"

#include "engine/physics/CircleCollider2D.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/AnswerChoiceScene.h"

namespace scenes {

namespace {

constexpr float kSliceSize = 1.15f;
constexpr eng::Vec3 kTable{0, 0.95f, 0};

struct SlicePlace {
  const char* name;
  eng::Vec3 pos;
  int order;  // a slice lying under another draws below it
};
// Five slices in sight and two more under them, their rinds peeking out.
constexpr SlicePlace kSlices[] = {
    {"Slice1", {-1.65f, 1.55f, 0}, 12}, {"Slice2", {0.05f, 1.65f, 0}, 12}, {"Slice3", {1.7f, 1.45f, 0}, 12},
    {"Slice4", {-0.85f, 0.3f, 0}, 12},  {"Slice5", {0.95f, 0.25f, 0}, 12}, {"Slice6", {0.27f, 1.45f, 0}, 10},
    {"Slice7", {-1.1f, 0.12f, 0}, 10},
};

FixedDrag& Slice(eng::Engine& engine, const SlicePlace& place, const eng::AudioClipRef& pick) {
  auto& r = art::EmojiSprite(engine, place.name, "🍉", place.pos, kSliceSize, place.order);
  // The press circle's radius is 1.15 * 0.42 = 0.483, a little under half the picture's size.
  r.object().AddComponent<eng::CircleCollider2D>(kSliceSize * 0.42f);
  auto& drag = r.object().AddComponent<FixedDrag>();
  drag.is_allowed_to_return = false;  // a slice stays where the player puts it
  // Keeps a slice's centre on the table: x from -2.25 to 2.25 and y from -0.05 to 1.95, against
  // table edges at 2.65 either side and at -0.5 and 2.4.
  drag.limits.minLimit = {kTable.x - 2.25f, kTable.y - 1.0f, 0};
  drag.limits.maxLimit = {kTable.x + 2.25f, kTable.y + 1.0f, 0};
  drag.SetItemPickSound(pick);
  return drag;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine);
  auto& ui = *hud.levelUi;
  using namespace answer_scene;

  art::ShapeSprite(engine, "Table",
                   eng::Sprite::MakeRoundedRect({art::Pixels(5.3f), art::Pixels(2.9f)}, 40, {0.78f, 0.58f, 0.4f, 1},
                                                {0.55f, 0.38f, 0.24f, 1}, 10),
                   kTable, 1);
  auto& script = hud.Script<Level54_WatermelonSlices>();
  auto pick = hud.Clip("pickup");
  for (auto& place : kSlices) script.slices.emplace_back(&Slice(engine, place, pick));

  auto counter = CounterRow(ui, -330, "0");
  // Scale zero leaves the cross active but invisible until something scales it up.
  auto& cross = art::EmojiImage(ui, "WrongCross", "❌", 300, {0, art::Pixels(kTable.y)});
  cross.transform().SetLocalScale({0, 0, 0});
  RestoringHudVerdict(hud.correct->object(), *hud.correct->correctImage, {0, art::Pixels(kTable.y)});

  script.numberText = counter.number;
  script.submitBtn = counter.submit;
  script.plusBtn = counter.plus;
  script.negativeBtn = counter.minus;
  script.correctImage = hud.correct;
  script.crossObj = &cross.object();
  script.popClip = hud.Clip("pop");
  script.wrongClip = hud.Clip("wrong");
  script.submitClip = hud.Clip("tick");

  OnCounterButtons(counter, script, &Level54_WatermelonSlices::PlusBtnFunc, &Level54_WatermelonSlices::MinusBtnFunc,
                   &Level54_WatermelonSlices::SubmitBtnFunc);
}

}  // namespace

SceneEntry Level54_WatermelonSlicesEntry() {
  // Moves aside the two slices that cover others: Slice2 lies over Slice6, and Slice4 over Slice7.
  SolveScript solve = {SolveStep::DragToPoint("Slice2", {0.6f, 0.9f, 0}),
                       SolveStep::DragToPoint("Slice4", {-1.9f, 0.2f, 0})};
  // One tap for each entry in kSlices, so the submitted answer follows the table if slices are
  // added or removed.
  for (size_t i = 0; i < std::size(kSlices); ++i) solve.push_back(SolveStep::TapOn("PlusBtn"));
  solve.push_back(SolveStep::TapOn("SubmitBtn"));
  return {.build = Build, .solve = solve};
}

}  // namespace scenes
