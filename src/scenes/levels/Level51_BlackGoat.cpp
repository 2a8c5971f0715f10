#include "game/levels/Level51_BlackGoat.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

constexpr eng::Color kBlackGoat{0.2f, 0.2f, 0.22f, 1};
// The question reads "Find the [black] goat": the word sits between the two halves.
constexpr float kWordX = 40;
constexpr eng::Vec2 kWordSize{230, 110};
constexpr eng::Vec2 kWordPressSize{280, 190};

// "Find the" ... "goat" around the word's place; `blank` draws the line it leaves behind.
eng::Object& Prompt(eng::Object& card, const char* name, bool blank) {
  auto& node = art::FullNode(card, name);
  art::Label(node, "Before",
             {.text = "Find the",
              .fontSize = 62,
              .size = {420, 160},
              .pos = {kWordX - kWordSize.x * 0.5f - 225, 0},
              .align = eng::TextAlign::MiddleRight,
              .bold = true});
  art::Label(node, "After",
             {.text = "goat",
              .fontSize = 62,
              .size = {300, 160},
              .pos = {kWordX + kWordSize.x * 0.5f + 165, 0},
              .align = eng::TextAlign::MiddleLeft,
              .bold = true});
  if (blank)
    art::Panel(node, "Blank",
               {.size = {kWordSize.x - 20, 8},
                .pos = {kWordX, -40},
                .fill = art::kInkSoft,
                .radius = 4,
                .takesTouches = false});
  return node;
}

eng::BoxCollider2D& Goat(eng::Engine& engine, int n, eng::Vec3 pos) {
  auto& goat = engine.CreateObject("Goat" + std::to_string(n));
  goat.transform().SetPosition(pos);
  // First child: the picture after the conversion; second: the one it hides.
  auto& black = art::EmojiSprite(engine, "BlackGoat", "🐐", {}, 1.8f, 6, &goat);
  black.color = kBlackGoat;
  black.object().SetActive(false);
  art::EmojiSprite(engine, "WhiteGoat", "🐐", {}, 1.8f, 5, &goat);
  auto& zone = goat.AddComponent<eng::BoxCollider2D>(eng::Vec2{1.5f, 1.3f});
  zone.isTrigger = true;
  return zone;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine, {.verdictSize = 190, .verdictOffset = {190, 140}});

  art::ShapeSprite(engine, "Meadow",
                   eng::Sprite::MakeRoundedRect({art::Pixels(5.3f), art::Pixels(5.9f)}, 80, {0.78f, 0.9f, 0.62f, 1}),
                   {0, -0.35f, 0}, 0);
  art::EmojiSprite(engine, "Tree", "🌳", {2.0f, 2.1f, 0}, 0.9f, 1);
  art::EmojiSprite(engine, "Flowers", "🌼", {-2.0f, -2.9f, 0}, 0.6f, 1);
  std::vector<eng::BoxCollider2D*> goats = {&Goat(engine, 1, {-1.3f, 1.15f, 0}), &Goat(engine, 2, {1.3f, 0.8f, 0}),
                                            &Goat(engine, 3, {-1.2f, -1.6f, 0}), &Goat(engine, 4, {1.35f, -1.95f, 0})};

  // The question line is ours: its middle word is a card that the player can pick up.
  auto& card = *hud.question->object().parent();
  hud.question->object().SetActive(false);
  auto& prompt = Prompt(card, "Prompt", false);
  auto& prompt2 = Prompt(card, "PromptBlank", true);
  prompt2.SetActive(false);
  auto& word = art::Panel(card, "BlackWord", {.size = kWordSize, .pos = {kWordX, 0}, .fill = art::kInk, .radius = 24});
  word.GetComponent<eng::Image>()->raycastTarget = false;  // the press goes to its collider
  art::Label(word, "Text",
             {.text = "black", .fontSize = 62, .size = kWordSize, .color = eng::Color::White(), .bold = true});
  // A finger-sized press area around the word, about a world unit tall.
  word.AddComponent<eng::BoxCollider2D>(kWordPressSize);
  auto& drag = word.AddComponent<BasicDrag>();
  drag.SetItemPickSound(hud.Clip("pickup"));

  auto& script = hud.Script<Level51_BlackGoat>();
  script.promptTxt = &prompt;
  script.promptTxt2 = &prompt2;
  script.correctImage = hud.correct;
  script.blackTxt = &drag;
  script.goatClip = hud.Clip("goatBleat");

  drag.mouseDownEvent.AddListener(script, &Level51_BlackGoat::ChangePromptText);
  // The goat the word is dropped on turns black; goats it passes over on the way do not.
  for (auto* goat : goats) OnDropOnto(drag, *goat, script, &Level51_BlackGoat::ConvertToBlackGoat);
}

}  // namespace

SceneEntry Level51_BlackGoatEntry() {
  return {.build = Build, .solve = {SolveStep::DragTo("BlackWord", "Goat1"), SolveStep::WaitSeconds(0.5f)}};
}

}  // namespace scenes
