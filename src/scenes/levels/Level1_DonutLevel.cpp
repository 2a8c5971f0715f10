#include "game/levels/Level1_DonutLevel.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

constexpr float kRoadY = -1.9f;
constexpr eng::Vec3 kTruck{-0.2f, -1.35f, 0};
// The truck faces left and drives that way; its rear wheel is on the right.
constexpr eng::Vec3 kRearWheel{0.76f, -0.93f, 0};  // from the truck's centre
constexpr eng::Vec3 kFrontWheel{-0.51f, -0.93f, 0};
constexpr float kWheelSize = 0.5f;
constexpr float kHouseGap = 1.6f;  // the house row repeats every 4 houses
constexpr float kCloudGap = 2.2f;  // the cloud row repeats every 3 clouds

std::shared_ptr<eng::AnimatorController> ScrollController(const std::string& state, float distance, float seconds) {
  auto c = std::make_shared<eng::AnimatorController>();
  eng::AnimationClip clip(state, seconds, true);
  clip.PositionKeys("Row", {{0, {0, 0, 0}}, {seconds, {distance, 0, 0}}});
  c->AddState(state, std::move(clip));
  return c;
}

// A row of pictures that scrolls right forever, past the truck driving left: the pattern is
// laid out three times, starting one period off the left edge.
eng::Animator& ScrollingRow(eng::Engine& engine, const char* name, const std::vector<const char*>& glyphs, float gap,
                            float y, float size, float seconds, int order) {
  auto& root = engine.CreateObject(name);
  root.transform().SetPosition({0, y, 0});
  auto& row = engine.CreateObject("Row", &root);
  const float period = gap * static_cast<float>(glyphs.size());
  for (int copy = 0; copy < 3; ++copy)
    for (size_t i = 0; i < glyphs.size(); ++i) {
      float x = -2.8f + period * static_cast<float>(copy - 1) + gap * static_cast<float>(i);
      art::EmojiSprite(engine, std::string(name) + std::to_string(copy * 10 + static_cast<int>(i)), glyphs[i],
                       {x, 0, 0}, size, order, &row);
    }
  return root.AddComponent<eng::Animator>(ScrollController(std::string(name) + "Scroll", period, seconds));
}

// Lane dashes for the scrolling road: one polygon of separate dashes joined by zero-width seams.
eng::SpriteRef RoadDashes(eng::Vec2 size) {
  constexpr int kDashes = 4;
  constexpr float kLo = 0.42f, kMid = 0.5f, kHi = 0.58f;
  // Along the top edges left to right, then back along the bottom edges right to left.
  std::vector<eng::Vec2> points;
  auto from = [](int i) { return (static_cast<float>(i) + 0.2f) / kDashes; };
  auto to = [](int i) { return (static_cast<float>(i) + 0.75f) / kDashes; };
  for (int i = 0; i < kDashes; ++i)
    for (eng::Vec2 p : {eng::Vec2{from(i), kMid}, {from(i), kHi}, {to(i), kHi}, {to(i), kMid}}) points.push_back(p);
  for (int i = kDashes - 1; i >= 0; --i)
    for (eng::Vec2 p : {eng::Vec2{to(i), kMid}, {to(i), kLo}, {from(i), kLo}, {from(i), kMid}}) points.push_back(p);
  return eng::Sprite::MakePolygon(size, points, {1, 1, 1, 0.9f}, {}, 0, "road dashes");
}

std::shared_ptr<eng::AnimatorController> TruckController() {
  auto c = std::make_shared<eng::AnimatorController>();
  // Waiting: sagging over the flat rear tyre.
  eng::AnimationClip waiting("DonutTruckBefore", 1.0f, true);
  waiting.RotationZKeys("", {{0, -4}, {1.0f, -4}});
  waiting.ActiveKeys("FlatTyre", {{0, true}});
  waiting.ActiveKeys("Tyres/DonutWheel", {{0, false}});
  // Driving on the donut: level, bouncing lightly.
  eng::AnimationClip driving("DonutTruckAfter", 0.4f, true);
  driving.RotationZKeys("", {{0, 0}, {0.4f, 0}});
  driving.PositionKeys("Body", {{0, {0, 0, 0}}, {0.2f, {0, 0.06f, 0}}, {0.4f, {0, 0, 0}}});
  driving.ActiveKeys("FlatTyre", {{0, false}});
  driving.ActiveKeys("Tyres/DonutWheel", {{0, true}});
  c->AddState("DonutTruckBefore", std::move(waiting)).AddState("DonutTruckAfter", std::move(driving));
  return c;
}

