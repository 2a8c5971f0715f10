/*
 * Builds a board of loose shapes with a hexagon completely covered by a large square. The player
 * has to move the square away and then tap the hexagon, whose release event calls HexagonPress on
 * the script. The covering square and the five smaller shapes share one list, which feeds both the
 * script's drags and the wobble on a tap. The hexagon stays out of that list because it is the
 * answer and must not move.
 */
#include "game/levels/Level77_Hexagon.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

// A regular polygon of `sides` corners, one corner at the top, in 0..1 of its box.
eng::SpriteRef RegularPolygon(int sides, float pixels, eng::Color fill, const std::string& name) {
  std::vector<eng::Vec2> points;
  for (int i = 0; i < sides; ++i) {
    // Starting at a quarter turn puts the first corner at the top, and the rest follow
    // counter-clockwise. For six sides, i = 0 gives (0.5, 1) and i = 1, at 150 degrees, gives
    // about (0.07, 0.75).
    float a = std::numbers::pi_v<float> / 2 +
              2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
    points.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  return eng::Sprite::MakePolygon({pixels, pixels}, points, fill, art::kInk, 6, name);
}

// A shape the player can push around; it stays where it is dropped.
BasicDrag& MovableShape(eng::Engine& engine, const std::string& name, eng::SpriteRef sprite, eng::Vec3 pos, float size,
                        int order, const eng::AudioClipRef& pick) {
  auto& r = art::ShapeSprite(engine, name, std::move(sprite), pos, order);
  // `size` is in world units and must match the width the sprite was made with: 1.3 here gives a
  // radius of 0.65. The circle reaches a little beyond the straight edges of a polygon.
  r.object().AddComponent<eng::CircleCollider2D>(size * 0.5f);
  auto& drag = r.object().AddComponent<BasicDrag>();
  drag.is_allowed_to_return = false;
  drag.SetItemPickSound(pick);
  return drag;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level77_HexagonSounds>(engine, {.verdictSize = 190, .verdictOffset = {180, 150}});
  auto pick = hud.Clip("pickup");

  // The hexagon lies under the big square.
  const eng::Vec3 hidingPlace{0.9f, -1.1f, 0};
  // At 1.4 units wide and order 5, it fits wholly behind the 2.0 unit square at order 20, which
  // has the same centre.
  auto& hex =
      art::ShapeSprite(engine, "Hexagon", RegularPolygon(6, art::Pixels(1.4f), art::kGold, "hexagon"), hidingPlace, 5);
  hex.object().AddComponent<eng::CircleCollider2D>(0.7f);
  // Taps on the hexagon arrive as the release of a locked drag.
  auto& hexTap = hex.object().AddComponent<BasicDrag>();
  // Locked so the hexagon cannot be pulled out from under the square; the component is there for
  // its mouse events.
  hexTap.is_dragable = false;
  hexTap.is_allowed_to_return = false;

  const float s = art::Pixels(1.3f);
  std::vector<BasicDrag*> shapes = {
      &MovableShape(engine, "Triangle", RegularPolygon(3, s, art::kRed, "triangle"), {-1.5f, 1.6f, 0}, 1.3f, 10, pick),
      &MovableShape(engine, "Pentagon", RegularPolygon(5, s, art::kBlue, "pentagon"), {1.5f, 1.6f, 0}, 1.3f, 10, pick),
      &MovableShape(engine, "Heptagon", RegularPolygon(7, s, art::kGreen, "heptagon"), {-1.5f, -0.6f, 0}, 1.3f, 10,
                    pick),
      &MovableShape(engine, "Octagon", RegularPolygon(8, s, art::kPurple, "octagon"), {-1.2f, -2.6f, 0}, 1.3f, 10,
                    pick),
      &MovableShape(engine, "Circle", eng::Sprite::MakeCircle(s, art::kOrange, art::kInk, 6, "circle"), {0, 0.85f, 0},
                    1.3f, 10, pick),
  };
  auto& square = art::ShapeSprite(
      engine, "BigSquare",
      eng::Sprite::MakeRect({art::Pixels(2.0f), art::Pixels(2.0f)}, art::kBlue, art::kInk, 6, "big square"),
      hidingPlace, 20);
  // The square gets a box collider as large as its sprite, so its corners can be grabbed too; the
  // circle used by MovableShape would miss them.
  square.object().AddComponent<eng::BoxCollider2D>(eng::Vec2{2.0f, 2.0f});
  auto& squareDrag = square.object().AddComponent<BasicDrag>();
  squareDrag.is_allowed_to_return = false;
  squareDrag.isChangeSortingOrder = true;
  squareDrag.SetItemPickSound(pick);
  shapes.push_back(&squareDrag);

  auto& script = hud.Script<Level77_Hexagon>();
  // Runs after the square has been added, so the list holds all six movable shapes.
  for (auto* d : shapes) script.drags.emplace_back(d);
  script.hexagon = &hex.object();

  hexTap.mouseUpEvent.AddListener(script, &Level77_Hexagon::HexagonPress);
  // A tap on a shape that is not the answer: it wobbles (and can still be moved).
  for (auto* shape : shapes) ShrugOnTap(*shape, hud.Clip("knock"));
}

}  // namespace

SceneEntry Level77_HexagonEntry() {
  // Moved to y = 1.3, the square's lower edge is at 0.3, while the hexagon's top corner is at -1.1
  // + 0.7 = -0.4, so the tap reaches an uncovered hexagon.
  return {.build = Build,
          .solve = {SolveStep::DragToPoint("BigSquare", {0.2f, 1.3f, 0}), SolveStep::WaitSeconds(0.2f),
                    SolveStep::TapOn("Hexagon")}};
}

}  // namespace scenes
