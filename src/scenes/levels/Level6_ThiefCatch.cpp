/*
 * Lays out a street where a thief runs from a police car and a lamp post can be pulled down across
 * his way. Build draws the backdrop, then a pale copy of the lamp in its felled pose, the real
 * lamp with its grip, the two runners and the hidden capture group. The script comes after these
 * because it takes pointers to them, and the drag effector is set up last because it needs the
 * script. The entry pairs Build with a drag that brings the lamp down.
 */
#include "game/levels/Level6_ThiefCatch.h"

#include <cmath>

#include "engine/physics/CircleCollider2D.h"
#include "game/kit/drag/PositionEffector.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/ClipController.h"

namespace scenes {

namespace {

constexpr float kRoadY = -1.45f;
constexpr float kRunnerY = kRoadY + 0.5f;
// Foot of the lamp, at y -1.40, and the pivot of its turn. The shadow, the path dots and the solve
// point are all reckoned from it, so moving it moves them together.
constexpr eng::Vec3 kLampBase{-0.45f, kRoadY + 0.05f, 0};
constexpr float kLampHeight = 2.1f;
// The pull that fells it: shorter than the head's fall, so that a head brought down onto
// its shadow has fallen all the way, wherever on the bulb the finger took it.
constexpr float kFullPull = 1.7f;
constexpr float kRunSeconds = 2.6f;
constexpr eng::Color kPole{0.35f, 0.37f, 0.42f, 1};

// A street lamp pivoting at its foot: the pole and the lamp head above it.
eng::Object& Lamp(eng::Engine& engine, const std::string& name, eng::Color pole, float alpha, int order) {
  // Pole and head are children set out upwards from the foot, so turning the returned object
  // swings both about that foot. A lamp takes two drawing orders: `order` for the pole and the
  // next one for the head.
  auto& lamp = engine.CreateObject(name);
  lamp.transform().SetPosition(kLampBase);
  auto& stick = art::ShapeSprite(engine, name + "Pole",
                                 eng::Sprite::MakeRoundedRect({art::Pixels(0.16f), art::Pixels(kLampHeight)}, 8, pole),
                                 {0, kLampHeight / 2, 0}, order, &lamp);
  stick.color.a = alpha;
  auto& head = art::EmojiSprite(engine, name + "Head", "💡", {0, kLampHeight, 0}, 0.75f, order + 1, &lamp);
  head.color.a = alpha;
  return lamp;
}

// Runs right to left along the road, over and over, `lead` units ahead of where it would be.
eng::Animator& Runner(eng::Engine& engine, const std::string& name, const char* glyph, float lag) {
  // A positive `lag` shifts the whole path to the right, which is behind for someone running left.
  // With 1.5 the run goes from x 4.9 to -1.9, while 0 gives 3.4 to -3.4. Both take kRunSeconds, so
  // the gap between the two runners stays the same.
  auto& runner = art::EmojiSprite(engine, name, glyph, {3.4f + lag, kRunnerY, 0}, 0.95f, 20).object();
  eng::AnimationClip run(name + "Run", kRunSeconds, true);
  // The empty path means the runner itself. The keys hold full positions, not offsets, so they
  // must repeat the lag and road height used to place it.
  run.PositionKeys("", {{0, {3.4f + lag, kRunnerY, 0}},
                        {kRunSeconds / 2, {lag, kRunnerY + 0.08f, 0}},
                        {kRunSeconds, {-3.4f + lag, kRunnerY, 0}}});
  auto& animator = runner.AddComponent<eng::Animator>(ClipController({std::move(run)}));
  // Left off here, so building the scene does not set anyone running; the script receives the
  // animators.
  animator.SetEnabled(false);
  return animator;
}

// Everything here stays at orders 1 to 4, below the lamp's shadow at 5. Road and pavement can
// share order 4 because they meet at y -2.3 without overlapping.
void Street(eng::Engine& engine) {
  art::ShapeSprite(engine, "Houses", eng::Sprite::MakeRect({art::Pixels(6.0f), art::Pixels(2.2f)}, {0.86f, 0.78f, 0.7f, 1}),
                   {0, kRoadY + 1.4f, 0}, 1);
  for (float x : {-2.0f, -0.3f, 1.5f})
    art::EmojiSprite(engine, "Window", "🪟", {x, kRoadY + 1.5f, 0}, 0.7f, 2);
  art::EmojiSprite(engine, "Bank", "🏦", {2.0f, kRoadY + 1.0f, 0}, 1.3f, 3);
  art::ShapeSprite(engine, "Road", eng::Sprite::MakeRect({art::Pixels(6.0f), art::Pixels(1.1f)}, {0.4f, 0.42f, 0.46f, 1}),
                   {0, kRoadY - 0.3f, 0}, 4);
  art::ShapeSprite(engine, "Pavement", eng::Sprite::MakeRect({art::Pixels(6.0f), art::Pixels(1.6f)}, {0.7f, 0.7f, 0.72f, 1}),
                   {0, kRoadY - 1.65f, 0}, 4);
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level6_ThiefCatchSounds>(
      engine, {.background = eng::Color::Hex(0xcfe6f7), .verdictSize = 220, .verdictOffset = {0, 430}});
  auto& sounds = hud.Sounds();
  sounds.police = hud.Once("siren", 0.7f);
  sounds.policeShout = hud.Once("shout");
  sounds.thiefCatch = hud.Once("grab");
  Street(engine);

  // Where the lamp lies once felled, and the path of its head down to there.
  auto& shadow = Lamp(engine, "LampShadow", {1, 1, 1, 1}, 0.4f, 5);
  // A quarter turn about z lays the lamp to the left, its head at (-2.55, -1.40).
  shadow.transform().SetLocalEulerAngles({0, 0, 90});
  for (int i = 1; i < 6; ++i) {
    // Five dots at 15 degree steps, leaving out both ends of the arc, where the lamp heads are
    // drawn. For i = 2 the angle is 30 degrees and the dot lands at about (-1.5, 0.42).
    float a = 90.0f * static_cast<float>(i) / 6 * eng::kDegToRad;
    eng::Vec3 p = kLampBase + eng::Vec3{-std::sin(a), std::cos(a), 0} * kLampHeight;
    art::ShapeSprite(engine, "LampPath", eng::Sprite::MakeCircle(art::Pixels(0.1f), {1, 1, 1, 0.9f}), p, 6);
  }

  auto& lamp = Lamp(engine, "Lamp", kPole, 1, 12);
  auto& grip = engine.CreateObject("LampGrip", &lamp);
  // The grip is a child of the lamp, so it travels with the head as the lamp turns and stays under
  // the finger.
  grip.transform().SetLocalPosition({0, kLampHeight - 0.1f, 0});
  grip.AddComponent<eng::CircleCollider2D>(0.6f);
  auto& effector = grip.AddComponent<PositionEffector>();

  auto& thief = Runner(engine, "Thief", "🏃‍♂️", 0);
  // Carried by the thief as his child, so the run clip needs no keys for it.
  art::EmojiSprite(engine, "Loot", "💰", {0.35f, 0.05f, 0}, 0.45f, 21, &thief.object());
  auto& police = Runner(engine, "Police", "🚓", 1.5f);

  // Tripped over the lamp, and the policeman who has him.
  auto& caught = engine.CreateObject("Caught");
  caught.transform().SetPosition({-1.5f, kRunnerY - 0.1f, 0});
  auto& fallen = art::EmojiSprite(engine, "CaughtThief", "😵", {0, 0, 0}, 0.8f, 22, &caught);
  fallen.object().transform().SetLocalEulerAngles({0, 0, 90});
  art::EmojiSprite(engine, "CaughtLoot", "💰", {-0.45f, -0.2f, 0}, 0.45f, 22, &caught);
  art::EmojiSprite(engine, "CaughtPolice", "👮‍♂️", {0.9f, 0.1f, 0}, 0.95f, 22, &caught);
  art::EmojiSprite(engine, "Cuffs", "🔗", {0.35f, 0.1f, 0}, 0.4f, 23, &caught);
  // Switched off once filled: the parent hides all four pictures, and the script can show the
  // capture through this one object.
  caught.SetActive(false);

  auto& script = hud.Script<Level6_ThiefCatch>();
  script.thief = &thief;
  script.police = &police;
  script.disableAnimators = {&thief, &police};
  script.closeObjects = {&thief.object(), &police.object()};
  script.activeObjects = {&caught};

  effector.SetLevel(script);
  effector.SetEffectTargets({&lamp});
  // The same 90 degrees as the shadow, so a full pull lays the lamp exactly over it. The turn is
  // applied to the lamp, not to the grip that takes the drag.
  effector.SetMaxAngles({0, 0, 90});
  effector.SetYMax(kFullPull);
}

}  // namespace

SceneEntry Level6_ThiefCatchEntry() {
  // The shadow's head position, worked out without the rotation: one lamp height to the left of
  // the foot.
  constexpr eng::Vec3 felled = kLampBase + eng::Vec3{-kLampHeight, 0, 0};
  return {.build = Build, .solve = {SolveStep::DragToPoint("LampGrip", felled, 0.6f), SolveStep::WaitSeconds(1)}};
}

}  // namespace scenes
