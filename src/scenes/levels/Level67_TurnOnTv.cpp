/*
 * Builds a room where a vase stands in front of a wall socket and a plug has to be raised into it
 * to bring a television to life. The vase can be dragged away freely, while the plug slides on a
 * vertical rail under the socket. Holding the plug over a trigger zone there calls the level
 * script, which holds the plug, the vase, the socket and the inactive screen. The room is made of
 * world-space sprites but the plug is a UI node, so its positions are converted between world
 * units and pixels.
 */
#include "game/levels/Level67_TurnOnTv.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/kit/drag/FixedDrag.h"
#include "game/kit/triggers/CollisionDetection.h"
#include "game/kit/tween/TweenScale.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

// Shared anchor in world units: the plate, the vase, the plug's rail and the trigger zone are all
// placed from it. The plug moves only in y, so its rail must keep the socket's x.
constexpr eng::Vec3 kSocket{1.45f, -1.2f, 0};
// The plug's parent sits below the socket; local units are reference pixels, and at local
// y 38.4 the plug's pins are in the socket.
constexpr eng::Vec3 kPlugHome{kSocket.x, kSocket.y - 0.65f, 0};
constexpr float kPlugStartY = -200;  // on the floor, in the parent's pixels

eng::Object& Television(eng::Engine& engine) {
  auto& tv = engine.CreateObject("TV");
  tv.transform().SetPosition({-0.55f, 1.0f, 0});
  art::ShapeSprite(engine, "Frame",
                   eng::Sprite::MakeRoundedRect({art::Pixels(3.6f), art::Pixels(2.5f)}, 40, {0.25f, 0.22f, 0.26f, 1}),
                   {}, 2, &tv);
  art::ShapeSprite(engine, "Glass",
                   eng::Sprite::MakeRoundedRect({art::Pixels(3.2f), art::Pixels(2.1f)}, 24, {0.06f, 0.07f, 0.09f, 1}),
                   {}, 3, &tv);
  art::ShapeSprite(engine, "Stand",
                   eng::Sprite::MakeRect({art::Pixels(1.4f), art::Pixels(0.2f)}, {0.25f, 0.22f, 0.26f, 1}),
                   {0, -1.45f, 0}, 2, &tv);
  // Spans local y -1.45 to -1.15, overlapping both the frame's lower edge at -1.25 and the stand's
  // top at -1.35, so no gap shows.
  art::ShapeSprite(engine, "Neck",
                   eng::Sprite::MakeRect({art::Pixels(0.3f), art::Pixels(0.3f)}, {0.25f, 0.22f, 0.26f, 1}),
                   {0, -1.3f, 0}, 2, &tv);
  return tv;
}

// The picture has the same size as the glass and a higher sorting order, so it covers the dark
// glass completely once the object is active. Being a child of the television, it keeps its place
// on it.
eng::Object& Screen(eng::Engine& engine, eng::Object& tv) {
  auto& screen = engine.CreateObject("TVScreen", &tv);
  art::ShapeSprite(engine, "Picture",
                   eng::Sprite::MakeRoundedRect({art::Pixels(3.2f), art::Pixels(2.1f)}, 24, {0.45f, 0.78f, 1.0f, 1}),
                   {}, 4, &screen);
  art::ShapeSprite(engine, "Grass",
                   eng::Sprite::MakeRect({art::Pixels(3.0f), art::Pixels(0.45f)}, {0.35f, 0.75f, 0.35f, 1}),
                   {0, -0.7f, 0}, 5, &screen);
  art::EmojiSprite(engine, "Show", "🦁", {0, 0, 0}, 1.2f, 6, &screen);
  screen.SetActive(false);
  return screen;
}

// A wall socket: a plate with two holes.
eng::Object& Socket(eng::Engine& engine) {
  auto& plate = art::ShapeSprite(engine, "Socket",
                                 eng::Sprite::MakeRoundedRect({art::Pixels(0.9f), art::Pixels(0.9f)}, 24,
                                                              eng::Color::White(), {0.6f, 0.6f, 0.62f, 1}, 5),
                                 kSocket, 2);
  for (float x : {-0.17f, 0.17f})
    art::ShapeSprite(engine, "Hole", eng::Sprite::MakeCircle(art::Pixels(0.14f), {0.2f, 0.2f, 0.22f, 1}), {x, 0.05f, 0},
                     3, &plate.object());
  return plate.object();
}

