#include "scenes/levels/Level72_StopLeak.h"

#include "engine/audio/SoundLibrary.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/kit/drag/BasicDrag.h"
#include "game/levels/Level72_StopLeak.h"
#include "scenes/GameArt.h"
#include "scenes/Hud.h"
#include "scenes/levels/LevelSoundsB.h"

namespace scenes {

namespace {

constexpr const char* kName = "Level72_StopLeak";
constexpr const char* kQuestion = "Stop the leak!";
constexpr const char* kHint = "A drum only catches the water. Tap the red wheel on the pipe to turn the water off.";
constexpr float kPx = eng::kPixelsPerUnit;
constexpr float kPipeY = 1.7f;
constexpr float kLeakX = -0.7f;
constexpr eng::Vec3 kWheel{1.55f, kPipeY, 0};
constexpr eng::Color kPipe{0.55f, 0.58f, 0.62f, 1};
constexpr eng::Color kValveRed{0.85f, 0.2f, 0.2f, 1};

void Pipe(eng::Engine& engine) {
  art::ShapeSprite(engine, "Pipe", eng::Sprite::MakeRect({5.8f * kPx, 0.45f * kPx}, kPipe, {0.4f, 0.42f, 0.46f, 1}, 4),
                   {0, kPipeY, 0}, 2);
  art::ShapeSprite(engine, "Crack", eng::Sprite::MakeEllipse({0.35f * kPx, 0.16f * kPx}, {0.2f, 0.25f, 0.3f, 1}),
                   {kLeakX, kPipeY - 0.16f, 0}, 3);
  art::ShapeSprite(engine, "ValveBody", eng::Sprite::MakeRoundedRect({0.6f * kPx, 0.7f * kPx}, 14, {0.42f, 0.44f, 0.48f, 1}),
                   kWheel, 3);
}

// Drops that fall from the crack for ever, and the puddle they make.
eng::Object& Leak(eng::Engine& engine) {
  auto& leak = engine.CreateObject("LeakingWater");
  art::ShapeSprite(engine, "Puddle", eng::Sprite::MakeEllipse({1.8f * kPx, 0.45f * kPx}, {0.45f, 0.7f, 1.0f, 0.8f}),
                   {kLeakX, -2.85f, 0}, 1, &leak);
  for (int i = 0; i < 4; ++i) {
    auto& drop = art::EmojiSprite(engine, "Drop" + std::to_string(i + 1), "💧", {kLeakX, kPipeY - 0.35f, 0}, 0.45f, 4, &leak);
    eng::Tweens::LocalMoveY(drop.transform(), -2.75f, 1.0f)
        .SetEase(eng::Ease::InQuad)
        .SetDelay(0.25f * static_cast<float>(i))
        .SetLoops(-1, eng::LoopType::Restart);
  }
  return leak;
}

// The valve's wheel: a red rim with four spokes, a button the player taps.
eng::Button& Wheel(eng::Object& levelUi) {
  auto& rim = art::UiNode(levelUi, "Wheel", {250, 250}, {kWheel.x * kPx, kWheel.y * kPx});
  auto& image = rim.AddComponent<eng::Image>();
  image.sprite = eng::Sprite::MakeCircle(250, eng::Color::Clear(), kValveRed, 30);
  for (float angle : {0.0f, 90.0f}) {
    auto& spoke = art::Panel(rim, "Spoke", {230, 28}, {0, 0}, kValveRed, 10);
    spoke.GetComponent<eng::Image>()->raycastTarget = false;
    spoke.transform().SetLocalEulerAngles({0, 0, angle});
  }
  art::Panel(rim, "Hub", {70, 70}, {0, 0}, {0.6f, 0.12f, 0.12f, 1}, 35).GetComponent<eng::Image>()->raycastTarget = false;
  auto& button = rim.AddComponent<eng::Button>();
  button.targetGraphic = &image;
  return button;
}

void Build(eng::Engine& engine) {
  HudOptions options;
  options.question = kQuestion;
  options.hint = kHint;
  auto hud = BuildHud(engine, options);

  art::ShapeSprite(engine, "Wall", eng::Sprite::MakeRect({5.7f * kPx, 4.8f * kPx}, {0.85f, 0.9f, 0.93f, 1}), {0, 0.4f, 0}, 0);
  art::ShapeSprite(engine, "Floor", eng::Sprite::MakeRect({5.7f * kPx, 1.6f * kPx}, {0.66f, 0.62f, 0.58f, 1}),
                   {0, -2.8f, 0}, 0);
  Pipe(engine);
  auto& leak = Leak(engine);
  auto& girl = art::EmojiSprite(engine, "Girl", "🙍‍♀️", {-1.85f, -1.7f, 0}, 1.7f, 6);
  auto& girlHappy = art::EmojiSprite(engine, "GirlHappy", "🙆‍♀️", {-1.85f, -1.7f, 0}, 1.7f, 6);
  girlHappy.object().SetActive(false);
  auto& drumSprite = art::EmojiSprite(engine, "Drum", "🛢️", {1.5f, -2.3f, 0}, 1.5f, 7);
  drumSprite.object().AddComponent<eng::BoxCollider2D>(eng::Vec2{1.1f, 1.4f});
  auto& drum = drumSprite.object().AddComponent<BasicDrag>();
  drum.SetItemPickSound(engine.system<eng::SoundLibrary>().Get("pickup"));
  auto& wheel = Wheel(*hud.levelUi);

  auto& script = engine.CreateObject(kName).AddComponent<Level72_StopLeak>();
  script.dippingClip = sounds::Drip();
  script.spinHandleClip = sounds::SpinHandle();
  script.girlHappyClip = sounds::GirlHappy();
  script.wheel = &wheel;
  script.drum = &drum;
  script.leakingWater = &leak;
  script.girl = &girl.object();
  script.girlHappy = &girlHappy.object();
  script.correctImage = hud.correct;

  eng::Handle<Level72_StopLeak> level = &script;
  wheel.onClick.AddListener([level] {
    if (level) level->TapWheel();
  });
  hud.ui->btnsToDisableOnCompletion.push_back(&wheel);
}

}  // namespace

SceneEntry Level72_StopLeakEntry() {
  return {kName, Build,
          {SolveStep::DragToPoint("Drum", {kLeakX, -2.3f, 0}), SolveStep::WaitSeconds(0.6f), SolveStep::TapOn("Wheel"),
           SolveStep::WaitForObject("GirlHappy", 3)},
          kHint};
}

}  // namespace scenes
