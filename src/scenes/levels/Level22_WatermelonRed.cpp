/*
 * Lays out a whole watermelon and a hidden broken one at the same spot, with a coconut and a
 * feather below. Build hands these to the level script and wires the drops: the coconut on the
 * trigger zone calls CoconutHit, while the feather only shrugs. A release on the red part calls
 * TapRed. The solve steps follow the same path, waiting for the broken melon before they tap its
 * red.
 */
#include "game/levels/Level22_WatermelonRed.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/kit/tween/TweenScale.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

constexpr eng::Vec3 kMelon{0.2f, 0.3f, 0};
constexpr eng::Vec2 kMelonSize{3.0f, 2.3f};

// A whole watermelon: a green oval with dark stripes.
void WholeMelon(eng::Engine& engine, eng::Object& parent) {
  const eng::Color dark{0.10f, 0.42f, 0.18f, 1};
  art::ShapeSprite(engine, "Rind",
                   eng::Sprite::MakeEllipse({art::Pixels(kMelonSize.x), art::Pixels(kMelonSize.y)},
                                            {0.36f, 0.70f, 0.30f, 1}, "melon rind"),
                   {0, 0, 0}, 5, &parent);
  for (int i = 0; i < 5; ++i) {
    float x = -1.0f + 0.5f * static_cast<float>(i);
    float bend = x * 0.12f;
    // Stripes stand at x = -1, -0.5, 0, 0.5 and 1. The middle one has the full 2.3 units, the
    // outer two 2.3 * 0.75 = 1.725, so they follow the outline of the oval.
    float h = kMelonSize.y * (1.0f - 0.25f * std::abs(x));
    // A gentle curve that bulges outwards like the rind.
    std::vector<eng::Vec2> curve;
    for (int k = 0; k <= 8; ++k) {
      float t = static_cast<float>(k) / 8;
      // 4t(1 - t) is 0 at both ends and 1 halfway, so bend is the largest sideways shift. It takes
      // its sign from x: left stripes bow left, right ones bow right, and the middle one stays
      // straight.
      curve.push_back({0.5f + bend * 4 * t * (1 - t), 0.02f + 0.96f * t});
    }
    auto stripe = eng::Sprite::MakeLine({art::Pixels(0.5f), art::Pixels(h)}, curve, dark, 14, "stripe");
    art::ShapeSprite(engine, "Stripe" + std::to_string(i), stripe, {x, 0, 0}, 6, &parent);
  }
}

BasicDrag& Thing(eng::Engine& engine, const char* name, const char* glyph, eng::Vec3 pos) {
  return art::DraggableEmoji(engine, name, {.glyph = glyph, .pos = pos, .size = 1.3f, .radius = 0.65f});
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level22_WatermelonSounds>(engine);
  auto& sounds = hud.Sounds();
  sounds.collide = hud.Once("melonCrack");
  sounds.drag = hud.Once("pickup");

  auto& melon = engine.CreateObject("Watermelon");
  melon.transform().SetPosition(kMelon);
  WholeMelon(engine, melon);
  auto& trigger = engine.CreateObject("MelonTrigger");
  trigger.transform().SetPosition(kMelon);
  // The zone is 2.7 by 2.07 units, a tenth less than the drawing each way. It has its own object,
  // so it does not depend on which melon is shown.
  auto& zone = trigger.AddComponent<eng::BoxCollider2D>(kMelonSize * 0.9f);
  zone.isTrigger = true;

  // Broken open: two red halves, one tap target over both.
  auto& after = engine.CreateObject("WatermelonAfter");
  after.transform().SetPosition(kMelon);
  art::EmojiSprite(engine, "LeftHalf", "🍉", {-0.75f, 0, 0}, 1.9f, 6, &after)
      .object()
      .transform()
      .SetLocalEulerAngles({0, 0, 12});
  art::EmojiSprite(engine, "RightHalf", "🍉", {0.8f, -0.1f, 0}, 1.9f, 6, &after).flipX = true;
  auto& red = engine.CreateObject("Red", &after);
  red.AddComponent<eng::BoxCollider2D>(eng::Vec2{3.2f, 1.9f});
  // Taps arrive as the release of a locked drag.
  auto& redTap = red.AddComponent<BasicDrag>();
  redTap.is_dragable = false;
  redTap.is_allowed_to_return = false;
  // Once broken open, the red pulses gently: there is still something to do.
  auto& pulse = after.AddComponent<TweenScale>();
  // The tween sits on the parent, so both halves and the tap target scale together.
  pulse.scaleTo = {1.06f, 1.06f, 1};
  pulse.scaleTime = 0.35f;
  pulse.isRepeatDelay = true;
  pulse.initialDelay = 1.0f;
  pulse.repeatDelay = 1.5f;
  after.SetActive(false);

  auto& coconut = Thing(engine, "Coconut", "🥥", {-1.5f, -2.4f, 0});
  auto& feather = Thing(engine, "Feather", "🪶", {1.5f, -2.4f, 0});

  auto& script = hud.Script<Level22_WatermelonRed>();
  script.drags = {&coconut, &feather};
  script.watermelon = &melon;
  script.trigger = &trigger;
  script.watermelonAfter = &after;

  OnDropOnto(coconut, zone, script, &Level22_WatermelonRed::CoconutHit);
  ShrugOnDropOnto(feather, zone, hud.Clip("whoosh"));  // too light to break anything
  redTap.mouseUpEvent.AddListener(script, &Level22_WatermelonRed::TapRed);
}

}  // namespace

SceneEntry Level22_WatermelonRedEntry() {
  // The drag aims at Watermelon, which shares its centre with the trigger zone. These names must
  // match the objects made in Build.
  return {.build = Build,
          .solve = {SolveStep::DragTo("Coconut", "Watermelon"), SolveStep::WaitForObject("WatermelonAfter", 2),
                    SolveStep::WaitSeconds(0.6f), SolveStep::TapOn("WatermelonAfter/Red")}};
}

}  // namespace scenes
