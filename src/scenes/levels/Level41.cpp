#include "game/levels/Level41.h"

#include "engine/physics/BoxCollider2D.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/StagedScene.h"
#include "scenes/levels/ClipController.h"

namespace scenes {

namespace {

constexpr eng::Vec3 kBox{-1.35f, 0.75f, 0};
constexpr eng::Vec2 kBoxSize{1.7f, 1.1f};
// The chocolate and its landing place hang under a room scaled down, so that the hop's
// height of 3 local units is a toss of a little over one world unit into the box.
constexpr float kRoomScale = 0.4f;
constexpr eng::Color kCardboard{0.8f, 0.6f, 0.38f, 1};
constexpr eng::Color kCardboardEdge{0.55f, 0.38f, 0.22f, 1};

eng::SpriteRenderer& Board(eng::Engine& engine, const char* name, eng::Vec2 size, eng::Vec3 pos, eng::Color fill,
                           int order, eng::Color edge = eng::Color::Clear(), float edgeWidth = 0) {
  return art::ShapeSprite(engine, name,
                          eng::Sprite::MakeRoundedRect({art::Pixels(size.x), art::Pixels(size.y)}, 14, fill, edge,
                                                       edgeWidth),
                          pos, order);
}

// The dog sniffs his way towards the chocolate and back, over and over.
eng::Animator& Dog(eng::Engine& engine) {
  auto& dog = engine.CreateObject("Dog");
  dog.transform().SetPosition({1.55f, -1.35f, 0});
  art::EmojiSprite(engine, "Body", "🐕", {}, 1.9f, 10, &dog);
  art::EmojiSprite(engine, "Drool", "💧", {-0.85f, -0.15f, 0}, 0.35f, 11, &dog);
  eng::AnimationClip sniff("DogSniff", 1.4f, true);
  sniff.PositionKeys("Body", {{0, {0, 0, 0}}, {0.5f, {-0.3f, -0.05f, 0}}, {0.9f, {-0.3f, -0.05f, 0}}, {1.4f, {0, 0, 0}}});
  sniff.RotationZKeys("Body", {{0, 0}, {0.6f, 7}, {0.75f, 3}, {0.9f, 7}, {1.4f, 0}});
  sniff.PositionKeys("Drool", {{0, {-0.85f, -0.15f, 0}}, {0.5f, {-1.15f, -0.35f, 0}}, {1.4f, {-0.85f, -0.15f, 0}}});
  return dog.AddComponent<eng::Animator>(ClipController({std::move(sniff)}));
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine, {.verdictSize = 240, .verdictOffset = {250, 280}});

  Board(engine, "Wall", {5.6f, 4.6f}, {0, 0.6f, 0}, {0.86f, 0.9f, 0.95f, 1}, 0);
  Board(engine, "Floor", {5.6f, 1.5f}, {0, -2.3f, 0}, {0.72f, 0.55f, 0.4f, 1}, 0);
  Board(engine, "Shelf", {2.3f, 0.18f}, {kBox.x, kBox.y - kBoxSize.y * 0.5f - 0.09f, 0}, {0.5f, 0.34f, 0.2f, 1}, 2);
  // The open box: its dark inside, then the front drawn over what lies in it.
  auto& box = Board(engine, "Box", kBoxSize, kBox, {0.42f, 0.28f, 0.16f, 1}, 3, kCardboardEdge, 5);
  Board(engine, "BoxFront", {kBoxSize.x, kBoxSize.y * 0.6f}, {kBox.x, kBox.y - kBoxSize.y * 0.2f, 0}, kCardboard, 25,
        kCardboardEdge, 5);
  auto& zone = box.object().AddComponent<eng::BoxCollider2D>(eng::Vec2{kBoxSize.x + 0.2f, kBoxSize.y + 0.4f});
  zone.isTrigger = true;

  auto& dog = Dog(engine);
  auto& dogZone = dog.object().AddComponent<eng::BoxCollider2D>(eng::Vec2{1.8f, 1.6f});
  dogZone.isTrigger = true;

  auto& room = engine.CreateObject("Room");
  room.transform().SetLocalScale({kRoomScale, kRoomScale, 1});
  auto& chocolate = art::DraggableEmoji(engine, "Chocolate", {.glyph = "🍫", .pos = {0.0f, -2.1f, 0}, .size = 1.0f,
                                                              .radius = 0.6f});
  chocolate.transform().SetParent(&room.transform());
  auto& landing = engine.CreateObject("ChocolatePos", &room);
  landing.transform().SetPosition({kBox.x, kBox.y + 0.05f, 0});

  auto& script = hud.Script<Level41>();
  script.dog = &dog;
  script.chocolateObj = &chocolate;
  script.chocolateObj_Pos = &landing;
  script.ansChecker = &staged::TickObject(hud);

  OnDropOnto(chocolate, zone, script, &Level41::MoveinBox);
  // Not for him: held out to the dog, the chocolate comes straight back.
  ShrugOnDropOnto(chocolate, dogZone, hud.Clip("knock"));
}

}  // namespace

SceneEntry Level41Entry() {
  return {.build = Build, .solve = {SolveStep::DragTo("Chocolate", "Box"), SolveStep::WaitSeconds(0.8f)}};
}

}  // namespace scenes