// The plug, drawn in the parent's pixels: two pins, a body and the cable hanging from it.
FixedDrag& Plug(eng::Engine& engine, eng::Object& levelUi) {
  auto& home = art::UiNode(levelUi, "PlugRail", {10, 10}, {art::Pixels(kPlugHome.x), art::Pixels(kPlugHome.y)});
  auto& plug = art::UiNode(home, "Plug", {120, 160}, {0, kPlugStartY});
  art::Panel(
      plug, "Cable",
      {.size = {22, 110}, .pos = {0, -100}, .fill = {0.15f, 0.15f, 0.17f, 1}, .radius = 8, .takesTouches = false});
  for (float x : {-32.0f, 32.0f})
    art::Panel(plug, "Pin",
               {.size = {16, 70}, .pos = {x, 95}, .fill = {0.8f, 0.7f, 0.35f, 1}, .radius = 4, .takesTouches = false});
  // Made after the cable and pins so that it is drawn over their inner ends: the pins start at y
  // 60 and the cable ends at -45, both inside the body's -65 to 65.
  art::Panel(plug, "Body", {.size = {120, 130}, .fill = {0.15f, 0.15f, 0.17f, 1}, .radius = 28, .takesTouches = false});
  // Wider than the 120-pixel body for an easier grip, and tall enough to reach the pin tips at y
  // 130.
  plug.AddComponent<eng::BoxCollider2D>(eng::Vec2{200, 260});
  auto& drag = plug.AddComponent<FixedDrag>();
  // Up and down its cable only, from the floor to just under the socket.
  drag.onlyY = true;
  // The limits are world positions, while the plug's own position is in the rail's pixels, hence
  // the conversion. Their x is 0 although the rail stands at x 1.45, so this setup depends on
  // onlyY.
  drag.limits.minLimit = {0, kPlugHome.y + art::WorldUnits(kPlugStartY), 0};
  drag.limits.maxLimit = {0, kPlugHome.y + art::WorldUnits(38.4f), 0};
  drag.SetItemPickSound(sounds::Clip(engine, "pickup"));
  return drag;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine);

  art::ShapeSprite(engine, "Wall",
                   eng::Sprite::MakeRect({art::Pixels(5.7f), art::Pixels(5.0f)}, {0.93f, 0.86f, 0.76f, 1}),
                   {0, 0.3f, 0}, 0);
  art::ShapeSprite(engine, "Floor",
                   eng::Sprite::MakeRect({art::Pixels(5.7f), art::Pixels(1.8f)}, {0.7f, 0.52f, 0.36f, 1}),
                   {0, -2.8f, 0}, 0);
  auto& tv = Television(engine);
  auto& screen = Screen(engine, tv);
  auto& socket = Socket(engine);
  // Order 8 puts the vase in front of the socket's 2 and 3. Its collider spans x 0.9 to 2.0 and y
  // -2.2 to -0.6, enclosing the whole plate.
  auto& vaseSprite = art::EmojiSprite(engine, "Vase", "🏺", {kSocket.x, kSocket.y - 0.2f, 0}, 1.7f, 8);
  vaseSprite.object().AddComponent<eng::BoxCollider2D>(eng::Vec2{1.1f, 1.6f});
  auto& vase = vaseSprite.object().AddComponent<BasicDrag>();
  vase.is_allowed_to_return = false;  // it stays where the player puts it
  vase.SetItemPickSound(hud.Clip("pickup"));
  auto& plug = Plug(engine, *hud.levelUi);

  auto& script = hud.Script<Level67_TurnOnTv>();
  script.plugSwitch = &plug;
  script.vase = &vase;
  script.tvScreen = &screen;
  script.plugClip = hud.Clip("plugIn");
  script.tvOnClip = hud.Clip("tvOn");
  script.socket = &socket;
  script.correctImage = hud.correct;

  // The picture opens from a line, as an old tube does, with its sound.
  screen.transform().SetLocalScale({1, 0.04f, 1});
  auto& open = screen.AddComponent<TweenScale>();
  open.scaleTo = {1, 1, 1};
  open.scaleTime = 0.25f;
  open.completeCallbackAllowed = true;
  open.completeEvent.AddListener(script, &Level67_TurnOnTv::playTvSound);

  // A trigger just below the socket's centre, spanning y -1.75 to -1.25, so the rising plug meets
  // it on its way up.
  auto& zone = engine.CreateObject("SocketZone");
  zone.transform().SetPosition({kSocket.x, kSocket.y - 0.3f, 0});
  zone.AddComponent<eng::BoxCollider2D>(eng::Vec2{0.8f, 0.5f}).isTrigger = true;
  OnHeldOver(zone, plug.object(), script, &Level67_TurnOnTv::PlugInSwitch);
}

}  // namespace

SceneEntry Level67_TurnOnTvEntry() {
  // The vase is moved aside first, because it stands in front of the socket the plug is dragged
  // to.
  return {.build = Build,
          .solve = {SolveStep::DragToPoint("Vase", {-1.6f, -2.6f, 0}), SolveStep::DragTo("Plug", "Socket"),
                    SolveStep::WaitForObject("TVScreen", 2)}};
}

}  // namespace scenes
