/*
 * Builds a room where a grandmother is dragged along the floor to a kid sitting by a door, and a
 * drop inside the zone around him calls `Level56::OpenDoor`. Helpers make the two figures, each
 * with an animator, and a door that exists twice, closed and open. `Build` hands these to the
 * level script together with the pose for the kid's flight and the sounds. Two of the sounds are
 * synthesised at the end of the file and reach `hud.Clip` by the names listed in the scene entry.
 */
#include "game/levels/Level56.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/Synth.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/kit/drag/FixedDrag3.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/ClipController.h"
#include "scenes/levels/StagedScene.h"

namespace scenes {

namespace {

// Heights in the room are measured from this line, so moving it moves door, figures and furniture
// together.
constexpr float kFloorY = -1.7f;
// The centre is half the door's height above the floor: -1.7 + 1.15 = -0.55, with `kDoorSize.y` at
// 2.3. Change the two together or the door floats or sinks.
constexpr eng::Vec3 kDoor{1.85f, kFloorY + 1.15f, 0};
constexpr eng::Vec2 kDoorSize{1.05f, 2.3f};
constexpr eng::Vec3 kKid{0.85f, kFloorY + 0.45f, 0};
// Her y also serves as both vertical drag limits and as the height of the drop zone.
constexpr eng::Vec3 kGrandmaStart{-1.75f, kFloorY + 0.95f, 0};
constexpr float kGrandmaStopX = 0.05f;  // right beside the kid
// Out of the door and off the screen, tumbling.
constexpr eng::Vec3 kKidOut{3.6f, kFloorY + 1.6f, 0};
constexpr float kKidOutAngle = -120;
constexpr eng::Color kWall{0.96f, 0.88f, 0.74f, 1};
constexpr eng::Color kFloor{0.62f, 0.45f, 0.3f, 1};
constexpr eng::Color kDoorWood{0.55f, 0.33f, 0.18f, 1};
constexpr eng::Color kDress{0.58f, 0.35f, 0.7f, 1};

// The kid sulks: a tap on him is answered with a shrug, never a move.
class KidSulks : public eng::Component {
 public:
  eng::AudioClipRef sound;
  void OnPointerPress() override { Shrug(object(), sound); }
};

// The clip paths are child names below the animated object: "Body" and "Body/Leg" must match what
// `Grandma` creates. The idle loop ends on the angle it starts with, so it repeats without a jump.
std::shared_ptr<eng::AnimatorController> GrandmaController() {
  eng::AnimationClip idle("Idle", 1.6f, true);
  idle.RotationZKeys("Body", {{0, 0}, {0.8f, 2}, {1.6f, 0}});
  // The leg swings up to the right and back; she leans back into it.
  eng::AnimationClip kick("Kick", 0.45f);
  kick.RotationZKeys("Body/Leg", {{0, 0}, {0.15f, 80}, {0.45f, 0}});
  kick.RotationZKeys("Body", {{0, 0}, {0.15f, 8}, {0.45f, 0}});
  return ClipController({std::move(idle), std::move(kick)});
}

std::shared_ptr<eng::AnimatorController> KidController() {
  // Bent over his game, thumbs busy.
  eng::AnimationClip play("KidPlay", 0.5f, true);
  // The first and last keys repeat the local position that `Kid` gives the pad, (0.22, -0.12).
  // Move one without the other and the pad jumps when the clip starts.
  play.PositionKeys("Pad", {{0, {0.22f, -0.12f, 0}}, {0.25f, {0.25f, -0.09f, 0}}, {0.5f, {0.22f, -0.12f, 0}}});
  play.RotationZKeys("Face", {{0, -4}, {0.25f, 0}, {0.5f, -4}});
  return ClipController({std::move(play)});
}

FixedDrag3& Grandma(eng::Engine& engine) {
  // The root carries collider, animator and drag, while the clips turn only the body and leg below
  // it, so animation and dragging do not write to the same transform.
  auto& root = engine.CreateObject("Grandma");
  root.transform().SetPosition(kGrandmaStart);
  auto& body = engine.CreateObject("Body", &root);
  // The leg turns about her hip, so its picture hangs below the joint.
  auto& leg = engine.CreateObject("Leg", &body);
  // This is the hip. The picture sits 0.32 lower, so turning the joint by 80 degrees swings the
  // foot in an arc instead of spinning the picture on the spot.
  leg.transform().SetLocalPosition({0.15f, -0.55f, 0});
  auto& foot = art::EmojiSprite(engine, "LegPicture", "🦵", {0.05f, -0.32f, 0}, 0.75f, 9, &leg);
  foot.object().transform().SetLocalScale({-1, 1, 1});  // the foot points the way she faces
  art::ShapeSprite(engine, "Dress",
                   eng::Sprite::MakeRoundedRect({art::Pixels(0.95f), art::Pixels(1.1f)}, 40, kDress), {0, -0.2f, 0},
                   10, &body);
  art::EmojiSprite(engine, "Head", "👵", {0, 0.62f, 0}, 0.95f, 11, &body);
  art::EmojiSprite(engine, "Slipper", "🩴", {-0.5f, -0.1f, 0}, 0.45f, 12, &body);
  root.AddComponent<eng::BoxCollider2D>(eng::Vec2{1.2f, 2.2f});
  root.AddComponent<eng::Animator>(GrandmaController());
  auto& drag = root.AddComponent<FixedDrag3>();
  // Along the floor, from her chair as far as the kid.
  drag.onlyX = true;
  // Equal y in both limits pins her to the floor line; x may run from -1.75 to 0.05, a walk of 1.8
  // units.
  drag.limits.minLimit = {kGrandmaStart.x, kGrandmaStart.y, 0};
  drag.limits.maxLimit = {kGrandmaStopX, kGrandmaStart.y, 0};
  drag.SetItemPickSound(sounds::Clip(engine, "pickup"));
  return drag;
}

eng::Animator& Kid(eng::Engine& engine) {
  auto& kid = engine.CreateObject("Kid");
  kid.transform().SetPosition(kKid);
  // The sprite orders 6 to 8 lie below the grandmother's 9 to 12, so her leg passes in front of
  // him.
  art::ShapeSprite(engine, "Beanbag", eng::Sprite::MakeEllipse({art::Pixels(1.2f), art::Pixels(0.6f)}, {0.95f, 0.45f, 0.3f, 1}),
                   {0, -0.3f, 0}, 6, &kid);
  art::EmojiSprite(engine, "Face", "🧒", {0, 0.2f, 0}, 0.85f, 7, &kid);
  art::EmojiSprite(engine, "Pad", "🎮", {0.22f, -0.12f, 0}, 0.45f, 8, &kid);
  kid.AddComponent<eng::BoxCollider2D>(eng::Vec2{1.1f, 1.2f});
  return kid.AddComponent<eng::Animator>(KidController());
}

void Door(eng::Engine& engine, Level56& script) {
  // The frame is 0.08 taller than the door and raised by half of that, 0.04. The bottoms therefore
  // line up and the extra height shows only at the top; the sides stick out 0.08 each.
  auto& frame = art::ShapeSprite(
      engine, "DoorFrame",
      eng::Sprite::MakeRect({art::Pixels(kDoorSize.x + 0.16f), art::Pixels(kDoorSize.y + 0.08f)}, {0.4f, 0.24f, 0.13f, 1}),
      {kDoor.x, kDoor.y + 0.04f, 0}, 1);
  (void)frame;
  // Closed and open door are two whole objects at the same place, of which one is active at a
  // time: closed at first. The script gets both, in separate lists.
  auto& closed = engine.CreateObject("DoorClosed");
  closed.transform().SetPosition(kDoor);
  art::ShapeSprite(engine, "Panel", eng::Sprite::MakeRect({art::Pixels(kDoorSize.x), art::Pixels(kDoorSize.y)}, kDoorWood),
                   {}, 2, &closed);
  art::ShapeSprite(engine, "Knob", eng::Sprite::MakeCircle(art::Pixels(0.13f), art::kGold), {-0.35f, -0.05f, 0}, 3,
                   &closed);
  auto& open = engine.CreateObject("DoorOpen");
  open.transform().SetPosition(kDoor);
  // The garden outside, and the door swung in against the wall.
  art::ShapeSprite(engine, "Outside",
                   eng::Sprite::MakeRect({art::Pixels(kDoorSize.x), art::Pixels(kDoorSize.y)}, {0.62f, 0.85f, 0.98f, 1}),
                   {}, 2, &open);
  // Centre -0.85 and height 0.6 put the lower edge at -1.15, exactly the bottom of the doorway.
  art::ShapeSprite(engine, "Lawn",
                   eng::Sprite::MakeRect({art::Pixels(kDoorSize.x), art::Pixels(0.6f)}, {0.45f, 0.75f, 0.38f, 1}),
                   {0, -0.85f, 0}, 3, &open);
  art::EmojiSprite(engine, "Bush", "🌳", {0.1f, -0.2f, 0}, 0.7f, 3, &open);
  art::ShapeSprite(engine, "SwungDoor",
                   eng::Sprite::MakeRect({art::Pixels(0.28f), art::Pixels(kDoorSize.y)}, {0.45f, 0.27f, 0.14f, 1}),
                   {-0.62f, 0, 0}, 4, &open);
  open.SetActive(false);
  script.doorClose.push_back(&closed);
  script.doorOpen.push_back(&open);
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine);

