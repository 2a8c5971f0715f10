/*
 * Builds a question line with one word that can be dragged, and a park of five dogs to drop it on.
 * Each dog node carries its plain image, hidden crazy and cue children, a button that starts out
 * not interactable, and a Collision47 contact that is given the word. When a contact completes,
 * the cue appears; a click on the button then hides the cue and passes the dog's index to
 * ChangeSprite. The script gets the dogs as two parallel lists in kDogs order.
 */
#include "game/levels/Level47.h"

#include <string>

#include "engine/audio/Synth.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tween.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/StagedScene.h"

namespace scenes {

namespace {

constexpr float kDogSize = 250;
constexpr eng::Vec2 kWordSize{250, 110};
constexpr eng::Vec2 kWordPressSize{270, 160};

struct DogSpot {
  const char* glyph;
  eng::Vec2 pos;
};
constexpr DogSpot kDogs[] = {{"🐕", {-290, 300}}, {"🐩", {290, 330}}, {"🐶", {0, 40}},
                             {"🦮", {-290, -260}}, {"🐕", {290, -250}}};

// The question line, with the word "crazy" as a card that can be picked up out of it.
BasicDrag& Prompt(const HudRefs& hud) {
  // The original question text is hidden and rebuilt as three pieces on the same card, so the
  // label must have a parent to hold them.
  auto& card = *hud.question->object().parent();
  hud.question->object().SetActive(false);
  struct Part {
    const char* text;
    float x;
    eng::TextAlign align;
  };
  // Here x is the edge that faces the word, not the centre. For -145 the 330 wide label is centred
  // at -310, so its right-aligned text ends at -145, 20 short of the word card's edge at -125.
  for (const Part& part : {Part{"Tap the 3", -145, eng::TextAlign::MiddleRight}, Part{"dogs", 145, eng::TextAlign::MiddleLeft}})
    art::Label(card, part.text, {.text = part.text, .fontSize = 62, .size = {330, 160},
                                 .pos = {part.x + (part.x < 0 ? -165.0f : 165.0f), 0}, .align = part.align, .bold = true});
  auto& word = art::Panel(card, "CrazyWord", {.size = kWordSize, .fill = art::kPurple, .radius = 24});
  word.GetComponent<eng::Image>()->raycastTarget = false;  // the press goes to its collider
  art::Label(word, "Text", {.text = "crazy", .fontSize = 62, .size = kWordSize, .color = eng::Color::White(), .bold = true});
  // The press area reaches 10 pixels past the card at each side and 25 above and below.
  word.AddComponent<eng::BoxCollider2D>(kWordPressSize);
  auto& drag = word.AddComponent<BasicDrag>();
  drag.SetItemPickSound(hud.Clip("pickup"));
  return drag;
}

// A dog the word has not touched yet is plain: a tap on it gets a calm shrug and a woof,
// so the player knows the tap arrived and that this dog is not crazy (yet).
class PlainDogShrugs : public eng::Component {
 public:
  eng::Handle<eng::Button> button;
  eng::AudioClipRef sound;
  void OnUiClick(const eng::PointerEventData&) override {
    // Does nothing once the button is interactable, when the click belongs to onClick, or once the
    // crazy picture is showing. Both Find calls depend on the child name used in MakeDog.
    if (button && !button->interactable && object().transform().Find("Crazy") &&
        !object().transform().Find("Crazy")->object().activeSelf())
      Shrug(object(), sound);
  }
};

struct Dog {
  eng::Image* image = nullptr;
  eng::Object* crazy = nullptr;
  eng::Object* cue = nullptr;
  eng::Button* button = nullptr;
  Collision47* contact = nullptr;
};

Dog MakeDog(eng::Object& park, int n, const DogSpot& spot) {
  Dog dog;
  auto& node = art::UiNode(park, "Dog" + std::to_string(n + 1), {kDogSize, kDogSize}, spot.pos);
  dog.image = &node.AddComponent<eng::Image>();
  dog.image->sprite = eng::Sprite::MakeEmoji(spot.glyph, kDogSize);
  dog.button = &node.AddComponent<eng::Button>();
  dog.button->interactable = false;  // a plain dog does nothing when tapped
  // A 200 pixel square, 25 pixels in from each edge of the picture, so that brushing a dog's
  // outline is not a touch.
  node.AddComponent<eng::BoxCollider2D>(eng::Vec2{kDogSize * 0.8f, kDogSize * 0.8f}).isTrigger = true;
  dog.contact = &node.AddComponent<Collision47>();
  // Crazy: tilted, tongue out, seeing stars.
  auto& crazy = art::UiNode(node, "Crazy", {kDogSize, kDogSize}, {0, 0});
  auto& tilted = art::EmojiImage(crazy, "Body", spot.glyph, kDogSize, {0, 0});
  tilted.object().transform().SetLocalEulerAngles({0, 0, 14});
  art::EmojiImage(crazy, "Face", "🤪", 110, {80, 70});
  art::EmojiImage(crazy, "Stars", "💫", 100, {-60, 115});
  crazy.SetActive(false);
  dog.crazy = &crazy;
  // Touched by the word: it perks up and waits for a tap.
  auto& cue = art::EmojiImage(node, "Cue", "👆", 90, {95, -95});
  cue.object().SetActive(false);
  dog.cue = &cue.object();
  return dog;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine, {.verdictSize = 260, .verdictOffset = {0, 270}});
  auto& park = art::Panel(*hud.levelUi, "Park",
                          {.size = {1000, 1130}, .pos = {0, 10}, .fill = {0.74f, 0.9f, 0.62f, 1}, .radius = 40,
                           .takesTouches = false});
  art::EmojiImage(park, "Tree", "🌳", 190, {-10, -470});
  art::EmojiImage(park, "Bush", "🌷", 90, {-420, 480});
  art::EmojiImage(park, "Bone", "🦴", 90, {410, -470});
  art::EmojiImage(park, "Ball", "🎾", 70, {-40, -230});

