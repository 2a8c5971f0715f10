/*
 * Builds a screen of eight animal cards to be tapped from smallest to biggest. The index in
 * kAnimals links picture, order and script: it sets the slot in OrderButtons and CounterHolder,
 * and it is the number a tap passes to TapFunction. Build sizes both lists, fills them card by
 * card, and then gives the script the rule text, the image for a correct answer and the tap sound.
 */
#include "game/levels/Level45_TapInOrder.h"

#include <string>

#include "scenes/LevelScene.h"

namespace scenes {

namespace {

struct Animal {
  const char* name;
  const char* glyph;
  eng::Vec2 pos;  // reference pixels; shuffled so that the screen order tells nothing
};
// By button index: 1 is the smallest, 8 the biggest (index 0 is not used).
constexpr Animal kAnimals[] = {{"", "", {}},
                               {"Ant", "🐜", {250, -440}},
                               {"Mouse", "🐭", {-250, 110}},
                               {"Rabbit", "🐇", {250, 380}},
                               {"Dog", "🐕", {-250, -440}},
                               {"Horse", "🐎", {250, 110}},
                               {"Rhino", "🦏", {-250, -165}},
                               {"Elephant", "🐘", {250, -165}},
                               {"Whale", "🐋", {-250, 380}}};
constexpr eng::Vec2 kCard{360, 230};

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine);
  auto& ui = *hud.levelUi;

  auto& script = hud.Script<Level45_TapInOrder>();
  eng::Handle<Level45_TapInOrder> level = &script;
  // Nine slots for eight animals: slot 0 stays unfilled so that button 1 sits at index 1, like its
  // row in kAnimals.
  script.OrderButtons.resize(std::size(kAnimals));
  script.CounterHolder.resize(std::size(kAnimals));
  for (int i = 1; i < static_cast<int>(std::size(kAnimals)); ++i) {
    const auto& a = kAnimals[i];
    auto& button = art::MakeButton(ui, a.name, kCard, a.pos, art::kCard);
    art::EmojiImage(button.object(), "Picture", a.glyph, 170, {0, 0});
    // The tap number badge, shown once the animal is tapped.
    auto& badge = art::Panel(button.object(), "Badge",
                             {.size = {90, 90}, .pos = {-130, 75}, .fill = art::kInk, .radius = 45,
                              .takesTouches = false});
    art::Label(badge, "Number", {.text = "", .fontSize = 54, .size = {80, 80}, .color = eng::Color::White(), .bold = true});
    badge.SetActive(false);
    // The lambda keeps its own copy of i, so the Ant's card reports 1 and the Whale's 8, and it
    // tests the handle before using the level.
    button.onClick.AddListener([level, i] {
      if (level) level->TapFunction(i);
    });
    script.OrderButtons[static_cast<size_t>(i)] = &button;
    script.CounterHolder[static_cast<size_t>(i)] = &badge;
  }
  auto& rule = art::Label(ui, "OrderRule",
                          {.text = "1, 2, 3 ... 8: each tap is final", .fontSize = 46, .size = {900, 80},
                           .pos = {0, -620}, .color = art::kInkSoft});
  script.correctOrderImg = &rule.object();
  script.correctImage = hud.correct;
  script.tapClip = hud.Clip("tap");
}

}  // namespace

SceneEntry Level45_TapInOrderEntry() {
  // The taps follow kAnimals from index 1 to 8 and use the names given to the buttons there.
  return {.build = Build,
          .solve = {SolveStep::TapOn("Ant"), SolveStep::TapOn("Mouse"), SolveStep::TapOn("Rabbit"),
                    SolveStep::TapOn("Dog"), SolveStep::TapOn("Horse"), SolveStep::TapOn("Rhino"),
                    SolveStep::TapOn("Elephant"), SolveStep::TapOn("Whale"), SolveStep::WaitSeconds(0.5f)}};
}

}  // namespace scenes