  // The wall's centre is half its height above the floor line and the floor's half its height
  // below, so the two meet at `kFloorY` without a gap.
  art::ShapeSprite(engine, "Wall", eng::Sprite::MakeRect({art::Pixels(5.7f), art::Pixels(4.6f)}, kWall),
                   {0, kFloorY + 2.3f, 0}, 0);
  art::ShapeSprite(engine, "Floor", eng::Sprite::MakeRect({art::Pixels(5.7f), art::Pixels(1.6f)}, kFloor),
                   {0, kFloorY - 0.8f, 0}, 0);
  art::EmojiSprite(engine, "Window", "🪟", {-1.0f, 2.0f, 0}, 1.0f, 1);
  art::EmojiSprite(engine, "Lamp", "🛋️", {-1.75f, kFloorY + 0.35f, 0}, 1.1f, 1);
  art::EmojiSprite(engine, "Clock", "🕰️", {0.6f, 2.0f, 0}, 0.7f, 1);

  auto& script = hud.Script<Level56>();
  Door(engine, script);
  // An object with no picture that only holds a pose: where the kid ends up and how far he is
  // turned there.
  auto& out = engine.CreateObject("KidOutPos");
  out.transform().SetPosition(kKidOut);
  out.transform().SetLocalEulerAngles({0, 0, kKidOutAngle});
  auto& zone = engine.CreateObject("DoorZone");
  // The centre comes to (0.05 + 1.85) * 0.5 - 0.4 = 0.55, so the zone spans x from -0.65 to 1.75.
  // Her stopping point 0.05 lies inside; at the start her own box ends at -1.75 + 0.6 = -1.15,
  // clear of it.
  zone.transform().SetPosition({(kGrandmaStopX + kDoor.x) * 0.5f - 0.4f, kGrandmaStart.y, 0});
  auto& area = zone.AddComponent<eng::BoxCollider2D>(eng::Vec2{2.4f, 2.4f});
  area.isTrigger = true;
  // Made after the zone, so that presses on them reach them and not the zone around them.
  auto& kid = Kid(engine);
  auto& sulk = kid.object().AddComponent<KidSulks>();
  sulk.sound = hud.Clip("huh");
  auto& grandma = Grandma(engine);

