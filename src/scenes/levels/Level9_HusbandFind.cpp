#include "game/levels/Level9_HusbandFind.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "game/kit/tween/TweenScale.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

// The three heights stack the scene: the woman on top, the men in the middle, and the envelope,
// photo and verdict below. UI nodes and world objects share them, so a changed value moves both
// together.
constexpr float kGirlY = 330;  // reference pixels
constexpr float kMenY = 10;
constexpr float kPhotoY = -390;
constexpr eng::Vec2 kManCard{300, 330};

// Used for the white cards and for the green one, so exchanging the sprite changes the colour and
// leaves size and corners alone.
eng::SpriteRef CardSprite(eng::Color fill, const std::string& name) {
  return eng::Sprite::MakeRoundedRect(kManCard, 40, fill, art::kCardEdge, 6, name);
}

// A man the player can choose: a card (the image that turns green) with his face and letter.
eng::Image& Man(eng::Object& ui, const std::string& name, float x, const std::string& face, const std::string& letter) {
  // Under the card, its greyed-out frame: what is left when a wrong choice disables the
  // card's image, so that the cards look out of play rather than gone.
  art::Panel(ui, name + "Frame", {.size = kManCard, .pos = {x, kMenY}, .fill = {0.86f, 0.86f, 0.86f, 1}, .radius = 40,
                                  .outline = {0.7f, 0.7f, 0.7f, 1}, .outlineWidth = 6, .takesTouches = false});
  auto& card = art::UiNode(ui, name, kManCard, {x, kMenY});
  auto& image = card.AddComponent<eng::Image>();
  image.sprite = CardSprite(eng::Color::White(), name);
  art::EmojiImage(card, "Face", face, 200, {0, 40});
  art::Label(card, "Letter", {.text = letter, .fontSize = 80, .size = {200, 90}, .pos = {0, -110}, .bold = true});
  return image;
}

// The wedding photo that was in the envelope.
eng::Object& Photo(eng::Object& ui) {
  auto& photo = art::Panel(ui, "WeddingPhoto",
                           {.size = {640, 360},
                            .pos = {0, kPhotoY},
                            .fill = {1.0f, 0.97f, 0.9f, 1},
                            .radius = 20,
                            .outline = {0.7f, 0.55f, 0.3f, 1},
                            .outlineWidth = 14,
                            .takesTouches = false});
  art::EmojiImage(photo, "Bride", "👰‍♀️", 170, {-100, 40});
  // The same face as on card B; this match is what gives the answer away, so the two must be
  // changed together.
  art::EmojiImage(photo, "Groom", "👨‍🦰", 170, {100, 40});
  art::EmojiImage(photo, "Heart", "❤️", 70, {0, 100});
  art::Label(photo, "PhotoLine",
             {.text = "Our wedding day", .fontSize = 48, .size = {600, 70}, .pos = {0, -120}, .bold = true});
  // Starts with no width or height, so the tween has the full range to grow through once the photo
  // is shown. The end scale must stay at 1 for the layout above to appear at its intended size.
  photo.transform().SetLocalScale({0, 0, 1});
  auto& pop = photo.AddComponent<TweenScale>();
  pop.scaleTo = {1, 1, 1};
  pop.scaleTime = 0.3f;
  pop.easeType = eng::Ease::OutBack;
  photo.SetActive(false);
  return photo;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level9_HusbandFindSounds>(engine);
  auto& sounds = hud.Sounds();
  sounds.boySmile = hud.Once("giggle_boy");
  sounds.girlSmile = hud.Once("giggle_girl");
  auto& ui = *hud.levelUi;

  auto& script = hud.Script<Level9_HusbandFind>();
  // The verdict comes up where the photo was, clear of the men.
  if (auto* rect = hud.correct->object().GetComponent<eng::RectTransform>()) rect->SetAnchoredPosition({0, kPhotoY});

  auto& before = art::UiNode(ui, "GirlWaiting", {400, 260}, {0, kGirlY});
  art::EmojiImage(before, "Girl", "🙋‍♀️", 230, {0, 0});
  art::EmojiImage(before, "Wonder", "❓", 90, {160, 80});
  auto& after = art::UiNode(ui, "Couple", {400, 260}, {0, kGirlY});
  art::EmojiImage(after, "Together", "👩‍❤️‍👨", 240, {0, 0});
  after.SetActive(false);
  script.before = &before;
  script.after = &after;

  // Far enough apart that the envelope goes up between them.
  auto& imgA = Man(ui, "ManA", -300, "👱‍♂️", "A");
  auto& imgB = Man(ui, "ManB", 300, "👨‍🦰", "B");
  script.imgA = &imgA;
  script.imgB = &imgB;
  script.greenB = CardSprite(art::kGreen, "ManB green");
  // Its greyed frame goes with the card the win takes away.
  script.offObjects = {&imgA.object(), &ui.transform().Find("ManAFrame")->object()};
  auto& pressA = imgA.object().AddComponent<eng::Button>();
  auto& pressB = imgB.object().AddComponent<eng::Button>();
  pressA.onClick.AddListener(script, &Level9_HusbandFind::PressA);
  pressB.onClick.AddListener(script, &Level9_HusbandFind::PressB);

  auto& photo = Photo(ui);
  script.card = &photo;

  // The envelope: dropped on her, it opens into the photo; dropped anywhere else it slides back.
  auto& envelope = art::DraggableEmoji(
      engine, "Envelope", {.glyph = "💌", .pos = {0, art::WorldUnits(kPhotoY), 0}, .size = 1.1f, .pickSound = {}});
  envelope.mouseDownEvent.AddListener(sounds, &Level9_HusbandFindSounds::PlayDrag);
  auto& reader = engine.CreateObject("GirlHands");
  reader.transform().SetPosition({0, art::WorldUnits(kGirlY), 0});
  auto& hands = reader.AddComponent<eng::BoxCollider2D>(eng::Vec2{2.2f, 1.6f});
  hands.isTrigger = true;
  eng::Handle<eng::Object> letter = &envelope.object();
  eng::Handle<eng::Object> shownPhoto = &photo;
  // Before the photo, a man tapped only shrugs, and the letter wiggles: read it first.
  for (auto* press : {&pressA, &pressB}) {
    eng::Handle<eng::Object> man = &press->object();
    press->onClick.AddListener([man, letter, shownPhoto, huh = hud.Clip("huh")] {
      if (!shownPhoto || shownPhoto->activeInHierarchy()) return;
      if (man) Shrug(*man, huh);
      if (letter && letter->activeInHierarchy()) Shrug(*letter);
    });
  }
  OnDropOnto(envelope, hands, [letter, shownPhoto](eng::Object&) {
    if (letter) letter->SetActive(false);
    if (shownPhoto) shownPhoto->SetActive(true);
  });
}

}  // namespace

SceneEntry Level9_HusbandFindEntry() {
  // The wait makes sure the drop has really opened the photo before card B is tapped.
  return {.build = Build,
          .solve = {SolveStep::DragTo("Envelope", "GirlHands"), SolveStep::WaitForObject("WeddingPhoto", 2),
                    SolveStep::TapOn("ManB")}};
}

}  // namespace scenes
