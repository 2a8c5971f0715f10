#include "game/levels/level55.h"

#include "engine/audio/Synth.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/tween/Tween.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

constexpr float kRedY = -1.0f, kBlueY = -1.7f;  // world units
constexpr eng::Vec2 kWireSize{4.4f, 0.22f};

struct Card {
  const char* name;
  const char* text;
  eng::Vec2 start;    // stacked at the bottom right until tapped
  eng::Vec2 reading;  // where it is read
};
constexpr Card kCards[] = {
    {"Clue1", "1. Cut the RED wire while the clock shows 21 to 30.", {330, -520}, {-340, 25}},
    {"Clue2", "2. Cut the BLUE wire only after the red one.", {345, -535}, {0, 25}},
    {"Clue3", "3. Any other cut, or time up: BOOM!", {360, -550}, {340, 25}},
};

constexpr float kFirstDeal = 0.4f, kDealGap = 0.45f;  // seconds

// A wire whole and cut: the cut one is two pieces with a gap in the middle.
struct Wire {
  // The drop zone is a collider on the whole wire's object, not on the cut one.
  eng::Object* whole;
  eng::Object* cut;
  eng::Collider2D* zone;
};
Wire MakeWire(eng::Engine& engine, const std::string& name, float y, eng::Color color) {
  auto sprite = eng::Sprite::MakeRoundedRect({art::Pixels(kWireSize.x), art::Pixels(kWireSize.y)}, 18, color,
                                             {0.1f, 0.1f, 0.1f, 1}, 4, name);
  auto& whole = art::ShapeSprite(engine, name, sprite, {0, y, 0}, 5);
  // The zone is much taller than the 0.22 wire, so a drop slightly off the line still counts.
  auto& zone = whole.object().AddComponent<eng::BoxCollider2D>(eng::Vec2{kWireSize.x, 0.7f});
  zone.isTrigger = true;
  auto& cut = engine.CreateObject(name + "Cut");
  cut.transform().SetPosition({0, y, 0});
  // Each half is 4.4 * 0.45 = 1.98 long and centred 1.232 from the middle, which leaves a gap of
  // about 0.48 while the outer ends stay near those of the whole wire. The small opposite height
  // offsets make the halves sit askew.
  auto half = eng::Sprite::MakeRoundedRect({art::Pixels(kWireSize.x * 0.45f), art::Pixels(kWireSize.y)}, 18, color,
                                           {0.1f, 0.1f, 0.1f, 1}, 4, name + "Half");
  art::ShapeSprite(engine, "Left", half, {-kWireSize.x * 0.28f, -0.05f, 0}, 5, &cut);
  art::ShapeSprite(engine, "Right", half, {kWireSize.x * 0.28f, 0.05f, 0}, 5, &cut);
  cut.SetActive(false);
  return {&whole.object(), &cut, &zone};
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine);
  auto& ui = *hud.levelUi;
  auto& script = hud.Script<level55>();

  auto& clock = art::Panel(ui, "Clock", {.size = {380, 120}, .pos = {0, 490}, .fill = art::kInk, .radius = 24,
                                         .takesTouches = false});
  script.timerText = &art::Label(clock, "TimerText", {.text = "00  30", .fontSize = 96, .size = {360, 110},
                                                      .pos = {0, 0}, .color = {1, 0.3f, 0.3f, 1}, .bold = true});
  script.alert = &art::Label(ui, "Alert", {.text = "⚠ HURRY!", .fontSize = 60, .size = {300, 80}, .pos = {340, 490},
                                           .color = art::kRed, .bold = true})
                      .object();
  script.alert->SetActive(false);

  auto& bomb = art::EmojiSprite(engine, "Bomb", "💣", {0, 1.47f, 0}, 1.5f, 6);
  script.bomb = &bomb.object();
  auto& blown = art::EmojiSprite(engine, "BombBlown", "💥", {0, 1.47f, 0}, 2.1f, 7);
  blown.object().SetActive(false);
  script.bombObjEnable = &blown.object();
  auto& effect = art::EmojiSprite(engine, "BombEffect", "🔥", {0, -1.35f, 0}, 3.2f, 30);
  effect.object().SetActive(false);
  script.bombEffect = &effect.object();

  auto red = MakeWire(engine, "RedWire", kRedY, {0.9f, 0.2f, 0.2f, 1});
  auto blue = MakeWire(engine, "BlueWire", kBlueY, {0.2f, 0.45f, 0.95f, 1});
  script.redObjDisable = red.whole;
  script.redObjEnable = red.cut;
  script.blueObjDisable = blue.whole;
  script.blueObjEnable = blue.cut;

  auto& scissors = art::EmojiSprite(engine, "Scissors", "✂️", {-1.5f, -2.75f, 0}, 1.1f, 25);
  scissors.object().AddComponent<eng::CircleCollider2D>(0.5f);
  auto& drag = scissors.object().AddComponent<BasicDrag4>();
  drag.SetItemPickSound(hud.Clip("pickup"));
  script.seasor = &scissors.object();
  // A cut is the scissors let go over a wire: carrying them past the red wire to the blue one
  // must not cut it on the way.
  OnDropOnto(drag, *red.zone, script, &level55::OnWireCut);
  OnDropOnto(drag, *blue.zone, script, &level55::OnWireCut);

  auto& clues = engine.CreateObject("Clues", &ui);
  script.clue = &clues;
  // Made last to first, so the first clue lies on top of the stack.
  for (auto it = std::rbegin(kCards); it != std::rend(kCards); ++it) {
    const Card& card = *it;
    auto& place = engine.CreateObject(std::string(card.name) + "Place", &clues);
    place.transform().SetLocalPosition({card.reading.x, card.reading.y, 0});
    auto& button = art::MakeButton(clues, card.name, {320, 210}, card.start, {1, 0.95f, 0.62f, 1}, {}, "", art::kCenter);
    art::Label(button.object(), "Text", {.text = card.text, .fontSize = 44, .size = {290, 190}, .pos = {0, 0}});
    eng::Handle<level55> level = &script;
    eng::Handle<eng::Object> reading = &place;
    button.onClick.AddListener([level, reading] {
      if (level && reading) level->TapClue(*reading);
    });
    // The clock runs from the start and the red window is its first nine seconds: the cards
    // deal themselves out to be read, first to last, so that reading them does not use up
    // that window in taps. A tap on a card still on the stack deals it at once.
    const float deal = kFirstDeal + kDealGap * static_cast<float>(std::rend(kCards) - it - 1);
    eng::Tweens::LocalMove(button.transform(), {card.reading.x, card.reading.y, 0}, 0.5f)
        .SetEase(eng::Ease::OutBack)
        .SetDelay(deal);
  }

  auto* verdict = hud.correct;
  verdict->correctImage->sprite = verdict->correct;
  script.ansChecker = &verdict->correctImage->object();

  script.timeBeep = hud.Clip("beep");
  script.heartbeat = hud.Clip("heartbeat");
  script.seasorSnap = hud.Clip("scissors_snip");
  script.bombBlast = hud.Clip("explosion");
}

}  // namespace

// The steps refer to objects by the names Build gives them. Red is cut first and at once, as the
// clues demand, then blue after a second's wait.
SceneEntry level55Entry() {
  SolveScript solve = {SolveStep::DragTo("Scissors", "RedWire"), SolveStep::WaitSeconds(1.0f),
                       SolveStep::DragTo("Scissors", "BlueWire")};
  eng::SoundRecipeTable sounds = {{"heartbeat", [] {
                                     auto beat = [](float f) {
                                       return eng::Synth::Tone({.freqStart = f, .freqEnd = f * 0.6f, .seconds = 0.14f,
                                                           .gain = 0.6f,
                                                           .envelope = {.attack = 0.004f, .release = 0.05f}});
                                     };
                                     // Two falling tones, 70 to 42 and 60 to 36, form the double
                                     // beat, the second starting 0.22 seconds in. The 0.8 seconds
                                     // of silence mixed under them leave a pause after it.
                                     return eng::Synth::Mix({{eng::Synth::Silence(0.8f)}, {beat(70), 0}, {beat(60), 0.22f}},
                                                       "heartbeat");
                                   }}};
  return {.build = Build, .solve = solve, .sounds = sounds};
}

}  // namespace scenes
