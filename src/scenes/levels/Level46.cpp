/*
 * Builds a road broken by a gap between two cliffs, a plank to slide into it and a car waiting on
 * the left. The plank moves on a horizontal rail, and dropping it on the trigger box in the gap
 * calls MoveinCar on the script. The script is given a tween for each wheel, one for the body, the
 * exhaust and two engine sounds. Those sounds are made by the synth functions near the end and
 * reach Build by name through the sound list in the scene entry.
 */
#include "game/levels/Level46.h"

#include <string>

#include "engine/audio/Synth.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/kit/drag/FixedDrag.h"
#include "game/kit/tween/SceneTween.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/StagedScene.h"

namespace scenes {

namespace {

constexpr float kRoadY = -0.58f;   // the road's middle line on both cliffs
constexpr float kGapHalf = 0.75f;  // the gap runs from -0.75 to 0.75 around x 0
constexpr float kCliffWidth = 2.1f;
// Half of kPieceWidth is 0.85, so the plank starts between 0.9 and 2.6, clear of the gap's edge at
// 0.75.
constexpr float kPieceStartX = 1.75f;  // pulled back onto the right-hand cliff
constexpr float kPieceWidth = 1.7f;    // a little longer than the gap, resting on both edges
// The piece's rail counts in pixels and puts the gap's middle at the script's locked x.
constexpr float kRailX = -art::WorldUnits(Level46::kPieceLockedX);
constexpr float kCarStartX = -1.9f;
constexpr float kCarEndX = 1.5f;
constexpr float kCarDriveSeconds = 2.4f;  // parked by the flag before the script's 2.7 s end
constexpr float kWheelSize = 0.36f;
constexpr eng::Color kRock{0.62f, 0.45f, 0.32f, 1};
constexpr eng::Color kGrass{0.45f, 0.72f, 0.35f, 1};
constexpr eng::Color kTarmac{0.33f, 0.34f, 0.38f, 1};
constexpr eng::Color kWood{0.80f, 0.58f, 0.33f, 1};
constexpr eng::Color kWoodDark{0.55f, 0.37f, 0.2f, 1};
constexpr eng::Color kStripe{0.98f, 0.8f, 0.18f, 1};

void Cliff(eng::Engine& engine, const std::string& name, float centreX) {
  // The rock's top is at -0.66, which is also the lower edge of the 0.16 high road centred on
  // kRoadY, so the road lies on the rock without a seam.
  const float top = kRoadY - 0.08f, bottom = -3.3f;
  art::ShapeSprite(engine, name, eng::Sprite::MakeRect({art::Pixels(kCliffWidth), art::Pixels(top - bottom)}, kRock),
                   {centreX, (top + bottom) * 0.5f, 0}, 2);
  art::ShapeSprite(engine, name + "Grass", eng::Sprite::MakeRect({art::Pixels(kCliffWidth), art::Pixels(0.14f)}, kGrass),
                   {centreX, top - 0.07f, 0}, 3);
  art::ShapeSprite(engine, name + "Road", eng::Sprite::MakeRect({art::Pixels(kCliffWidth), art::Pixels(0.16f)}, kTarmac),
                   {centreX, kRoadY, 0}, 4);
}

// The missing piece: a plank with striped ends, under a finger-sized press area. It slides
// along the road only, so that it can only end up in the gap or back where it lay.
FixedDrag& BridgePiece(eng::Engine& engine) {
  auto& rail = staged::PixelParent(engine, "BridgeRail", {kRailX, kRoadY, 0});
  // The child's x is in pixels from the rail's origin, so subtracting kRailX puts the piece at
  // world x 1.75. On the same scale the script's kPieceLockedX falls on world x 0.
  auto& piece = staged::PixelChild(engine, "BridgePiece", rail, {art::Pixels(kPieceStartX - kRailX), 0});
  art::ShapeSprite(engine, "Plank",
                   eng::Sprite::MakeRoundedRect({art::Pixels(kPieceWidth), art::Pixels(0.22f)}, 10, kWood, kWoodDark, 4),
                   {}, 6, &piece);
  for (float x : {-0.72f, 0.72f})
    art::ShapeSprite(engine, "Stripe", eng::Sprite::MakeRect({art::Pixels(0.16f), art::Pixels(0.22f)}, kStripe),
                     {x, 0, 0}, 7, &piece);
  for (float x : {-0.36f, 0.0f, 0.36f})
    art::ShapeSprite(engine, "Seam", eng::Sprite::MakeRect({art::Pixels(0.03f), art::Pixels(0.2f)}, kWoodDark),
                     {x, 0, 0}, 7, &piece);
  piece.AddComponent<eng::BoxCollider2D>(eng::Vec2{kPieceWidth, 0.9f});
  auto& drag = piece.AddComponent<FixedDrag>();
  drag.onlyX = true;
  // These limits are in world units, unlike the piece's own x. The left one lets the centre
  // overshoot the gap's middle by 0.4, and the right one is the starting point.
  drag.limits.minLimit = {-0.4f, kRoadY, 0};
  drag.limits.maxLimit = {kPieceStartX, kRoadY, 0};
  drag.SetItemPickSound(sounds::Clip(engine, "pickup"));
  return drag;
}

eng::SpriteRef Hub() {
  // A spoke across the hub, so that the wheel's turning shows.
  return eng::Sprite::MakeRoundedRect({art::Pixels(kWheelSize * 0.8f), art::Pixels(kWheelSize * 0.16f)}, 6,
                                      {0.7f, 0.71f, 0.74f, 1}, {}, 0, "hub spoke");
}

// Plain pointers to what MakeCar built, so that Build can attach tweens and wire the script; the
// struct owns none of the objects.
struct Car {
  eng::Object* body = nullptr;
  std::vector<eng::Object*> wheels;
  eng::ParticleSystem* smoke = nullptr;
};

// A small red car facing right, its wheels on the road.
Car MakeCar(eng::Engine& engine) {
  Car car;
  auto& root = engine.CreateObject("Car");
  // The 0.4 is the wheels' drop of 0.22 below the root plus their radius of 0.18, so the tyres
  // just touch kRoadY. A change to kWheelSize needs a change here too.
  root.transform().SetPosition({kCarStartX, kRoadY + 0.4f, 0});
  car.body = &root;
  art::ShapeSprite(engine, "Cabin",
                   eng::Sprite::MakeRoundedRect({art::Pixels(0.8f), art::Pixels(0.45f)}, 22, {0.86f, 0.2f, 0.22f, 1}),
                   {-0.05f, 0.25f, 0}, 10, &root);
  art::ShapeSprite(engine, "Window",
                   eng::Sprite::MakeRoundedRect({art::Pixels(0.6f), art::Pixels(0.27f)}, 14, {0.75f, 0.9f, 1, 1}),
                   {-0.05f, 0.27f, 0}, 11, &root);
  art::ShapeSprite(engine, "Body",
                   eng::Sprite::MakeRoundedRect({art::Pixels(1.35f), art::Pixels(0.38f)}, 18, {0.93f, 0.27f, 0.27f, 1}),
                   {0, 0, 0}, 12, &root);
  art::ShapeSprite(engine, "Lamp", eng::Sprite::MakeCircle(art::Pixels(0.12f), {1, 0.93f, 0.5f, 1}),
                   {0.6f, 0.04f, 0}, 13, &root);
  for (float x : {-0.42f, 0.42f}) {
    auto& wheel = engine.CreateObject("Wheel", &root);
    wheel.transform().SetLocalPosition({x, -0.22f, 0});
    art::ShapeSprite(engine, "Tyre", eng::Sprite::MakeCircle(art::Pixels(kWheelSize), {0.13f, 0.13f, 0.15f, 1}), {},
                     14, &wheel);
    art::ShapeSprite(engine, "Spoke", Hub(), {}, 15, &wheel);
    car.wheels.push_back(&wheel);
  }
  // A child of the car, so that the exhaust travels with it. With playOnAwake false it stays off
  // until something starts it.
  auto& smoke = art::Puffs(engine, "Exhaust",
                           {.pos = {-0.72f, -0.1f, 0}, .parent = &root, .spriteName = "exhaust", .playOnAwake = false,
                            .rate = 16, .lifetime = {0.6f, 0.9f}, .speed = {0.5f, 0.9f}, .size = {0.12f, 0.2f},
                            .endSizeScale = 2.5f, .direction = {-1, 0.35f}, .spread = 35,
                            .color = {0.55f, 0.56f, 0.6f, 0.8f}, .colorAlt = {0.75f, 0.76f, 0.8f, 0.8f}, .order = 9});
  car.smoke = &smoke;
  return car;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine, {.background = eng::Color::Hex(0xcfeaf7), .verdictOffset = {0, 300}});

