/*
 * Builds a scene where a height chart on the wall can be pulled down beside a boy, and three items
 * can be dropped on him. Build lays out the chart, the boy's three poses and the items, then hands
 * pointers to them to the Level14_BoyTaller script, which decides what happens next. The poses
 * share one parent that carries the drop zone, and just the first pose starts active. Dropping an
 * item calls that item's own Hit method on the script, while the solution moves the chart alone.
 */
#include "game/levels/Level14_BoyTaller.h"

#include "engine/physics/BoxCollider2D.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

constexpr float kFloor = -2.6f;
constexpr eng::Vec3 kChart{-0.9f, 0.45f, 0};
constexpr float kChartLength = 4.6f;
constexpr float kSlide = 2.4f;  // down to the shadow
constexpr eng::Vec3 kBoy{0.55f, kFloor, 0};
constexpr eng::Color kWood{0.96f, 0.86f, 0.6f, 1};
constexpr eng::Color kInk{0.35f, 0.25f, 0.15f, 1};

eng::SpriteRef Body(eng::Vec2 size, eng::Color shirt) {
  return eng::Sprite::MakeRoundedRect({art::Pixels(size.x), art::Pixels(size.y)}, 30, shirt, {0.2f, 0.2f, 0.3f, 1}, 4);
}

// The height chart on the wall: ticks every half unit and the star band at its top.
FixedDrag& Chart(eng::Engine& engine) {
  // The shadow lies at y 0.45 - 2.4 = -1.95, the same point as the drag's lower limit below, so it
  // marks where the chart ends up.
  art::ShapeSprite(engine, "ChartShadow",
                   eng::Sprite::MakeRect({art::Pixels(0.8f), art::Pixels(kChartLength)}, {0.2f, 0.25f, 0.35f, 0.16f},
                                         {0.2f, 0.25f, 0.35f, 0.5f}, 3),
                   kChart - eng::Vec3{0, kSlide, 0}, 3);
  auto& chart = art::ShapeSprite(engine, "HeightChart",
                                 eng::Sprite::MakeRect({art::Pixels(0.8f), art::Pixels(kChartLength)}, kWood, kInk, 4),
                                 kChart, 6)
                    .object();
  // The cast turns 9.2 into 9, so i runs from 1 to 8. Tick 8 lies at -2.3 + 4.0 = 1.7, just under
  // the star band, which starts at 1.8.
  for (int i = 1; i < static_cast<int>(kChartLength * 2); ++i) {
    float w = i % 2 == 0 ? 0.45f : 0.25f;
    // Subtracting half the width lines up the right ends of long and short ticks on the chart's
    // right edge, 0.4 from its centre.
    art::ShapeSprite(engine, "Tick" + std::to_string(i), eng::Sprite::MakeRect({art::Pixels(w), art::Pixels(0.04f)}, kInk),
                     {0.4f - w / 2, -kChartLength / 2 + i * 0.5f, 0}, 7, &chart);
  }
  art::ShapeSprite(engine, "StarBand", eng::Sprite::MakeRect({art::Pixels(0.8f), art::Pixels(0.5f)}, {1, 0.8f, 0.2f, 1}),
                   {0, kChartLength / 2 - 0.25f, 0}, 7, &chart);
  art::EmojiSprite(engine, "Star", "⭐", {0, kChartLength / 2 - 0.25f, 0}, 0.45f, 8, &chart);
  chart.AddComponent<eng::BoxCollider2D>(eng::Vec2{0.9f, kChartLength});
  auto& drag = chart.AddComponent<FixedDrag>();
  drag.onlyY = true;
  // The chart starts at its upper limit, so down is the one way it can go. Both limits derive from
  // kChart and kSlide; change those rather than the limits, or the shadow no longer marks the end.
  drag.limits.minLimit = kChart - eng::Vec3{0, kSlide, 0};
  drag.limits.maxLimit = kChart;
  drag.is_allowed_to_return = false;
  drag.SetItemPickSound(sounds::Clip(engine, "drag_slide"));
  return drag;
}

