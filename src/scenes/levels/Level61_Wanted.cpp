/*
 * Lays out a "who is the wanted man" puzzle: five tappable faces on a poster and, below them, two
 * clue buttons with a hidden card each. Build fills the level script's fields and wires the
 * events, so choosing, opening cards and clearing suspects run in the script's methods. A clue
 * button calls its PressClue method; when the magnifier on that clue's card finishes growing, its
 * end event calls the matching ClueOff method. Suspects are known by their index in kSuspects,
 * which the buttons, the clue lists and SelectHusband share.
 */
#include "game/levels/Level61_Wanted.h"

#include "engine/ui/RectTransform.h"
#include "game/kit/tween/TweenScale.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

constexpr float kLineupY = 230;
// Shared by each clue button and its card, so the two have the same centre.
constexpr float kClueY = -230;

// The name is also the object name that the solve route taps. Neighbours stand 195 apart with
// icons of 175, which leaves gaps of 20.
struct Suspect {
  const char* name;
  const char* face;
  float x;
};
// selectButtons order: the wanted man first; on screen he stands fourth.
constexpr Suspect kSuspects[] = {
    {"Suspect4", "🤠", 195}, {"Suspect2", "🥳", -195}, {"Suspect1", "😎", -390},
    {"Suspect3", "🧐", 0},   {"Suspect5", "🤓", 390},
};

// Both members refer into the scene, so a Clue is valid only as long as its card exists.
struct Clue {
  eng::Object& card;
  eng::SceneEvent& looked;  // the magnifier has looked at the lineup: the clue's end event
};

// A clue card that pops open, then its magnifier looks at the lineup.
Clue ClueCard(eng::Object& ui, const std::string& name, float x, const std::string& glyph, const std::string& text) {
  auto& card = art::Panel(ui, name,
                          {.size = {470, 300},
                           .pos = {x, kClueY},
                           .fill = {1.0f, 0.96f, 0.82f, 1},
                           .radius = 30,
                           .outline = {0.75f, 0.6f, 0.3f, 1},
                           .outlineWidth = 6,
                           .takesTouches = false});
  art::EmojiImage(card, "ClueIcon", glyph, 120, {0, 60});
  art::Label(card, "ClueText", {.text = text, .fontSize = 50, .size = {440, 110}, .pos = {0, -70}, .bold = true});
  // Starts at zero so that the tween has something to grow from; OutBack overshoots full size a
  // little before settling.
  card.transform().SetLocalScale({0, 0, 1});
  auto& pop = card.AddComponent<TweenScale>();
  pop.scaleTo = {1, 1, 1};
  pop.scaleTime = 0.3f;
  pop.easeType = eng::Ease::OutBack;
  auto& lens = art::EmojiImage(card, "Magnifier", "🔍", 110, {175, 100});
  lens.transform().SetLocalScale({0, 0, 1});
  auto& look = lens.object().AddComponent<TweenScale>();
  look.scaleTo = {1, 1, 1};
  // Counted from the same start as the card's 0.3 s pop, the lens begins 0.6 s after the card is
  // open and ends at 1.2 s.
  look.initialDelay = 0.9f;
  look.scaleTime = 0.3f;
  look.easeType = eng::Ease::OutBack;
  // Set here and not on the pop above, because the end of this tween is the one that has a
  // listener.
  look.completeCallbackAllowed = true;
  card.SetActive(false);
  return {card, look.completeEvent};
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level61_WantedSounds>(engine);
  auto& sounds = hud.Sounds();
  sounds.boySmile = hud.Once("giggle_boy");
  sounds.draw = hud.Once("pencil_draw");
  sounds.girlSmile = hud.Once("giggle_girl");
  sounds.huh = hud.Once("huh");
  sounds.maleSigh = hud.Once("sigh");
  sounds.tapR = hud.Once("tap");
  auto& ui = *hud.levelUi;

  auto& script = hud.Script<Level61_Wanted>();
  eng::Handle<Level61_Wanted> level = &script;
  eng::Handle<Level61_WantedSounds> sound = &sounds;

  auto& poster = art::Panel(ui, "Poster",
                            {.size = {1000, 420},
                             .pos = {0, kLineupY + 40},
                             .fill = {0.96f, 0.9f, 0.76f, 1},
                             .radius = 24,
                             .outline = {0.6f, 0.45f, 0.25f, 1},
                             .outlineWidth = 8,
                             .takesTouches = false});
  art::Label(poster, "WantedTitle",
             {.text = "WANTED",
              .fontSize = 84,
              .size = {900, 100},
              .pos = {0, 140},
              .color = {0.55f, 0.2f, 0.12f, 1},
              .bold = true});
  for (size_t i = 0; i < std::size(kSuspects); ++i) {
    auto& man = art::IconButton(ui, kSuspects[i].name, kSuspects[i].face, 175, {kSuspects[i].x, kLineupY});
    script.selectButtons.emplace_back(&man);
    // Copied into the listener by value: a tap on Suspect1, far left on screen, reports 2, its
    // place in kSuspects.
    const int index = static_cast<int>(i);
    man.onClick.AddListener([level, sound, index] {
      if (sound) sound->PlayTapR();
      if (level) level->SelectHusband(index);
    });
  }
  auto men = script.selectButtons;
  auto man = [&men](int i) -> eng::Handle<eng::Object> { return &men[static_cast<size_t>(i)]->object(); };
  // Clue 1 rules out the men without a hat, clue 2 the one at a party.
  script.clue1OffObjects = {man(2), man(3), man(4)};
  // Index 1 is Suspect2. With 2, 3 and 4 in the first list, index 0 is the one in neither, so
  // reordering kSuspects means changing both lists.
  script.clue2OffObjects = {man(1)};

  auto clue1 = ClueCard(ui, "Clue1", -255, "🎩", "He wears a hat.");
  auto clue2 = ClueCard(ui, "Clue2", 255, "🎉", "He is not at a party.");
  script.clue1 = &clue1.card;
  script.clue2 = &clue2.card;
  clue1.looked.AddListener(script, &Level61_Wanted::Clue1Off);
  clue2.looked.AddListener(script, &Level61_Wanted::Clue2Off);
  auto& clue1Btn = art::MakeButton(ui, "Clue1Btn", {440, 200}, {-255, kClueY}, art::kPurple, "Clue 1", "✉️");
  auto& clue2Btn = art::MakeButton(ui, "Clue2Btn", {440, 200}, {255, kClueY}, art::kPurple, "Clue 2", "✉️");
  script.clue1Btn = &clue1Btn;
  script.clue2Btn = &clue2Btn;
  clue1Btn.onClick.AddListener(sounds, &Level61_WantedSounds::PlayDraw);
  clue1Btn.onClick.AddListener(script, &Level61_Wanted::PressClue1);
  clue2Btn.onClick.AddListener(sounds, &Level61_WantedSounds::PlayDraw);
  clue2Btn.onClick.AddListener(script, &Level61_Wanted::PressClue2);
}

}  // namespace

SceneEntry Level61_WantedEntry() {
  // The waits add up to 0.6 s, less than the magnifier's 0.9 s delay, so this route picks Suspect4
  // without waiting for the lineup to thin out.
  return {.build = Build,
          .solve = {SolveStep::TapOn("Clue1Btn"), SolveStep::WaitSeconds(0.2f), SolveStep::TapOn("Clue2Btn"),
                    SolveStep::WaitSeconds(0.4f), SolveStep::TapOn("Suspect4")}};
}

}  // namespace scenes