std::shared_ptr<eng::AnimatorController> TyreController() {
  auto c = std::make_shared<eng::AnimatorController>();
  eng::AnimationClip spin("TyreSpin", 1.0f, true);
  spin.RotationZKeys("FrontHub", {{0, 0}, {1.0f, 360}});
  spin.RotationZKeys("DonutWheel", {{0, 0}, {1.0f, 360}});
  c->AddState("TyreSpin", std::move(spin));
  return c;
}

eng::SpriteRef Hubcap() {
  // A spoke across the hub, so that the wheel's turning shows.
  return eng::Sprite::MakeRoundedRect({art::Pixels(kWheelSize * 0.8f), art::Pixels(kWheelSize * 0.16f)}, 6,
                                      {0.62f, 0.63f, 0.66f, 1}, {}, 0, "hub spoke");
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level1_DonutSounds>(engine, {.background = eng::Color::Hex(0xcfeaf7)});
  auto& sounds = hud.Sounds();
  sounds.carMoving = hud.Loop("motor", 0.7f);
  sounds.carPuncture = hud.Loop("tyreHiss", 0.3f);
  sounds.attach = hud.Once("clunk");

  auto& cloud = ScrollingRow(engine, "Clouds", {"☁️", "☁️", "☁️"}, kCloudGap, 2.2f, 1.3f, 14.0f, 1);
  auto& house = ScrollingRow(engine, "Houses", {"🏠", "🌳", "🏡", "🏢"}, kHouseGap, 0.35f, 1.5f, 4.0f, 2);

  // The road: tarmac, and lane dashes that scroll along it.
  const eng::Vec2 roadSize{art::Pixels(6.0f), art::Pixels(1.7f)};
  art::ShapeSprite(engine, "Road", eng::Sprite::MakeRect(roadSize, {0.33f, 0.34f, 0.38f, 1}), {0, kRoadY, 0}, 3);
  auto& dashes = art::ShapeSprite(engine, "RoadDashes", RoadDashes(roadSize), {0, kRoadY - 0.35f, 0}, 4);
  auto& roadScroll = dashes.object().AddComponent<MaterialScrolling>();
  roadScroll.material = &dashes.material;
  roadScroll.scrollOffset = {-0.1f, 0};  // crawling on the flat tyre

  auto& truckObject = engine.CreateObject("Truck");
  truckObject.transform().SetPosition(kTruck);
  art::EmojiSprite(engine, "Body", "🚚", {0, 0, 0}, 2.6f, 10, &truckObject);
  // The drop zone: the whole truck down to the road, flat tyre included.
  auto& truckZone = truckObject.AddComponent<eng::BoxCollider2D>(eng::Vec2{2.8f, 2.3f});
  truckZone.offset = {0, -0.2f};
  auto& flat = engine.CreateObject("FlatTyre", &truckObject);
  flat.transform().SetLocalPosition(kRearWheel + eng::Vec3{0, -0.12f, 0});
  art::ShapeSprite(engine, "Squashed",
                   eng::Sprite::MakeEllipse({art::Pixels(kWheelSize * 1.3f), art::Pixels(kWheelSize * 0.55f)},
                                            {0.12f, 0.12f, 0.14f, 1}),
                   {0, 0, 0}, 12, &flat);
  art::EmojiSprite(engine, "Hiss", "💨", {0.5f, 0.1f, 0}, 0.55f, 12, &flat);
  auto& tyres = engine.CreateObject("Tyres", &truckObject);
  auto& donutWheel = art::EmojiSprite(engine, "DonutWheel", "🍩", kRearWheel, kWheelSize * 1.2f, 12, &tyres);
  donutWheel.object().SetActive(false);
  art::ShapeSprite(engine, "FrontHub", Hubcap(), kFrontWheel, 12, &tyres);
  auto& truck = truckObject.AddComponent<eng::Animator>(TruckController());
  auto& tyre = tyres.AddComponent<eng::Animator>(TyreController());

  auto& donut =
      art::DraggableEmoji(engine, "Donut", {.glyph = "🍩", .pos = {1.75f, -3.0f, 0}, .size = 1.1f, .radius = 0.6f});

  auto& script = hud.Script<Level1_DonutLevel>();
  script.donut = &donut.object();
  script.roadScroll = &roadScroll;
  script.truck = &truck;
  script.house = &house;
  script.tyre = &tyre;
  script.cloud = &cloud;

  OnDropOnto(donut, truckZone, sounds, &Level1_DonutSounds::PlayAttach);
  OnDropOnto(donut, truckZone, script, &Level1_DonutLevel::TruckDonutPlaced);
}

}  // namespace

SceneEntry Level1_DonutLevelEntry() {
  return {.build = Build, .solve = {SolveStep::DragTo("Donut", "Truck"), SolveStep::WaitSeconds(0.3f)}};
}

}  // namespace scenes