// A pose of the boy standing on the floor: head over body, `scale` times the usual size.
eng::Object& BoyPose(eng::Engine& engine, eng::Object& boy, const char* name, const char* face, eng::SpriteRef body,
                     float scale, eng::SpriteRenderer** bodyOut = nullptr) {
  auto& pose = engine.CreateObject(name, &boy);
  pose.transform().SetLocalScale({scale, scale, 1});
  // The bodies passed in are 1.5 tall, so a centre at 0.75 puts the feet on the pose's origin.
  // Scaling the pose then grows it upwards from the floor: at 1.22 the head's centre goes from 2.0
  // to 2.44.
  auto& shirt = art::ShapeSprite(engine, std::string(name) + "Body", std::move(body), {0, 0.75f, 0}, 20, &pose);
  art::EmojiSprite(engine, std::string(name) + "Head", face, {0, 2.0f, 0}, 1.2f, 21, &pose);
  if (bodyOut) *bodyOut = &shirt;
  return pose;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level14_BoyTallerSounds>(engine, {.background = eng::Color::Hex(0xe9f1e4)});
  auto& sounds = hud.Sounds();
  sounds.boyLaugh = hud.Once("laugh_boy");

  auto& chart = Chart(engine);
  // The floor hides the foot of the chart as it slides down.
  art::ShapeSprite(engine, "Floor", eng::Sprite::MakeRect({art::Pixels(6.0f), art::Pixels(2.6f)}, {0.62f, 0.46f, 0.33f, 1}),
                   {0, kFloor - 1.3f, 0}, 10);

  auto& boy = engine.CreateObject("Boy");
  boy.transform().SetPosition(kBoy);
  eng::SpriteRenderer* bodyImg = nullptr;
  auto& before = BoyPose(engine, boy, "BoyBefore", "👦", Body({0.9f, 1.5f}, {0.3f, 0.55f, 0.9f, 1}), 1.0f, &bodyImg);
  auto& after = BoyPose(engine, boy, "BoyAfter", "😄", Body({0.9f, 1.5f}, {0.3f, 0.55f, 0.9f, 1}), 1.22f);
  auto& strong = BoyPose(engine, boy, "BoyAfterMuscular", "😄", Body({1.3f, 1.5f}, {0.85f, 0.3f, 0.3f, 1}), 1.22f);
  art::EmojiSprite(engine, "Biceps", "💪", {0.8f, 1.1f, 0}, 0.6f, 22, &strong);
  after.SetActive(false);
  strong.SetActive(false);
  // The zone belongs to the parent, not to a pose, so it stays in place whichever pose is active.
  auto& boyZone = boy.AddComponent<eng::BoxCollider2D>(eng::Vec2{1.4f, 2.8f});
  boyZone.offset = {0, 1.3f};
  boyZone.isTrigger = true;

  auto& dumbbell = art::DraggableEmoji(engine, "Dumbbell", {.glyph = "🏋️", .pos = {2.1f, 1.6f, 0}, .size = 0.9f, .order = 40});
  auto& protein = art::DraggableEmoji(engine, "Protein", {.glyph = "🥤", .pos = {2.1f, 0.4f, 0}, .size = 0.9f, .order = 40});
  auto& milk = art::DraggableEmoji(engine, "Milk", {.glyph = "🥛", .pos = {2.1f, -0.8f, 0}, .size = 0.9f, .order = 40});

  auto& script = hud.Script<Level14_BoyTaller>();
  script.drag = &chart;
  script.height = &chart.object();
  script.drags = {&dumbbell, &protein, &milk};
  script.boyBefore = &before;
  script.boyAfter = &after;
  script.boyAfterMuscular = &strong;
  // These keep the 1.5 height of the starting body, so one put into its renderer leaves the feet
  // on the floor. The second has the size and colour of the muscular pose's body.
  script.boyBody = {Body({1.2f, 1.5f}, {0.95f, 0.6f, 0.2f, 1}), Body({1.3f, 1.5f}, {0.85f, 0.3f, 0.3f, 1}),
                    Body({1.1f, 1.5f}, {0.95f, 0.95f, 0.95f, 1})};
  script.boyBodyImg = bodyImg;

  OnDropOnto(dumbbell, boyZone, script, &Level14_BoyTaller::HitDumbbell);
  OnDropOnto(protein, boyZone, script, &Level14_BoyTaller::HitProtein);
  OnDropOnto(milk, boyZone, script, &Level14_BoyTaller::HitMilk);
}

}  // namespace

SceneEntry Level14_BoyTallerEntry() {
  // The target is 0.4 past the lower limit: y -2.35 against -1.95.
  return {.build = Build,
          .solve = {SolveStep::DragToPoint("HeightChart", kChart - eng::Vec3{0, kSlide + 0.4f, 0}),
                    SolveStep::WaitSeconds(0.3f)}};
}

}  // namespace scenes
