#include "game/levels/Level37.h"

#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/StagedScene.h"

namespace scenes {

namespace {

// Reference pixels of the level's UI.
constexpr eng::Vec2 kBox{0, -300};
constexpr eng::Vec2 kBoxSize{520, 330};
constexpr eng::Color kCardboard{0.8f, 0.6f, 0.38f, 1};
constexpr eng::Color kCardboardEdge{0.55f, 0.38f, 0.22f, 1};
// The question reads "Put [everything] in the box"; the word is a card of its own.
constexpr float kWordX = -70;
constexpr eng::Vec2 kWordSize{350, 110};

struct Thing {
  const char* name;
  const char* glyph;
  eng::Vec2 pos;
};
constexpr Thing kThings[] = {{"House", "🏠", {-300, 330}}, {"Car", "🚗", {30, 390}},     {"Tree", "🌳", {320, 300}},
                             {"Elephant", "🐘", {-330, 40}}, {"Piano", "🎹", {10, 110}}, {"Bike", "🚲", {330, 40}}};

// The box: its inside and front (what the player sees), and the front again, drawn over
// whatever went in.
eng::Object& BoxFront(eng::Object& parent, const char* name) {
  auto& front = art::Panel(parent, name,
                           {.size = {kBoxSize.x, kBoxSize.y * 0.62f},
                            .pos = {kBox.x, kBox.y - kBoxSize.y * 0.19f},
                            .fill = kCardboard,
                            .radius = 14,
                            .outline = kCardboardEdge,
                            .outlineWidth = 6,
                            .takesTouches = false});
  art::Panel(front, "Tape", {.size = {80, kBoxSize.y * 0.62f - 12}, .fill = {0.9f, 0.78f, 0.55f, 1}, .radius = 0,
                             .takesTouches = false});
  return front;
}

eng::Object& Box(eng::Object& ui) {
  auto& box = art::Panel(ui, "Box",
                         {.size = kBoxSize, .pos = kBox, .fill = {0.42f, 0.28f, 0.16f, 1}, .radius = 14,
                          .outline = kCardboardEdge, .outlineWidth = 6, .takesTouches = false});
  for (float x : {-1.0f, 1.0f}) {
    auto& flap = art::Panel(ui, "Flap", {.size = {kBoxSize.x * 0.5f, 70}, .pos = {kBox.x + x * kBoxSize.x * 0.42f,
                                                                                 kBox.y + kBoxSize.y * 0.5f + 30},
                                         .fill = kCardboard, .radius = 10, .outline = kCardboardEdge,
                                         .outlineWidth = 5, .takesTouches = false});
    flap.transform().SetLocalEulerAngles({0, 0, x * -18});
  }
  BoxFront(ui, "BoxFace");
  box.AddComponent<eng::BoxCollider2D>(kBoxSize);
  return box;
}

// A thing that will not go into the box, in the level's UI; it glides back when dropped.
BasicDrag& Item(eng::Engine& engine, eng::Object& ui, const Thing& thing) {
  auto& node = art::UiNode(ui, thing.name, {210, 210}, thing.pos);
  art::EmojiImage(node, "Picture", thing.glyph, 210, {0, 0});
  node.AddComponent<eng::BoxCollider2D>(eng::Vec2{200, 200});
  auto& drag = node.AddComponent<BasicDrag>();
  drag.SetItemPickSound(sounds::Clip(engine, "pickup"));
  return drag;
}

// "Put" ... "in the box" around the word's place.
void Sentence(eng::Object& card) {
  art::Label(card, "Before",
             {.text = "Put", .fontSize = 62, .size = {200, 160}, .pos = {kWordX - kWordSize.x * 0.5f - 115, 0},
              .align = eng::TextAlign::MiddleRight, .bold = true});
  art::Label(card, "After",
             {.text = "in the box", .fontSize = 62, .size = {330, 160}, .pos = {kWordX + kWordSize.x * 0.5f + 180, 0},
              .align = eng::TextAlign::MiddleLeft, .bold = true});
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine);
  auto& ui = *hud.levelUi;

  auto& box = Box(ui);
  std::vector<eng::Handle<DragComponent>> things;
  for (const auto& t : kThings) {
    auto& item = Item(engine, ui, t);
    ShrugOnDropOnto(item, *box.GetComponent<eng::Collider2D>(), hud.Clip("knock"));
    things.emplace_back(&item);
  }

  // The question card joins the level's UI, above the things and below the box's front,
  // so that the word can be carried over everything and still drop into the box.
  auto& card = *hud.question->object().parent();
  card.transform().SetParent(&ui.transform());
  hud.question->object().SetActive(false);
  Sentence(card);
  auto& word = art::Panel(card, "Everything", {.size = kWordSize, .pos = {kWordX, 0}, .fill = art::kInk, .radius = 24});
  word.GetComponent<eng::Image>()->raycastTarget = false;  // the press goes to its collider
  art::Label(word, "Text",
             {.text = "everything", .fontSize = 62, .size = kWordSize, .color = eng::Color::White(), .bold = true});
  word.AddComponent<eng::BoxCollider2D>(eng::Vec2{kWordSize.x + 20, 190});
  auto& drag = word.AddComponent<BasicDrag>();
  drag.SetItemPickSound(hud.Clip("pickup"));

  auto& rest = art::UiNode(ui, "EverythingPos", {10, 10}, {kBox.x, kBox.y + 40});
  rest.transform().SetLocalEulerAngles({0, 0, -8});
  auto& front = BoxFront(ui, "BoxFront");
  front.SetActive(false);

  auto& script = hud.Script<Level37>();
  script.everythinObj = &drag;
  script.boxFront = &front;
  script.everythinObj_Pos = &rest;
  script.drags = things;
  script.ansChecker = &staged::TickObject(hud);
  OnDropOnto(drag, *box.GetComponent<eng::Collider2D>(), script, &Level37::MoveinBox);
}

}  // namespace

SceneEntry Level37Entry() {
  return {.build = Build, .solve = {SolveStep::DragTo("Everything", "Box"), SolveStep::WaitSeconds(0.5f)}};
}

}  // namespace scenes
