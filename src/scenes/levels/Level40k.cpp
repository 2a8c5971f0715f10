/*
 * Sets a dinner table with a boy, a girl and five plates. The people and the table are world
 * sprites, while hands, hand places and plates lie on a canvas above them, in pixels. Build fills
 * the script's lists as it makes the hands, then gives each plate a press listener that calls
 * MovePlate with that plate's owner flag. The entry supplies the two plate sounds under the names
 * Build asks for, and a solution that presses the plates from left to right.
 */
#include "game/levels/Level40k.h"

#include <string>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/ui/Canvas.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/StagedScene.h"

namespace scenes {

namespace {

// World units: the boy sits on the left, the girl on the right, the table in front of them.
constexpr float kSeatX = 1.85f;
constexpr float kHeadY = 1.05f;
constexpr float kTableY = -1.6f;
constexpr float kPlateRowY = -1.9f;
// Hand places (world units): the boy has two hands, the girl three.
constexpr eng::Vec2 kBoyHands[] = {{-1.2f, -0.45f}, {-2.35f, -0.45f}};
// The third hand sits at the girl's middle, between the other two and a little higher.
constexpr eng::Vec2 kGirlHands[] = {{1.2f, -0.45f}, {2.35f, -0.45f}, {kSeatX, -0.1f}};
struct Plate {
  const char* food;
  float x;
  bool forGirl;
};
// Two plates are marked for the boy and three for the girl, the same numbers as their hand places.
// Keep both in step when adding a plate.
constexpr Plate kPlates[] = {
    {"🍕", -2.1f, false}, {"🍔", -1.05f, false}, {"🍝", 0, true}, {"🍗", 1.05f, true}, {"🍰", 2.1f, true}};

// Places are written in world units but canvas nodes take pixels; converting here keeps hands and
// plates lined up with the people.
eng::Vec2 Px(eng::Vec2 world) { return {art::Pixels(world.x), art::Pixels(world.y)}; }

// The body's centre is 0.8 below the person's, at y 1.05 - 0.8 = 0.25, so its lower edge is at
// 0.25 - 0.75 = -0.5. The table's top is at -1.6 + 1.15 = -0.45 and is drawn later (order 6 over
// 2), which hides that edge.
eng::SpriteRenderer& Body(eng::Engine& engine, eng::Object& person, eng::Color shirt) {
  return art::ShapeSprite(engine, "Body",
                          eng::Sprite::MakeRoundedRect({art::Pixels(1.4f), art::Pixels(1.5f)}, 60, shirt), {0, -0.8f, 0},
                          2, &person);
}

// A hand place with its closed and its open hand; the plate ends as the place's child.
eng::Object& HandPlace(eng::Object& canvas, const std::string& who, int n, eng::Vec2 at,
                       std::vector<eng::Handle<eng::Object>>& closed, std::vector<eng::Handle<eng::Object>>& open) {
  const std::string number = std::to_string(n + 1);
  auto& fist = art::EmojiImage(canvas, who + "Hand" + number, "✊", 120, Px(at));
  auto& palm = art::EmojiImage(canvas, who + "OpenHand" + number, "✋", 130, Px(at) + eng::Vec2{0, -80});  // under the plate it holds
  palm.object().SetActive(false);
  // Both lists grow together, and the caller stores the returned place in the same turn, so one
  // index means the same hand in all three.
  closed.emplace_back(&fist.object());
  open.emplace_back(&palm.object());
  return art::UiNode(canvas, who + "HandPos" + number, {10, 10}, Px(at));
}

eng::Button& PlateButton(eng::Object& table, int n, const Plate& plate) {
  auto& node = art::UiNode(table, "Plate" + std::to_string(n + 1), {180, 180}, Px({plate.x, kPlateRowY}));
  auto& dish = node.AddComponent<eng::Image>();
  dish.sprite = eng::Sprite::MakeCircle(180, eng::Color::White(), {0.72f, 0.74f, 0.78f, 1}, 10);
  art::EmojiImage(node, "Food", plate.food, 110, {0, 0});
  auto& button = node.AddComponent<eng::Button>();
  // The dish is the button's graphic; the food is a child of the node and travels with it.
  button.targetGraphic = &dish;
  return button;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine, {.verdictSize = 220, .verdictOffset = {0, 250}});

  art::ShapeSprite(engine, "Wall",
                   eng::Sprite::MakeRect({art::Pixels(5.7f), art::Pixels(4.2f)}, {0.93f, 0.88f, 0.97f, 1}),
                   {0, 1.2f, 0}, 0);
  auto& boy = engine.CreateObject("Boy");
  boy.transform().SetPosition({-kSeatX, kHeadY, 0});
  Body(engine, boy, {0.3f, 0.55f, 0.95f, 1});
  // This face is the boy's whole head, so changing its sprite changes his expression.
  auto& mouth = art::EmojiSprite(engine, "BoyMouth", "😋", {}, 1.3f, 4, &boy);
  // Not a child of the boy, so the spot stays at (-2.0, 1.4) while he moves.
  auto& boyJump = engine.CreateObject("BoyJumpPos");
  boyJump.transform().SetPosition({-kSeatX - 0.15f, kHeadY + 0.35f, 0});