  script.babaG = &grandma;
  script.kid = &kid;
  script.kidOutPos = &out;
  script.kick = hud.Clip("kickThud");
  script.babaLaugh = hud.Clip("grannyCackle");
  script.ansChecker = &staged::TickObject(hud);
  OnDropOnto(grandma, area, script, &Level56::OpenDoor);
}

// A foot on a backside: a soft low thump with a slap on top.
eng::AudioClipRef KickThud() {
  // The sustain is 0, so the tone has died away after about 0.15 seconds; the slap lasts 0.06 and
  // starts with it.
  auto body = eng::Synth::Tone({.freqStart = 140, .freqEnd = 55, .seconds = 0.18f, .gain = 0.8f,
                                .envelope = {.attack = 0.002f, .decay = 0.15f, .sustain = 0, .release = 0.02f}});
  auto slap = eng::Synth::Noise({.seconds = 0.06f, .gain = 0.5f, .envelope = eng::kPluck,
                                 .filter = {.type = eng::FilterType::BandPass, .cutoffStart = 1800, .q = 1.2f}, .seed = 56});
  return eng::Synth::Mix({{body, 0}, {slap, 0}}, "kickThud");
}

// An old woman's cackle: "heh-heh-heh-heh", falling.
eng::AudioClipRef GrannyCackle() {
  std::vector<eng::AudioClipRef> parts;
  for (int i = 0; i < 4; ++i) {
    // Each "heh" starts 6% of 330 Hz lower than the one before: 330, 310.2, 290.4, 270.6. Within
    // one, the pitch rises by 10% and then falls to 92%, so the first goes 330, 363, 303.6.
    float p = 330.0f * (1.0f - 0.06f * static_cast<float>(i));
    parts.push_back(eng::Synth::Tone({.wave = eng::Wave::Saw, .seconds = 0.11f, .gain = 0.55f,
                                      .envelope = {.attack = 0.01f, .decay = 0.07f, .sustain = 0.4f, .release = 0.03f},
                                      .freqPath = {p, p * 1.1f, p * 0.92f}, .vibrato = {.hz = 7, .depth = 0.5f},
                                      .filter = {.type = eng::FilterType::BandPass, .cutoffStart = 950, .q = 1.4f}}));
  }
  return eng::Synth::Concat(parts, 0.07f, "grannyCackle");
}

}  // namespace

SceneEntry Level56Entry() {
  // The drag aims at the kid, but the limits stop her at x = 0.05, which is already within the
  // zone. The sound names must equal the ones `Build` asks for.
  return {.build = Build,
          .solve = {SolveStep::DragTo("Grandma", "Kid"), SolveStep::WaitSeconds(0.5f)},
          .sounds = {{"kickThud", KickThud}, {"grannyCackle", GrannyCackle}}};
}

}  // namespace scenes
