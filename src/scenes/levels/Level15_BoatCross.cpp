/*
 * Builds a scene where three clouds are dragged over a dry river bed so that rain can lift a
 * stranded boat and let it sail to the village. Each cloud dropped in the zone reports its index
 * to the Level15_BoatCross script. From there the animation clips pace the sequence: the end of
 * the water's rise calls the script's Boat method, and the end of the sail calls CallEnd. The
 * water's animator, the rain and the darkness start switched off, and the script gets pointers to
 * them.
 */
#include "game/levels/Level15_BoatCross.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/kit/triggers/AnimationEvents.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/ClipController.h"

namespace scenes {

namespace {

constexpr float kRiverY = -1.9f;
constexpr eng::Vec3 kBoatStart{-1.7f, -1.55f, 0};
// Added to the boat's start this gives x -1.7 + 3.2 = 1.5, just short of the pier at 2.0.
constexpr float kSail = 3.2f;          // how far the boat sails, to the village's pier
constexpr float kRiseSeconds = 1.6f;   // the water's rise
constexpr float kSailSeconds = 2.0f;
// Where the clouds start, spread along the top of the sky, and the zone over the river
// where a dropped cloud is placed.
constexpr eng::Vec3 kCloudStarts[] = {{-1.9f, 2.6f, 0}, {0.1f, 2.9f, 0}, {1.9f, 2.5f, 0}};
// With the size below, the zone spans x -2.7 to 2.7 and y -0.3 to 1.2, so the clouds, which start
// at y 2.5 or higher, begin with their centres outside it.
constexpr eng::Vec3 kRainZone{0, 0.45f, 0};
constexpr eng::Vec2 kRainZoneSize{5.4f, 1.5f};

// Raises the scene event 0 at the end of the clip: the animators' way to call the level.
void EndEvent(eng::AnimationClip& clip, float at) { clip.AddEvent(at, "SceneEvent", 0); }

eng::Animator& Water(eng::Engine& engine, AnimationEvents*& events) {
  auto& water = engine.CreateObject("Water");
  // This is the bottom of the bed, y -2.5. At full scale the 1.2 high water reaches -1.3, the top
  // of the bed.
  water.transform().SetPosition({0, kRiverY - 0.6f, 0});
  // Its pivot is the river bed: the rectangle is drawn above the object's origin.
  art::ShapeSprite(engine, "WaterBody",
                   eng::Sprite::MakeRect({art::Pixels(5.8f), art::Pixels(1.2f)}, {0.3f, 0.6f, 0.92f, 0.95f}),
                   {0, 0.6f, 0}, 6, &water);
  // Matches the first key of the rise, so the water does not jump when the clip starts. It shows
  // as a film 1.2 * 0.08 = 0.096 high.
  water.transform().SetLocalScale({1, 0.08f, 1});
  eng::AnimationClip rise("WaterRise", kRiseSeconds, false);
  rise.ScaleKeys("", {{0, {1, 0.08f, 1}}, {kRiseSeconds, {1, 1, 1}}});
  EndEvent(rise, kRiseSeconds);
  rise.AddEvent(0, "SceneEvent", 1);  // thunder as the rain begins
  auto& animator = water.AddComponent<eng::Animator>(ClipController({std::move(rise)}));
  // Holds back the rise, and with it the thunder event at time 0, until the animator is enabled.
  animator.SetEnabled(false);
  events = &water.AddComponent<AnimationEvents>();
  // One slot for each index the clip raises. Build adds listeners at 0 and 1, so both must exist
  // by then.
  events->sceneEvents.resize(2);
  return animator;
}

eng::Animator& Boat(eng::Engine& engine, AnimationEvents*& events) {
  auto& boat = engine.CreateObject("Boat");
  boat.transform().SetPosition(kBoatStart);
  auto& hull = art::EmojiSprite(engine, "Hull", "⛵", {0, 0, 0}, 1.4f, 8, &boat);
  hull.flipX = true;  // sailing right
  eng::AnimationClip stuck("BoatStuck", 1.0f, true);
  stuck.RotationZKeys("Hull", {{0, 12}, {1.0f, 12}});  // aground, leaning
  // Both clips key the hull's rotation and position, so neither state depends on where the other
  // left the hull.
  stuck.PositionKeys("Hull", {{0, {0, 0, 0}}, {1.0f, {0, 0, 0}}});
  eng::AnimationClip sail("BoatMove", kSailSeconds, false);
  sail.RotationZKeys("Hull", {{0, 0}, {0.5f, -4}, {1.0f, 3}, {1.5f, -3}, {kSailSeconds, 0}});
  // The hull moves inside the boat object, which itself stays at kBoatStart. The 0.3 lift puts the
  // hull's centre at y -1.25, about level with the risen water's surface at -1.3.
  sail.PositionKeys("Hull", {{0, {0, 0.3f, 0}}, {kSailSeconds, {kSail, 0.3f, 0}}});
  EndEvent(sail, kSailSeconds);
  auto& animator = boat.AddComponent<eng::Animator>(ClipController({std::move(stuck), std::move(sail)}));
  events = &boat.AddComponent<AnimationEvents>();
  events->sceneEvents.resize(1);
  return animator;
}

eng::Object& RainFall(eng::Engine& engine) {
  auto& rain = art::Drops(engine, "Rain",
                          {.pos = {kRainZone.x, kRainZone.y - 0.3f, 0}, .rate = 60, .lifetime = 0.9f, .speed = 3.5f,
                           .spread = 4, .radius = 2.4f, .order = 12})
                   .object();
  rain.SetActive(false);
  return rain;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level15_BoatCrossSounds>(engine, {.background = eng::Color::Hex(0xaed8f5)});
  auto& sounds = hud.Sounds();
  sounds.rain = hud.Loop("rain", 0.7f);
  sounds.thunder = hud.Once("thunder");

  auto& sun = art::EmojiSprite(engine, "SunBg", "☀️", {1.9f, 1.4f, 0}, 1.3f, 2);
  // Order 3 draws it over the sun, at 2, but under the bed, banks, village and boat, so only the
  // sky and the sun are dimmed.
  auto& darkness = art::ShapeSprite(
      engine, "Darkness", eng::Sprite::MakeRect({art::Pixels(5.8f), art::Pixels(10)}, {0.12f, 0.14f, 0.26f, 0.45f}),
      {0, 0, 0}, 3);
  darkness.object().SetActive(false);
  // The banks and the dry bed between them.
  art::ShapeSprite(engine, "Bed", eng::Sprite::MakeRect({art::Pixels(5.8f), art::Pixels(1.2f)}, {0.7f, 0.55f, 0.38f, 1}),
                   {0, kRiverY, 0}, 4);
  art::ShapeSprite(engine, "Bank", eng::Sprite::MakeRect({art::Pixels(5.8f), art::Pixels(2.4f)}, {0.45f, 0.72f, 0.36f, 1}),
                   {0, kRiverY - 1.8f, 0}, 4);
  art::EmojiSprite(engine, "Cracks", "〰️", {0.2f, kRiverY - 0.3f, 0}, 0.8f, 5);
  art::EmojiSprite(engine, "Village", "🏘️", {2.1f, -0.7f, 0}, 1.4f, 5);
  art::EmojiSprite(engine, "Pier", "🪵", {2.0f, kRiverY + 0.2f, 0}, 0.7f, 5);

  // Water and Boat fill these in; they must run before the listeners are added at the end of this
  // method.
  AnimationEvents* waterEvents = nullptr;
  AnimationEvents* boatEvents = nullptr;
  auto& water = Water(engine, waterEvents);
  auto& boat = Boat(engine, boatEvents);
  auto& rain = RainFall(engine);

  auto& zoneObject = engine.CreateObject("RainZone");
  zoneObject.transform().SetPosition(kRainZone);
  auto& zone = zoneObject.AddComponent<eng::BoxCollider2D>(kRainZoneSize);
  zone.isTrigger = true;
  // A faint band over the river shows where the clouds go.
  art::ShapeSprite(engine, "RainZoneMark",
                   eng::Sprite::MakeRoundedRect({art::Pixels(kRainZoneSize.x), art::Pixels(kRainZoneSize.y)}, 40,
                                                {1, 1, 1, 0.18f}, {1, 1, 1, 0.5f}, 4),
                   {0, 0, 0}, 7, &zoneObject);

  // Created before the loop, since each pass stores its cloud in the script and binds a drop
  // handler to it.
  auto& script = hud.Script<Level15_BoatCross>();
  for (int i = 0; i < 3; ++i) {
    auto& cloud = art::DraggableEmoji(engine, "Cloud" + std::to_string(i),
                                      {.glyph = "☁️", .pos = kCloudStarts[i], .size = 1.4f, .radius = 0.55f,
                                       .order = 20 + i, .pickSound = "whoosh", .returns = false});
    // The rain cloud it turns into, faded in once every cloud is in place.
    auto& dark = art::EmojiSprite(engine, "RainCloud", "🌧️", {0, 0, 0}, 1.4f, 25 + i, &cloud.object());
    // Hidden by its alpha rather than by being inactive, so that it can be faded in. As a child of
    // the cloud it follows wherever the cloud is dropped.
    dark.color.a = 0;
    // Filled in loop order, so index i here is the same cloud that the drop handler passes to
    // HoldDrag.
    script.clouds.emplace_back(&cloud);
    script.darkClouds.emplace_back(&dark);
    cloud.mouseUpEvent.AddListener(sounds, &Level15_BoatCrossSounds::PlayDrag);
    // The handler keeps a handle instead of a plain reference and does nothing if the script is
    // gone. The index is captured by value because the loop variable changes.
    OnDropOnto(cloud, zone, [level = eng::Handle<Level15_BoatCross>(&script), i](eng::Object&) {
      if (auto* l = level.get()) l->HoldDrag(i);
    });
  }
  script.darkness = &darkness.object();
  script.sunBg = &sun.object();
  script.rain = &rain;
  script.waterAnimator = &water;
  script.boatAnimator = &boat;

  // Event numbers are local to each AnimationEvents: slot 0 means the end of the rise on the
  // water, but the end of the sail on the boat.
  waterEvents->sceneEvents[0].AddListener(script, &Level15_BoatCross::Boat);
  boatEvents->sceneEvents[0].AddListener(script, &Level15_BoatCross::CallEnd);
  waterEvents->sceneEvents[1].AddListener(sounds, &Level15_BoatCrossSounds::PlayThunder);
}

}  // namespace

SceneEntry Level15_BoatCrossEntry() {
  return {
      .build = Build,
      .solve = {SolveStep::DragToPoint("Cloud0", {-1.7f, 0.5f, 0}), SolveStep::DragToPoint("Cloud1", {0.0f, 0.4f, 0}),
                SolveStep::DragToPoint("Cloud2", {1.7f, 0.5f, 0}), SolveStep::WaitSeconds(3.0f)}};
}

}  // namespace scenes