  auto& girl = engine.CreateObject("Girl");
  girl.transform().SetPosition({kSeatX, kHeadY, 0});
  Body(engine, girl, {0.95f, 0.45f, 0.65f, 1});
  art::EmojiSprite(engine, "Head", "👧", {}, 1.3f, 4, &girl);
  // Slightly larger than the girl's head and one order above it, so it covers her face once
  // switched on.
  auto& alien = art::EmojiSprite(engine, "AlienHead", "👽", {0, 0.02f, 0}, 1.4f, 5, &girl);
  alien.object().SetActive(false);

  art::ShapeSprite(engine, "Table",
                   eng::Sprite::MakeRoundedRect({art::Pixels(5.5f), art::Pixels(2.3f)}, 30, {0.72f, 0.5f, 0.32f, 1},
                                                {0.5f, 0.33f, 0.2f, 1}, 8),
                   {0, kTableY, 0}, 6);

  // The drawing layer "UI": hands, hand places and plates, over the people and the table.
  auto& canvas = art::MakeCanvas(engine, "UI", Level40k::kUiLayer).object();
  // The script has to exist before the loops below, which append straight into its hand lists.
  auto& script = hud.Script<Level40k>();
  for (int i = 0; i < 2; ++i)
    script.leftHandPos.emplace_back(&HandPlace(canvas, "Boy", i, kBoyHands[i], script.boyHand, script.boyOpenHand));
  for (int i = 0; i < 3; ++i)
    script.rightHandPos.emplace_back(
        &HandPlace(canvas, "Girl", i, kGirlHands[i], script.girlHand, script.girlOpenHand));
  script.leftPos = &art::UiNode(canvas, "LeftPos", {10, 10}, Px({-kSeatX, kPlateRowY}));
  script.rightPos = &art::UiNode(canvas, "RightPos", {10, 10}, Px({kSeatX, kPlateRowY}));
  auto& table = art::FullNode(canvas, "Plates");
  eng::Handle<Level40k> level = &script;
  for (int i = 0; i < static_cast<int>(std::size(kPlates)); ++i) {
    const bool forGirl = kPlates[i].forGirl;
    // The listener keeps a handle and a copy of the flag, not references to locals of Build, which
    // are gone by the time of a press. If the level no longer exists, the press does nothing.
    PlateButton(table, i, kPlates[i]).onClick.AddListener([level, forGirl] {
      if (level) level->MovePlate(forGirl);
    });
  }

  script.boyMouth = &mouth;
  // Made at 1.3 units like the face above, so both pictures have the same size.
  script.boySadMouth = eng::Sprite::MakeEmoji("😨", art::Pixels(1.3f), "BoySadMouth");
  script.boy = &boy;
  script.boyJumpPos = &boyJump;
  script.alienHead = &alien.object();
  script.ansChecker = &staged::TickObject(hud);
  script.plateRolling = hud.Clip("plateRoll");
  script.plateDrop = hud.Clip("plateClink");
  script.boyHuh = hud.Clip("huh");
}

eng::AudioClipRef PlateRoll() {
  // A plate rolling on its rim across wood: a hollow rattle, loopable.
  return eng::Synth::Noise({.seconds = 0.8f, .gain = 0.35f, .envelope = eng::kFlat,
                            .filter = {.type = eng::FilterType::BandPass, .cutoffStart = 1400, .q = 2.5f},
                            .tremolo = {.hz = 16, .depth = 0.6f}, .seed = 4011},
                           "plateRoll");
}

eng::AudioClipRef PlateClink() {
  // A china plate set down: a bright ring over a short knock.
  return eng::Synth::Mix({{eng::Synth::Chord({.freqStart = 0, .seconds = 0.45f, .gain = 0.5f, .envelope = eng::kPluck},
                                             {2350, 3720, 5150}, "ring")},
                          {eng::Synth::Noise({.seconds = 0.04f, .gain = 0.4f, .envelope = eng::kPluck,
                                              .filter = {.type = eng::FilterType::LowPass, .cutoffStart = 1800},
                                              .seed = 4012})}},
                         "plateClink");
}

}  // namespace

SceneEntry Level40kEntry() {
  SolveScript solve;
  for (int i = 0; i < 5; ++i) {
    // The names must match those PlateButton gives, which also count from 1.
    solve.push_back(SolveStep::TapOn("Plate" + std::to_string(i + 1)));
    solve.push_back(SolveStep::WaitSeconds(0.3f));
  }
  // With the pauses above, this leaves 5 * 0.3 + 2.5 = 4 seconds from the first press to the end.
  solve.push_back(SolveStep::WaitSeconds(2.5f));
  return {.build = Build, .solve = solve, .sounds = {{"plateRoll", PlateRoll}, {"plateClink", PlateClink}}};
}

}  // namespace scenes
