#include "game/levels/Level31_TurnOffKettle.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

constexpr eng::Vec3 kKettle{0, 0.4f, 0};
constexpr float kBaseY = -1.2f;
// The switch is the whole answer: a finger-sized target, almost a world unit tall.
constexpr eng::Vec2 kSwitchSize{330, 180};

eng::Object& Kettle(eng::Engine& engine, const char* name, bool heating) {
  auto& root = engine.CreateObject(name);
  root.transform().SetPosition(kKettle);
  if (heating)
    art::ShapeSprite(
        engine, "Glow",
        eng::Sprite::MakeEllipse({art::Pixels(2.9f), art::Pixels(2.3f)}, {1.0f, 0.45f, 0.2f, 0.3f}, "glow"), {0, 0, 0},
        4, &root);
  art::EmojiSprite(engine, "Teapot", "🫖", {0, 0, 0}, 2.6f, 6, &root);
  return root;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level31_TurnOffKettleSounds>(engine);
  auto& sounds = hud.Sounds();
  sounds.button = hud.Once("switchClick");
  sounds.electricBuzz = hud.Loop("electricHum", 0.5f);
  sounds.boil = hud.Loop("boilBubbles", 0.4f);
  sounds.whistle = hud.Loop("kettleWhistle", 0.28f);

  auto& before = Kettle(engine, "KettleBefore", true);
  auto& after = Kettle(engine, "KettleAfter", false);
  after.SetActive(false);
  art::ShapeSprite(engine, "Base",
                   eng::Sprite::MakeRoundedRect({art::Pixels(3.0f), art::Pixels(1.1f)}, 48, art::kInk, {}, 0, "base"),
                   {0, kBaseY, 0}, 3);

  // Steam pours out of the lid while it boils.
  auto& smoke = art::Puffs(engine, "Smoke", {.pos = {0.15f, 1.6f, 0}, .spriteName = "steam", .radius = 0.12f});

  // The switch sits on the base, over the picture.
  // Under the ON switch lies its OFF side, what the player sees once it is pressed.
  auto& off = art::Panel(*hud.levelUi, "KettleSwitchOff",
                         {.size = kSwitchSize,
                          .pos = {0, art::Pixels(kBaseY)},
                          .fill = art::kInkSoft,
                          .radius = 48,
                          .takesTouches = false});
  art::Label(off, "Label",
             {.text = "OFF",
              .fontSize = 64,
              .size = kSwitchSize - eng::Vec2{16, 16},
              .color = eng::Color::White(),
              .bold = true});
  auto& button = art::MakeButton(*hud.levelUi, "KettleSwitch", kSwitchSize, {0, art::Pixels(kBaseY)}, art::kRed, "ON",
                                 {}, art::kCenter, 64);
  hud.ui->btnsToDisableOnCompletion.emplace_back(&button);

  // An ice cube to try: it cools nothing and slides back.
  auto& ice = art::DraggableEmoji(engine, "Ice", {.glyph = "🧊", .pos = {-1.6f, -2.5f, 0}, .order = 10});

  auto& script = hud.Script<Level31_TurnOffKettle>();
  script.drags = {&ice};
  // On the hot kettle the ice only sizzles.
  auto& hot = before.AddComponent<eng::BoxCollider2D>(eng::Vec2{2.4f, 2.2f});
  hot.isTrigger = true;
  ShrugOnDropOnto(ice, hot, hud.Clip("melt"));
  script.kettleBefore = &before;
  script.kettleAfter = &after;
  script.button = &button.object();
  script.smoke = &smoke;
  button.onClick.AddListener(script, &Level31_TurnOffKettle::PressButton);
}

}  // namespace

SceneEntry Level31_TurnOffKettleEntry() { return {.build = Build, .solve = {SolveStep::TapOn("KettleSwitch")}}; }

}  // namespace scenes
