/*
 * Builds a room with a cracked pipe, water dripping into a puddle, a valve wheel and a drum. Most
 * of the scene is made of world sprites, but the wheel is a UI button laid over the valve body, so
 * it is tapped and not dragged. The drum can be dropped under the leak for a splash and a shrug,
 * while the wheel's click goes to the script. The water hangs under one object, which the script
 * receives together with both pictures of the girl.
 */
#include "game/levels/Level72_StopLeak.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

constexpr float kPipeY = 1.7f;
constexpr float kLeakX = -0.7f;
// Used twice: in world units for the valve body and, through art::Pixels, for the UI wheel.
// Keeping both on this constant keeps the wheel on its valve.
constexpr eng::Vec3 kWheel{1.55f, kPipeY, 0};
constexpr eng::Color kPipe{0.55f, 0.58f, 0.62f, 1};
constexpr eng::Color kValveRed{0.85f, 0.2f, 0.2f, 1};

void Pipe(eng::Engine& engine) {
  art::ShapeSprite(engine, "Pipe",
                   eng::Sprite::MakeRect({art::Pixels(5.8f), art::Pixels(0.45f)}, kPipe, {0.4f, 0.42f, 0.46f, 1}, 4),
                   {0, kPipeY, 0}, 2);
  art::ShapeSprite(engine, "Crack",
                   eng::Sprite::MakeEllipse({art::Pixels(0.35f), art::Pixels(0.16f)}, {0.2f, 0.25f, 0.3f, 1}),
                   {kLeakX, kPipeY - 0.16f, 0}, 3);
  art::ShapeSprite(engine, "ValveBody",
                   eng::Sprite::MakeRoundedRect({art::Pixels(0.6f), art::Pixels(0.7f)}, 14, {0.42f, 0.44f, 0.48f, 1}),
                   kWheel, 3);
}

// Drops that fall from the crack for ever, and the puddle they make.
eng::Object& Leak(eng::Engine& engine) {
  // Left at the origin, so the children's local positions and the offset of the collider added in
  // Build can be read as world positions.
  auto& leak = engine.CreateObject("LeakingWater");
  art::ShapeSprite(engine, "Puddle",
                   eng::Sprite::MakeEllipse({art::Pixels(1.8f), art::Pixels(0.45f)}, {0.45f, 0.7f, 1.0f, 0.8f}),
                   {kLeakX, -2.85f, 0}, 1, &leak);
  for (int i = 0; i < 4; ++i) {
    auto& drop =
        art::EmojiSprite(engine, "Drop" + std::to_string(i + 1), "💧", {kLeakX, kPipeY - 0.35f, 0}, 0.45f, 4, &leak);
    // Falls from y 1.35 to -2.75, just above the puddle's middle, in one second. InQuad starts
    // slowly and speeds up, as a falling drop does.
    eng::Tweens::LocalMoveY(drop.transform(), -2.75f, 1.0f)
        .SetEase(eng::Ease::InQuad)
        .SetDelay(0.25f * static_cast<float>(i))
        .SetLoops(-1, eng::LoopType::Restart);
  }
  return leak;
}

// The valve's wheel: a red rim with four spokes, a button the player taps.
eng::Button& Wheel(eng::Object& levelUi) {
  auto& rim = art::UiNode(levelUi, "Wheel", {250, 250}, {art::Pixels(kWheel.x), art::Pixels(kWheel.y)});
  auto& image = rim.AddComponent<eng::Image>();
  image.sprite = eng::Sprite::MakeCircle(250, eng::Color::Clear(), kValveRed, 30);
  // Two bars through the middle make four spokes. Being children of the rim, they turn whenever it
  // does.
  for (float angle : {0.0f, 90.0f}) {
    auto& spoke = art::Panel(rim, "Spoke", {.size = {230, 28}, .fill = kValveRed, .radius = 10});
    // Spokes and hub take no touches, so a tap on them falls to the rim's image, the graphic the
    // button uses.
    spoke.GetComponent<eng::Image>()->raycastTarget = false;
    spoke.transform().SetLocalEulerAngles({0, 0, angle});
  }
  art::Panel(rim, "Hub", {.size = {70, 70}, .fill = {0.6f, 0.12f, 0.12f, 1}, .radius = 35, .takesTouches = false});
  auto& button = rim.AddComponent<eng::Button>();
  button.targetGraphic = &image;
  return button;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine);

  art::ShapeSprite(engine, "Wall",
                   eng::Sprite::MakeRect({art::Pixels(5.7f), art::Pixels(4.8f)}, {0.85f, 0.9f, 0.93f, 1}), {0, 0.4f, 0},
                   0);
  art::ShapeSprite(engine, "Floor",
                   eng::Sprite::MakeRect({art::Pixels(5.7f), art::Pixels(1.6f)}, {0.66f, 0.62f, 0.58f, 1}),
                   {0, -2.8f, 0}, 0);
  Pipe(engine);
  auto& leak = Leak(engine);
  auto& girl = art::EmojiSprite(engine, "Girl", "🙍‍♀️", {-1.85f, -1.7f, 0}, 1.7f, 6);
  auto& girlHappy = art::EmojiSprite(engine, "GirlHappy", "🙆‍♀️", {-1.85f, -1.7f, 0}, 1.7f, 6);
  // Shares her spot with the unhappy girl, so it stays off until she is to be replaced.
  girlHappy.object().SetActive(false);
  auto& drum = art::DraggableEmoji(
      engine, "Drum", {.glyph = "🛢️", .pos = {1.5f, -2.3f, 0}, .size = 1.5f, .radius = 0.7f, .order = 7});
  auto& wheel = Wheel(*hud.levelUi);

  auto& script = hud.Script<Level72_StopLeak>();
  script.dippingClip = hud.Clip("drip");
  script.spinHandleClip = hud.Clip("spinHandle");
  script.girlHappyClip = hud.Clip("girlHappy");
  script.wheel = &wheel;
  script.drum = &drum;
  // Under the leak the drum catches a drop, but the pipe leaks on.
  auto& underLeak = leak.AddComponent<eng::BoxCollider2D>(eng::Vec2{1.6f, 2.4f});
  // Together with the size this covers x -1.5 to 0.1 and y -3.0 to -0.6, the lower part of the
  // fall. The drum starts with its left edge at 0.8, so it is outside until dragged.
  underLeak.offset = {kLeakX, -1.8f};
  underLeak.isTrigger = true;
  ShrugOnDropOnto(drum, underLeak, hud.Clip("splash"));
  script.leakingWater = &leak;
  script.girl = &girl.object();
  script.girlHappy = &girlHappy.object();
  script.correctImage = hud.correct;

  wheel.onClick.AddListener(script, &Level72_StopLeak::TapWheel);
  // Puts the wheel on the HUD's list of buttons to disable on completion; it is made by this
  // level, so it has to be added by hand.
  hud.ui->btnsToDisableOnCompletion.push_back(&wheel);
}

}  // namespace

SceneEntry Level72_StopLeakEntry() {
  // Tries the drum first and then the wheel. The steps find objects by name, so renaming Drum,
  // Wheel or GirlHappy above means changing them here too.
  return {.build = Build,
          .solve = {SolveStep::DragToPoint("Drum", {kLeakX, -2.3f, 0}), SolveStep::WaitSeconds(0.6f),
                    SolveStep::TapOn("Wheel"), SolveStep::WaitForObject("GirlHappy", 3)}};
}

}  // namespace scenes