  auto& script = hud.Script<Level47>();
  auto& word = Prompt(hud);
  script.crazyWord = &word;
  script.tapCrazy = hud.Clip("crazyBoing");
  script.ansChecker = &staged::TickObject(hud);
  eng::Handle<Level47> level = &script;
  eng::Handle<eng::Object> wordObject = &word.object();
  word.mouseDownEvent.AddListener([level, wordObject] {
    if (level && wordObject) level->SetSibling(*wordObject);
  });

  const eng::AudioClipRef perk = hud.Clip("pop");
  const eng::AudioClipRef woof = hud.Clip("bark");
  for (int i = 0; i < static_cast<int>(std::size(kDogs)); ++i) {
    Dog dog = MakeDog(park, i, kDogs[i]);
    auto& plain = dog.image->object().AddComponent<PlainDogShrugs>();
    plain.button = dog.button;
    plain.sound = woof;
    // One dog's image and crazy node must share a position in the two lists: index 2 means Dog3 in
    // both. That holds because both are pushed in the same pass.
    script.normalDog.push_back(dog.image);
    script.crazyDog.push_back(dog.crazy);
    dog.contact->colliderPos = &word.object();
    dog.contact->level47 = &script;
    eng::Handle<eng::Object> cue = dog.cue, body = &dog.image->object();
    // The listeners outlive this pass of the loop and its local dog, so they copy handles and test
    // them instead of referring to dog.
    dog.contact->onCompleteEvent.AddListener([cue, body, perk] {
      if (cue) cue->SetActive(true);
      if (body) Shrug(*body, perk);
    });
    dog.button->onClick.AddListener([level, cue, i] {
      if (cue) cue->SetActive(false);
      if (level) level->ChangeSprite(i);
    });
  }
}

// A cartoon spring: "boi-oi-oing".
eng::AudioClipRef CrazyBoing() {
  // Low and high pitches take turns, and each low one is higher than the last (180, 260, 300),
  // which gives three rising bounces.
  return eng::Synth::Tone({.wave = eng::Wave::Triangle, .seconds = 0.45f, .gain = 0.55f,
                           .envelope = {.attack = 0.005f, .decay = 0.4f, .sustain = 0.2f, .release = 0.05f},
                           .freqPath = {180, 520, 260, 640, 300, 700}, .vibrato = {.hz = 18, .depth = 1.2f}},
                          "crazyBoing");
}

}  // namespace

SceneEntry Level47Entry() {
  SolveScript solve;
  // The solution uses three of the five dogs. Each tap follows that dog's own drop, because its
  // button starts out not interactable.
  for (const char* dog : {"Dog1", "Dog2", "Dog3"}) {
    solve.push_back(SolveStep::DragTo("CrazyWord", dog));
    solve.push_back(SolveStep::WaitSeconds(0.7f));  // the word glides back into the question
    solve.push_back(SolveStep::TapOn(dog));
  }
  solve.push_back(SolveStep::WaitSeconds(0.5f));
  return {.build = Build, .solve = solve, .sounds = {{"crazyBoing", CrazyBoing}}};
}

}  // namespace scenes