  art::EmojiSprite(engine, "Sun", "☀️", {1.9f, 2.35f, 0}, 0.9f, 1);
  art::EmojiSprite(engine, "Cloud", "☁️", {-1.4f, 2.1f, 0}, 1.1f, 1);
  art::ShapeSprite(engine, "River", eng::Sprite::MakeRect({art::Pixels(5.8f), art::Pixels(1.7f)}, {0.3f, 0.6f, 0.9f, 1}),
                   {0, -2.45f, 0}, 1);
  art::EmojiSprite(engine, "Waves", "🌊", {0, -2.1f, 0}, 0.8f, 1);
  Cliff(engine, "LeftCliff", -kGapHalf - kCliffWidth * 0.5f);
  Cliff(engine, "RightCliff", kGapHalf + kCliffWidth * 0.5f);
  art::EmojiSprite(engine, "Flag", "🏁", {2.35f, kRoadY + 0.55f, 0}, 0.8f, 5);
  art::EmojiSprite(engine, "Tree", "🌲", {-2.45f, kRoadY + 0.6f, 0}, 0.9f, 5);

  auto& piece = BridgePiece(engine);
  auto& gap = engine.CreateObject("Gap");
  gap.transform().SetPosition({0, kRoadY, 0});
  // The trigger is 0.75 * 1.6 = 1.2 wide, so it ends at x 0.6. The plank's collider begins at 0.9
  // when at rest, so the two do not touch before the piece is moved.
  gap.AddComponent<eng::BoxCollider2D>(eng::Vec2{kGapHalf * 1.6f, 1.4f}).isTrigger = true;

