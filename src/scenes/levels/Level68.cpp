#include "game/levels/Level68.h"

#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/kit/triggers/CollisionDetection.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/ClipController.h"
#include "scenes/levels/StagedScene.h"

namespace scenes {

namespace {

constexpr float kSeaTop = -0.55f;
constexpr eng::Vec3 kBoat{1.5f, -0.45f, 0};
constexpr eng::Vec3 kFishStart{-1.9f, -2.1f, 0};
constexpr float kFishSwim = 3.4f;  // how far it swims to the right and back

// Turns the fish's picture the way it swims (the glyph looks left), so it never swims
// backwards along its path.
class FaceTheWayItSwims : public eng::Component {
 public:
  eng::Handle<eng::Object> picture;

 protected:
  void OnLateUpdate() override {
    const float x = transform().position().x;
    const float dx = x - lastX_;
    lastX_ = x;
    auto* p = picture.get();
    if (!p || std::fabs(dx) < 1e-4f) return;
    eng::Vec3 s = p->transform().localScale();
    s.x = dx > 0 ? -std::fabs(s.x) : std::fabs(s.x);
    p->transform().SetLocalScale(s);
  }

 private:
  float lastX_ = kFishStart.x;
};

// The fish in the sea: its picture first, the point the bird takes it by second.
eng::Object& Fish(eng::Engine& engine, TweenPathMoveDefault*& swim) {
  auto& fish = engine.CreateObject("Fish");
  fish.transform().SetPosition(kFishStart);
  auto& picture = art::EmojiSprite(engine, "FishPicture", "🐟", {}, 0.95f, 6, &fish);
  auto& bite = engine.CreateObject("BitePoint", &fish);
  bite.transform().SetLocalPosition({0, 0.4f, 0});
  fish.AddComponent<eng::CircleCollider2D>(0.45f).isTrigger = true;
  swim = &fish.AddComponent<TweenPathMoveDefault>();
  swim->targetPos = {kFishSwim, 0, 0};
  swim->moveTime = 3.0f;
  swim->stayTime = 0.4f;
  swim->easeType = eng::Ease::InOutSine;
  fish.AddComponent<FaceTheWayItSwims>().picture = &picture.object();
  return fish;
}

// The bird with the fish it will carry hanging under its beak (hidden until the catch); the
// carried fish wriggles until it plays "Dead".
BasicDrag& Bird(eng::Engine& engine) {
  auto& bird = art::DraggableEmoji(engine, "Bird", {.glyph = "🐦", .pos = {-2.0f, 2.4f, 0}, .size = 1.0f,
                                                    .radius = 0.55f, .order = 20, .returns = false});
  auto& carried = engine.CreateObject("CaughtFish", &bird.object());
  carried.transform().SetLocalPosition({-0.15f, -0.45f, 0});
  auto& body = art::EmojiSprite(engine, "CarriedFish", "🐟", {}, 0.6f, 19, &carried);
  eng::AnimationClip alive("Alive", 0.5f, true);
  alive.RotationZKeys("", {{0, 0}, {0.12f, -18}, {0.37f, 18}, {0.5f, 0}});
  eng::AnimationClip dead("Dead", 0.35f, false);
  dead.RotationZKeys("", {{0, 0}, {0.35f, 90}});
  dead.ColorKeys("", {{0, eng::Color::White()}, {0.35f, {0.7f, 0.7f, 0.75f, 1}}});
  body.object().AddComponent<eng::Animator>(ClipController({std::move(alive), std::move(dead)}));
  carried.SetActive(false);
  return bird;
}

// The bird's circuit: across the sky, down over the boat, back over the sea. The glyph looks
// to the left; the first waypoint is mirrored: from there on it looks the way it flies, right.
std::vector<eng::Handle<eng::Object>> FlightPath(eng::Engine& engine) {
  const eng::Vec3 points[] = {{-2.0f, 2.4f, 0}, {2.0f, 2.4f, 0}, {1.6f, 0.35f, 0}, {-1.6f, 1.0f, 0}};
  std::vector<eng::Handle<eng::Object>> out;
  int i = 0;
  for (auto p : points) {
    auto& o = engine.CreateObject("BirdPoint" + std::to_string(i));
    o.transform().SetPosition(p);
    if (i == 0) o.transform().SetLocalScale({-1, 1, 1});
    out.emplace_back(o);
    ++i;
  }
  return out;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine, {.background = eng::Color::Hex(0xbfe3f7)});

  art::ShapeSprite(engine, "Sea",
                   eng::Sprite::MakeRect({art::Pixels(5.8f), art::Pixels(3.0f)}, {0.2f, 0.5f, 0.85f, 1}),
                   {0, kSeaTop - 1.5f, 0}, 1);
  art::ShapeSprite(engine, "Seabed",
                   eng::Sprite::MakeRect({art::Pixels(5.8f), art::Pixels(0.4f)}, {0.85f, 0.78f, 0.55f, 1}),
                   {0, kSeaTop - 2.7f, 0}, 2);
  art::EmojiSprite(engine, "Weed", "🌿", {-0.6f, kSeaTop - 2.3f, 0}, 0.6f, 3);
  art::EmojiSprite(engine, "Shell", "🐚", {0.9f, kSeaTop - 2.45f, 0}, 0.4f, 3);
  art::EmojiSprite(engine, "Sun", "☀️", {2.05f, 2.75f, 0}, 0.8f, 1);
  art::EmojiSprite(engine, "Boat", "🚣", kBoat, 1.5f, 8);
  auto& inBoat = art::EmojiSprite(engine, "FishInBoat", "🐟", {kBoat.x + 0.4f, kBoat.y + 0.15f, 0}, 0.5f, 9).object();
  inBoat.SetActive(false);

  TweenPathMoveDefault* swim = nullptr;
  auto& fish = Fish(engine, swim);
  auto& bird = Bird(engine);
  auto& path = engine.CreateObject("BirdPath").AddComponent<InfinitePathMover>();
  path.objectToMove = &bird.object();
  path.points = FlightPath(engine);
  path.speed = 1.6f;

  auto& boatZone = engine.CreateObject("BoatZone");
  boatZone.transform().SetPosition({kBoat.x, kBoat.y + 0.35f, 0});
  boatZone.AddComponent<eng::BoxCollider2D>(eng::Vec2{1.6f, 1.3f}).isTrigger = true;

  auto& script = hud.Script<Level68>();
  script.birdPath = &path;
  script.bird = &bird;
  script.fish = &fish;
  script.fishPath = swim;
  script.fishBoatPos = &inBoat;
  script.catchFish = hud.Clip("splash");
  script.dropFish = hud.Clip("drop");
  script.ansChecker = &staged::TickObject(hud);

  bird.mouseDownEvent.AddListener(script, &Level68::StopBirdMoving);
  bird.mouseDownEvent.AddListener(script, &Level68::HoldBird);
  bird.mouseUpEvent.AddListener(script, &Level68::DropBird);
  OnHeldOver(fish, bird.object(), script, &Level68::CatchFish);
  OnHeldOver(boatZone, bird.object(), script, &Level68::DropFish);
}

}  // namespace

SceneEntry Level68Entry() {
  return {.build = Build,
          .solve = {SolveStep::DragTo("Bird", "Fish"), SolveStep::WaitSeconds(0.3f), SolveStep::DragTo("Bird", "Boat"),
                    SolveStep::WaitSeconds(0.6f)}};
}

}  // namespace scenes
