#include "game/levels/Level42.h"

#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/StagedScene.h"

namespace scenes {

namespace {

// Reference pixels in the level's UI; the candy sits under the teddy with a corner showing.
constexpr eng::Vec2 kCandy{345, -330};
constexpr eng::Vec2 kTeddy{230, -190};

// A button that takes a press only while no cover lies over its middle: what lies on top
// of it is what the finger touches.
class PressableWhenUncovered : public eng::Component {
 public:
  eng::Handle<eng::Image> face;
  std::vector<eng::Handle<eng::Collider2D>> covers;

 protected:
  void OnUpdate() override {
    auto* image = face.get();
    if (!image) return;
    const eng::Vec3 middle = image->transform().position();
    bool covered = false;
    for (auto& c : covers)
      if (c && c->OverlapPoint({middle.x, middle.y})) covered = true;
    image->raycastTarget = !covered;
  }
};

// A toy on the table, drawn in the level's UI and moved with a drag; it stays where it is put.
BasicDrag& Toy(eng::Engine& engine, eng::Object& levelUi, const char* name, const char* glyph, float size,
               eng::Vec2 pos, eng::Vec2 pressSize) {
  auto& node = art::UiNode(levelUi, name, {size, size}, pos);
  art::EmojiImage(node, "Picture", glyph, size, {0, 0});
  node.AddComponent<eng::BoxCollider2D>(pressSize);
  auto& drag = node.AddComponent<BasicDrag>();
  drag.is_allowed_to_return = false;
  drag.SetItemPickSound(sounds::Clip(engine, "pickup"));
  return drag;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine, {.verdictSize = 240, .verdictOffset = {0, 140}});
  auto& ui = *hud.levelUi;

  // A child waiting for the candy, and the table with the toys.
  art::EmojiImage(ui, "Kid", "🥺", 260, {-250, 430});
  auto& bubble = art::Panel(ui, "Bubble",
                            {.size = {300, 170}, .pos = {150, 470}, .fill = art::kCard, .radius = 60,
                             .outline = art::kCardEdge, .outlineWidth = 5, .takesTouches = false});
  art::Label(bubble, "Text", {.text = "My candy?", .fontSize = 50, .size = {270, 140}, .bold = true});
  art::Panel(ui, "Table",
             {.size = {980, 640}, .pos = {0, -180}, .fill = {0.78f, 0.58f, 0.4f, 1}, .radius = 50,
              .outline = {0.55f, 0.38f, 0.25f, 1}, .outlineWidth = 8, .takesTouches = false});

  auto& candyImage = art::EmojiImage(ui, "Candy", "🍬", 150, kCandy);
  candyImage.raycastTarget = true;
  auto& candy = candyImage.object().AddComponent<eng::Button>();
  candy.targetGraphic = &candyImage;

  auto& cake = Toy(engine, ui, "Cake", "🎂", 280, {-270, -110}, {260, 240});
  auto& gift = Toy(engine, ui, "Gift", "🎁", 240, {-40, -360}, {220, 220});
  auto& teddy = Toy(engine, ui, "Teddy", "🧸", 330, kTeddy, {290, 310});

  // While covered, a tap on the corner that peeks out wiggles the candy: something is there.
  candyImage.object().AddComponent<eng::BoxCollider2D>(eng::Vec2{130, 130});
  ShrugOnPress(candyImage.object(), hud.Clip("pop"));
  auto& guard = candyImage.object().AddComponent<PressableWhenUncovered>();
  guard.face = &candyImage;
  for (auto* toy : {&cake, &gift, &teddy}) guard.covers.push_back(toy->object().GetComponent<eng::Collider2D>());

  auto& script = hud.Script<Level42>();
  script.drags = {&cake, &gift, &teddy};
  script.ansChecker = &staged::TickObject(hud);
  candy.onClick.AddListener(script, &Level42::TapCandy);
}

}  // namespace

SceneEntry Level42Entry() {
  return {.build = Build,
          .solve = {SolveStep::DragToPoint("Teddy", {1.6f, 0.2f, 0}), SolveStep::WaitSeconds(0.2f),
                    SolveStep::TapOn("Candy")}};
}

}  // namespace scenes