  Car car = MakeCar(engine);
  auto& script = hud.Script<Level46>();
  script.rightObj = &piece;
  for (auto* wheel : car.wheels) {
    auto& spin = wheel->AddComponent<SceneTween>();
    // Each loop adds another full turn at constant speed, so the wheel rolls on without a jerk at
    // the joins. The minus sign turns it clockwise, as suits a car driving right.
    spin.recipe = [](eng::Transform& t) {
      return eng::Tweens::LocalRotate(t, {0, 0, -360}, 0.45f, eng::RotateMode::FastBeyond360)
          .SetEase(eng::Ease::Linear)
          .SetLoops(-1, eng::LoopType::Incremental);
    };
    script.carParts.push_back(&spin);
  }
  auto& drive = car.body->AddComponent<SceneTween>();
  // The recipe builds the tween when it is called; assigning it moves nothing. The drive covers
  // 3.4 units, from -1.9 to 1.5.
  drive.recipe = [](eng::Transform& t) {
    return eng::Tweens::MoveX(t, kCarEndX, kCarDriveSeconds).SetEase(eng::Ease::InOutSine);
  };
  script.car = &drive;
  script.carSmoke = car.smoke;
  script.carStart = hud.Clip("carIdle");
  script.carMove = hud.Clip("carDrive");
  script.ansChecker = &staged::TickObject(hud);

  OnDropOnto(piece, *gap.GetComponent<eng::BoxCollider2D>(), script, &Level46::MoveinCar);
}

// An engine idling: a low, soft throb that sits under the music while the player thinks.
eng::AudioClipRef CarIdle() {
  // The flat envelope keeps the loudness even for looping. The 48 Hz tone and the 8 Hz tremolo
  // both complete whole cycles in a second, so a cut of whole seconds joins up with itself.
  eng::ToneRecipe r{.wave = eng::Wave::Saw, .freqStart = 48, .seconds = 2.1f, .gain = 0.11f, .envelope = eng::kFlat,
                    .tremolo = {.hz = 8, .depth = 0.4f},
                    .filter = {.type = eng::FilterType::LowPass, .cutoffStart = 300, .q = 1.2f}};
  return eng::Synth::LoopFrom(eng::Synth::Tone(r), 1.0f, 1.0f, 0.05f, "carIdle");
}

// The same engine pulling away: higher and busier.
eng::AudioClipRef CarDrive() {
  eng::ToneRecipe r{.wave = eng::Wave::Saw, .freqStart = 82, .seconds = 2.1f, .gain = 0.28f, .envelope = eng::kFlat,
                    .tremolo = {.hz = 16, .depth = 0.3f},
                    .filter = {.type = eng::FilterType::LowPass, .cutoffStart = 650, .q = 1.4f}};
  return eng::Synth::LoopFrom(eng::Synth::Tone(r), 1.0f, 1.0f, 0.05f, "carDrive");
}

}  // namespace

SceneEntry Level46Entry() {
  // The sound keys must equal the names Build passes to hud.Clip, and the drag step relies on the
  // object names BridgePiece and Gap.
  return {.build = Build,
          .solve = {SolveStep::DragTo("BridgePiece", "Gap"), SolveStep::WaitSeconds(0.5f)},
          .sounds = {{"carIdle", CarIdle}, {"carDrive", CarDrive}}};
}

}  // namespace scenes
