/*
 * Builds a kitchen where a burning stove hides a gas valve: the stove is slid aside, then the
 * valve is tapped to put the fire out. A fixed trigger zone at the valve's place notices the stove
 * leaving and calls HandleExpose on the Level19_FireBurn script. A tap on the valve calls
 * HandleTurnOff, and the end of the valve's closing clip calls StoveOff. The valve's touch
 * collider and its animator both start disabled, and the script holds pointers to them.
 */
#include "game/levels/Level19_FireBurn.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/kit/drag/FixedDrag.h"
#include "game/kit/triggers/AnimationEvents.h"
#include "game/kit/triggers/TriggerEvents.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/ClipController.h"

namespace scenes {

namespace {

constexpr eng::Vec3 kStove{0.3f, -1.5f, 0};
constexpr eng::Vec3 kValve{0.3f, -1.1f, 0};
constexpr float kTurnSeconds = 0.6f;
constexpr eng::Color kSteel{0.36f, 0.38f, 0.42f, 1};

FixedDrag& Stove(eng::Engine& engine, eng::Object*& fire) {
  auto& body = art::ShapeSprite(engine, "Stove",
                                eng::Sprite::MakeRoundedRect({art::Pixels(2.6f), art::Pixels(1.8f)}, 24, kSteel,
                                                             {0.2f, 0.2f, 0.24f, 1}, 6),
                                kStove, 20);
  auto& stove = body.object();
  art::ShapeSprite(engine, "OvenDoor",
                   eng::Sprite::MakeRoundedRect({art::Pixels(1.9f), art::Pixels(1.0f)}, 16, {0.16f, 0.17f, 0.2f, 1}),
                   {0, -0.25f, 0}, 21, &stove);
  art::ShapeSprite(engine, "Top", eng::Sprite::MakeRect({art::Pixels(2.7f), art::Pixels(0.16f)}, {0.2f, 0.2f, 0.24f, 1}),
                   {0, 0.9f, 0}, 21, &stove);
  art::EmojiSprite(engine, "Pan", "🍳", {-0.45f, 1.15f, 0}, 0.9f, 22, &stove);
  // Both flames hang under one object, so they can be switched together through the returned
  // pointer, and they travel with the stove.
  auto& flames = engine.CreateObject("Fire", &stove);
  flames.transform().SetLocalPosition({0.45f, 1.35f, 0});
  art::EmojiSprite(engine, "Flame", "🔥", {0, 0, 0}, 1.2f, 23, &flames);
  art::EmojiSprite(engine, "FlameSmall", "🔥", {-0.9f, -0.05f, 0}, 0.8f, 23, &flames);
  fire = &flames;
  // This collider matches the drawn body. Build also looks it up as the target of the valve's
  // cover zone, so its width decides how far the stove must slide.
  stove.AddComponent<eng::BoxCollider2D>(eng::Vec2{2.6f, 1.8f});
  auto& drag = stove.AddComponent<FixedDrag>();
  drag.onlyX = true;
  // Either way clears the valve. The stove is 2.6 wide, so at x 2.1 its left edge is at 0.8, and
  // at x -1.6 its right edge is at -0.3, while the valve's touch circle spans -0.1 to 0.7.
  drag.limits.minLimit = {kStove.x - 1.9f, kStove.y, 0};
  drag.limits.maxLimit = {kStove.x + 1.8f, kStove.y, 0};
  // The stove stays where it is let go, so the valve remains uncovered.
  drag.is_allowed_to_return = false;
  drag.SetItemPickSound(sounds::Clip(engine, "pickup"));
  return drag;
}

// The gas valve on the wall behind the stove: a tap turns its lever a quarter turn.
eng::Object& Valve(eng::Engine& engine, eng::Animator*& turn, AnimationEvents*& events) {
  // Orders 8 and 9 put the knob and lever above the pipe, at 7, and behind the stove, whose parts
  // start at 20.
  auto& valve = art::ShapeSprite(engine, "Knob",
                                 eng::Sprite::MakeCircle(art::Pixels(0.55f), {0.85f, 0.2f, 0.2f, 1},
                                                         {0.5f, 0.08f, 0.08f, 1}, 5),
                                 kValve, 8);
  auto& lever = art::ShapeSprite(engine, "Lever",
                                 eng::Sprite::MakeRoundedRect({art::Pixels(0.16f), art::Pixels(0.75f)}, 6,
                                                              {0.95f, 0.95f, 0.95f, 1}),
                                 {0, 0, 0}, 9, &valve.object());
  (void)lever;
  eng::AnimationClip closing("ValveClose", kTurnSeconds, false);
  closing.RotationZKeys("Lever", {{0, 0}, {kTurnSeconds, 90}});
  // Raised when the lever has finished its turn, so StoveOff follows the visible movement and not
  // the tap.
  closing.AddEvent(kTurnSeconds, "SceneEvent", 0);
  turn = &valve.object().AddComponent<eng::Animator>(ClipController({std::move(closing)}));
  // Without this the valve could begin closing as soon as the scene starts.
  turn->SetEnabled(false);
  events = &valve.object().AddComponent<AnimationEvents>();
  // Build adds a listener at index 0, so the slot has to exist before this function returns.
  events->sceneEvents.resize(1);
  return valve.object();
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level19_FireBurnSounds>(engine, {.background = eng::Color::Hex(0xf2e6d0)});
  auto& sounds = hud.Sounds();
  sounds.fireBurn = hud.Loop("fire_crackle", 0.55f);
  sounds.fireExtinguish = hud.Once("extinguish");
  sounds.tapSpin = hud.Once("knob_spin");

  art::ShapeSprite(engine, "Tiles", eng::Sprite::MakeRect({art::Pixels(5.8f), art::Pixels(2.2f)}, {0.85f, 0.9f, 0.92f, 1}),
                   {0, -1.0f, 0}, 1);
  art::ShapeSprite(engine, "Floor", eng::Sprite::MakeRect({art::Pixels(5.8f), art::Pixels(2.4f)}, {0.62f, 0.46f, 0.33f, 1}),
                   {0, -3.6f, 0}, 2);
  // The yellow gas pipe runs along the wall and disappears behind the stove.
  art::ShapeSprite(engine, "GasPipe",
                   eng::Sprite::MakeRect({art::Pixels(3.3f), art::Pixels(0.14f)}, {0.95f, 0.78f, 0.15f, 1}),
                   {kValve.x - 1.65f, kValve.y, 0}, 7);
  auto& alert = art::EmojiSprite(engine, "Alert", "⚠️", {-1.7f, 1.0f, 0}, 1.0f, 5);
  art::EmojiSprite(engine, "Window", "🪟", {1.5f, 1.1f, 0}, 1.3f, 3);

  eng::Animator* turn = nullptr;
  AnimationEvents* turned = nullptr;
  auto& valve = Valve(engine, turn, turned);
  auto& valveTouch = valve.AddComponent<eng::CircleCollider2D>(0.4f);
  // Keeps the valve from taking touches while the stove is in front of it. The script gets this
  // collider as its handle.
  valveTouch.SetEnabled(false);
  auto& valveTap = valve.AddComponent<BasicDrag>();  // a tap: the release of a drag that never moves
  valveTap.is_dragable = false;
  valveTap.is_allowed_to_return = false;

  eng::Object* fire = nullptr;
  auto& stove = Stove(engine, fire);

  // The stove leaving the valve's spot uncovers it.
  auto& cover = engine.CreateObject("ValveCover");
  cover.transform().SetPosition(kValve);
  // The zone spans x 0.05 to 0.55, so the stove leaves it after sliding 1.55 either way, within
  // the 1.8 and 1.9 its limits allow.
  auto& coverZone = cover.AddComponent<eng::BoxCollider2D>(eng::Vec2{0.5f, 0.5f});
  coverZone.isTrigger = true;
  auto& uncovered = cover.AddComponent<CommonA::TriggerEvents>();
  uncovered.SetCol(coverZone);
  // The stove's body is the one target added here, so it is the stove's exit that counts as
  // uncovering the valve.
  if (auto* body = stove.object().GetComponent<eng::Collider2D>()) uncovered.AddTarget(*body);

  auto& script = hud.Script<Level19_FireBurn>();
  script.stove = &stove;
  script.handle = &valveTouch;
  script.alert = &alert.object();
  script.handleAnimator = turn;
  script.fire = fire;

  uncovered.exitWiring().AddListener(script, &Level19_FireBurn::HandleExpose);
  valveTap.mouseUpEvent.AddListener(script, &Level19_FireBurn::HandleTurnOff);
  turned->sceneEvents[0].AddListener(script, &Level19_FireBurn::StoveOff);
}

}  // namespace

SceneEntry Level19_FireBurnEntry() {
  // The stove goes to its right limit first, because the valve takes no touches until it is
  // uncovered. The last wait, 1.0 s, outlasts the 0.6 s turn, so the closing event arrives within
  // it.
  return {.build = Build,
          .solve = {SolveStep::DragToPoint("Stove", {kStove.x + 1.8f, kStove.y, 0}), SolveStep::WaitSeconds(0.2f),
                    SolveStep::TapOn("Knob"), SolveStep::WaitSeconds(1.0f)}};
}

}  // namespace scenes
