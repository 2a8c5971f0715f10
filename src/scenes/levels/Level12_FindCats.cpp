#include "game/levels/Level12_FindCats.h"

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/PlayArea.h"

namespace scenes {

namespace {

constexpr eng::Vec3 kShelfCat{1.45f, 2.35f, 0};
constexpr eng::Vec3 kUnderShelf{1.45f, 0.35f, 0};
constexpr int kInFront = 11;  // above the plant and the basket (10)
// Where the centre of what is put aside may go: on the wall's picture.
constexpr eng::Vec2 kPlayAreaMin{-2.25f, -2.7f};
constexpr eng::Vec2 kPlayAreaMax{2.25f, 2.0f};

// A cat the player taps to report it found; its tick rides along as its first child.
BasicDrag& Cat(eng::Engine& engine, const std::string& name, const char* glyph, eng::Vec3 pos, int order) {
  auto& cat = art::DraggableEmoji(engine, name, {.glyph = glyph, .pos = pos, .size = 0.95f, .order = order, .pickSound = {}});
  // A tap, not a drag: the release is the report.
  cat.is_dragable = false;
  cat.is_allowed_to_return = false;
  auto& tick = art::EmojiSprite(engine, "Tick", "✅", {0.4f, 0.4f, 0}, 0.4f, order + 1, &cat.object());
  // Set in the cat's own space, so the tick stays up and to the right of the cat wherever the cat
  // is moved.
  tick.transform().SetLocalPosition({0.4f, 0.4f, 0});
  tick.object().SetActive(false);
  return cat;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level12_FindCatsSounds>(engine);
  auto& sounds = hud.Sounds();
  sounds.meow = hud.Once("meow");

  art::ShapeSprite(engine, "Wall",
                   eng::Sprite::MakeRoundedRect({art::Pixels(5.3f), art::Pixels(5.9f)}, 80, {0.96f, 0.9f, 0.8f, 1}),
                   {0, -0.35f, 0}, 0);
  art::ShapeSprite(engine, "Shelf", eng::Sprite::MakeRoundedRect({art::Pixels(1.6f), art::Pixels(0.16f)}, 8,
                                                                 {0.55f, 0.36f, 0.2f, 1}),
                   {kShelfCat.x, kShelfCat.y - 0.5f, 0}, 1);
  art::EmojiSprite(engine, "Sofa", "🛋️", {-0.3f, -1.5f, 0}, 1.8f, 2);
  // She stands in front of whatever is put down near her, and the box in front of the plant
  // and the basket, so that neither is ever hidden under them.
  auto& girl = art::EmojiSprite(engine, "Girl", "🙍‍♀️", {-1.75f, 2.3f, 0}, 1.3f, kInFront + 1);
  auto& girlHappy = art::EmojiSprite(engine, "GirlHappy", "💁‍♀️", {-1.75f, 2.3f, 0}, 1.3f, kInFront + 1);
  girlHappy.object().SetActive(false);
  // Where the box must go: a mat on the floor under the shelf.
  art::ShapeSprite(engine, "Mat", eng::Sprite::MakeEllipse({art::Pixels(1.3f), art::Pixels(0.4f)}, {0.8f, 0.5f, 0.45f, 0.6f}),
                   {kUnderShelf.x, kUnderShelf.y - 0.35f, 0}, 1);

  auto& plantCat = Cat(engine, "PlantCat", "🐈‍⬛", {-1.2f, 0.15f, 0}, 4);
  auto& basketCat = Cat(engine, "BasketCat", "🐈", {1.35f, -1.75f, 0}, 4);
  auto& shelfCat = Cat(engine, "ShelfCat", "🐈", kShelfCat, 4);
  auto* shelfTouch = shelfCat.object().GetComponent<eng::Collider2D>();
  shelfTouch->SetEnabled(false);  // out of reach up there

  auto& plant = art::DraggableEmoji(engine, "Plant", {.glyph = "🪴", .pos = {-1.55f, 0.3f, 0}, .size = 1.7f,
                                                       .radius = 0.7f, .order = 10, .returns = false});
  auto& basket = art::DraggableEmoji(engine, "Basket", {.glyph = "🧺", .pos = {1.35f, -1.95f, 0}, .size = 1.4f,
                                                         .radius = 0.62f, .order = 10, .returns = false});
  // The basket's body is the lower part of its picture: that is where a finger takes it.
  basket.object().GetComponent<eng::CircleCollider2D>()->offset = {0, -0.12f};
  // A tap on the plant or the basket, or on the tail or ears peeking out from them, is
  // answered: the cover wiggles and the cat behind it meows.
  ShrugOnTap(plant, sounds.meow.clip);
  ShrugOnTap(basket, sounds.meow.clip);
  // Put aside, the plant and the basket stay on the wall's picture, clear of the Hint bar.
  for (auto* moved : {&plant, &basket}) KeepInPlayArea(moved->object(), kPlayAreaMin, kPlayAreaMax);
  auto& box = art::DraggableEmoji(engine, "Box", {.glyph = "📦", .pos = {-1.2f, -2.35f, 0}, .size = 1.1f, .order = kInFront});
  auto& underShelf = engine.CreateObject("UnderShelf");
  underShelf.transform().SetPosition(kUnderShelf);
  auto& zone = underShelf.AddComponent<eng::BoxCollider2D>(eng::Vec2{1.6f, 1.4f});
  zone.isTrigger = true;

  auto& board = art::Panel(*hud.levelUi, "FoundBoard",
                           {.size = {420, 110}, .pos = {0, -600}, .fill = art::kCard, .radius = 30, .takesTouches = false});
  art::EmojiImage(board, "Icon", "🐈", 80, {-140, 0});
  auto& count = art::Label(board, "FoundCount",
                           {.text = "0 / 3", .fontSize = 64, .size = {240, 90}, .pos = {50, 0}, .bold = true});

  auto& script = hud.Script<Level12_FindCats>();
  script.girl = &girl.object();
  script.girlHappy = &girlHappy.object();
  script.catInBox = &shelfCat.object();
  script.catBoxPosition = {kUnderShelf.x, kUnderShelf.y + 0.2f, 0};
  script.catInBoxTouch = shelfTouch;
  script.counterText = &count;
  script.drags = {&plant, &basket, &box};
  eng::Handle<Level12_FindCats> level = &script;
  for (auto* cat : {&plantCat, &basketCat, &shelfCat}) {
    script.itemTicks.push_back({&cat->object(), &cat->object().transform().GetChild(0).object()});
    eng::Handle<eng::Object> self = &cat->object();
    cat->mouseUpEvent.AddListener([level, self] {
      if (level && self) level->CheckTick(*self);
    });
  }
  // Out of reach up there, the shelf cat only looks down at a tap (and meows).
  auto& reach = engine.CreateObject("ShelfReach");
  reach.transform().SetPosition(kShelfCat);
  reach.AddComponent<eng::CircleCollider2D>(0.5f);
  auto& reachTap = reach.AddComponent<BasicDrag>();
  reachTap.is_dragable = false;
  reachTap.is_allowed_to_return = false;
  eng::Handle<eng::Object> shelfCatObject = &shelfCat.object();
  reachTap.mouseUpEvent.AddListener([shelfCatObject, meow = sounds.meow.clip] {
    if (shelfCatObject) Shrug(*shelfCatObject, meow);
  });
  // The box stays where it is dropped under the shelf, and the cat jumps into it.
  eng::Handle<BasicDrag> boxDrag = &box;
  eng::Handle<eng::Object> reachObject = &reach;
  OnDropOnto(box, zone, [boxDrag, reachObject](eng::Object& spot) {
    if (!boxDrag) return;
    StayWhereDropped(*boxDrag);
    boxDrag->is_dragable = false;
    boxDrag->is_allowed_to_return = false;
    boxDrag->transform().SetPosition(spot.transform().position());
    // Placed for good: taps go through it to the cat that jumps in.
    if (auto* c = boxDrag->object().GetComponent<eng::Collider2D>()) c->SetEnabled(false);
    if (reachObject) reachObject->SetActive(false);
  });
  OnDropOnto(box, zone, script, &Level12_FindCats::MoveCatInBox);
}

}  // namespace

SceneEntry Level12_FindCatsEntry() {
  // The plant and the basket are dragged clear before their cats are tapped. The 0.8 s after the
  // box drop gives the shelf cat time to get into the box before its own tap.
  return {.build = Build,
          .solve = {SolveStep::DragToPoint("Plant", {-2.1f, -0.9f, 0}), SolveStep::TapOn("PlantCat"),
                    SolveStep::DragToPoint("Basket", {0.2f, -2.5f, 0}), SolveStep::TapOn("BasketCat"),
                    SolveStep::DragTo("Box", "UnderShelf"), SolveStep::WaitSeconds(0.8f), SolveStep::TapOn("ShelfCat"),
                    SolveStep::WaitSeconds(0.5f)}};
}

}  // namespace scenes
