#include "game/levels/Level38.h"

#include <cmath>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/physics/CircleCollider2D.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/ClipController.h"
#include "scenes/levels/StagedScene.h"

namespace scenes {

namespace {

// The shelf slopes down to the left; the egg rests against the screw near its high end.
constexpr eng::Vec3 kShelfHigh{2.2f, 1.65f, 0};
constexpr eng::Vec3 kShelfLow{-0.4f, 0.9f, 0};
constexpr float kEggRadius = 0.42f;
constexpr eng::Vec3 kEgg{1.65f, 1.95f, 0};
constexpr eng::Vec3 kScrew{0.98f, 1.78f, 0};
constexpr eng::Vec3 kLanding{-1.0f, -1.75f, 0};
constexpr float kFloorY = -2.2f;
// The egg's clip: roll, drop, splat, then the tick.
constexpr float kRollEnd = 1.0f;
// The times have to stay in rising order, since the keys and events of the drop clip are laid out
// between them.
constexpr float kFallEnd = 1.45f;
constexpr float kTickAt = 2.1f;

eng::Object& Shelf(eng::Engine& engine) {
  const eng::Vec3 mid = (kShelfHigh + kShelfLow) * 0.5f;
  const eng::Vec3 d = kShelfHigh - kShelfLow;
  // The ends are 2.6 apart across and 0.75 up, which gives a length of about 2.71 and a slope of
  // about 16 degrees. The plank gets 0.2 more, so it reaches 0.1 past each end.
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  auto& plank = art::ShapeSprite(engine, "Shelf",
                                 eng::Sprite::MakeRoundedRect({art::Pixels(length + 0.2f), art::Pixels(0.2f)}, 8,
                                                              {0.55f, 0.37f, 0.22f, 1}),
                                 mid, 3);
  // The factor turns the radians of atan2 into degrees.
  plank.object().transform().SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * 57.29578f});
  // The bracket that holds it to the wall.
  art::ShapeSprite(engine, "Bracket",
                   eng::Sprite::MakeRect({art::Pixels(0.16f), art::Pixels(1.4f)}, {0.4f, 0.4f, 0.44f, 1}),
                   {kShelfHigh.x - 0.1f, kShelfHigh.y - 0.75f, 0}, 2);
  return plank.object();
}

// The egg: whole until it lands, then a splat; its clip raises the script's events.
eng::Animator& Egg(eng::Engine& engine) {
  auto& egg = engine.CreateObject("Egg");
  egg.transform().SetPosition(kEgg);
  art::EmojiSprite(engine, "Whole", "🥚", {}, kEggRadius * 2.3f, 10, &egg);
  // The splat is a child of the egg, so it travels with it unseen and is already in place when the
  // egg lands.
  auto& splat = engine.CreateObject("Broken", &egg);
  art::ShapeSprite(engine, "White", eng::Sprite::MakeCircle(art::Pixels(0.55f), eng::Color::White()), {}, 10, &splat)
      .object()
      .transform()
      .SetLocalScale({1.6f, 0.45f, 1});
  art::ShapeSprite(engine, "Yolk", eng::Sprite::MakeCircle(art::Pixels(0.2f), {1.0f, 0.75f, 0.1f, 1}),
                   {0.05f, 0.04f, 0}, 11, &splat);
  for (float x : {-0.75f, 0.7f})
    art::EmojiSprite(engine, "Shell", "🥚", {x, 0.12f, 0}, 0.35f, 11, &splat)
        .object()
        .transform()
        .SetLocalEulerAngles({0, 0, x * 60});
  splat.SetActive(false);

  // The egg's centre at the low end of the shelf: one radius above kShelfLow plus a small gap, at
  // (-0.3, 1.37).
  const eng::Vec3 rollEnd{kShelfLow.x + 0.1f, kShelfLow.y + kEggRadius + 0.05f, 0};
  eng::AnimationClip drop("EggDrop", kTickAt, false);
  // The fall speeds up although its keys are 0.15 s apart: the egg drops 0.12, then 0.98, then
  // 2.29. It ends at y -2.02, just above the floor's top edge at -2.05.
  drop.PositionKeys("", {{0, kEgg},
                         {kRollEnd, rollEnd},
                         {1.15f, {rollEnd.x - 0.3f, rollEnd.y - 0.12f, 0}},
                         {1.3f, {rollEnd.x - 0.5f, rollEnd.y - 1.1f, 0}},
                         {kFallEnd, {kLanding.x, kFloorY + 0.18f, 0}}});
  // Only the whole egg turns; rotating the parent would tilt the splat as well. Positive angles
  // turn it to the left, the way it rolls.
  drop.RotationZKeys("Whole", {{0, 0}, {kRollEnd, 330}, {kFallEnd, 420}});
  // Both pictures switch at kFallEnd, so there is no moment with both eggs or with none.
  drop.ActiveKeys("Whole", {{0, true}, {kFallEnd, false}});
  drop.ActiveKeys("Broken", {{0, false}, {kFallEnd, true}});
  // The names have to match operations of the script exactly. The tick comes 0.65 s after the
  // landing, at the clip's end, so that the splat is seen first.
  drop.AddEvent(0, "EggRollingSound");
  drop.AddEvent(0.3f, "TapScrewSound");  // the screw hits the floor
  drop.AddEvent(kRollEnd, "StopRollingSound");
  drop.AddEvent(kFallEnd, "EggBreakSound");
  drop.AddEvent(kTickAt, "EnableAnsTick");
  auto& animator = egg.AddComponent<eng::Animator>(ClipController({std::move(drop)}));
  // Otherwise the egg would start to roll as soon as the level opens, with the screw still in
  // place.
  animator.SetEnabled(false);
  return animator;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine, {.verdictSize = 240, .verdictOffset = {250, -60}});

  art::ShapeSprite(engine, "Wall",
                   eng::Sprite::MakeRect({art::Pixels(5.7f), art::Pixels(5.4f)}, {0.95f, 0.9f, 0.8f, 1}),
                   {0, 0.6f, 0}, 0);
  art::ShapeSprite(engine, "Floor",
                   eng::Sprite::MakeRect({art::Pixels(5.7f), art::Pixels(1.2f)}, {0.55f, 0.62f, 0.66f, 1}),
                   {0, kFloorY - 0.45f, 0}, 0);
  Shelf(engine);
  auto& eggDrop = Egg(engine);
  // Out of reach up there: a tap on the egg only rocks it against the screw.
  eggDrop.object().AddComponent<eng::CircleCollider2D>(kEggRadius).isTrigger = true;
  ShrugOnPress(eggDrop.object(), hud.Clip("knock"));

  // The script lives on the egg, whose clip calls its sound and tick operations by name.
  auto& script = eggDrop.object().AddComponent<Level38>();

  auto& screwSprite = art::EmojiSprite(engine, "Screw", "🔩", kScrew, 0.75f, 12);
  screwSprite.object().transform().SetLocalEulerAngles({0, 0, 16});
  screwSprite.object().AddComponent<eng::CircleCollider2D>(0.55f);
  auto& screw = screwSprite.object().AddComponent<BasicDrag>();
  screw.SetItemPickSound(hud.Clip("pickup"));
  auto& drop = engine.CreateObject("ScrewPos");
  drop.transform().SetLocalPosition({kScrew.x + 0.2f, kFloorY + 0.12f, 0});

  script.screw = &screw;
  script.screwPos = &drop;
  script.eggDrop = &eggDrop;
  script.ansChecker = &staged::TickObject(hud);
  script.tapScrew = hud.Clip("pull_out");
  script.eggRolling = hud.Clip("eggRoll");
  script.eggbrake = hud.Clip("eggCrack");
  // A tap or a tug: either way, the screw comes out.
  screw.mouseUpEvent.AddListener(script, &Level38::TapScrew);
}

eng::AudioClipRef EggRoll() {
  // A shell rolling on wood: a soft low rumble with an uneven beat.
  return eng::Synth::Noise({.seconds = 1.0f, .gain = 0.4f, .envelope = eng::kFlat,
                            .filter = {.type = eng::FilterType::LowPass, .cutoffStart = 420, .q = 1.4f},
                            .tremolo = {.hz = 9, .depth = 0.5f}, .seed = 3811},
                           "eggRoll");
}

eng::AudioClipRef EggCrack() {
  // A shell cracking on a hard floor: a sharp crack, a few crackles and a wet splat.
  std::vector<eng::MixPart> parts{
      {eng::Synth::Noise({.seconds = 0.05f, .gain = 0.7f, .envelope = eng::kPluck,
                          .filter = {.type = eng::FilterType::BandPass, .cutoffStart = 3200, .q = 1.2f}, .seed = 3821})}};
  // The crackles start at 0.04, 0.075 and 0.11 s, after the first crack has begun. Each has its
  // own seed, so they do not sound like one click repeated.
  for (int i = 0; i < 3; ++i)
    parts.push_back({eng::Synth::Noise({.seconds = 0.03f, .gain = 0.45f, .envelope = eng::kPluck,
                                        .filter = {.type = eng::FilterType::HighPass, .cutoffStart = 2500},
                                        .seed = 3822u + static_cast<uint32_t>(i)}),
                     0.04f + 0.035f * static_cast<float>(i)});
  // The splat starts at 0.06 s, under the crackles, and its filter closes from 900 to 300 Hz to
  // make it duller as it fades.
  parts.push_back({eng::Synth::Noise({.seconds = 0.22f, .gain = 0.4f,
                                      .envelope = {.attack = 0.005f, .decay = 0.2f, .sustain = 0, .release = 0.02f},
                                      .filter = {.type = eng::FilterType::LowPass, .cutoffStart = 900,
                                                 .cutoffEnd = 300},
                                      .seed = 3830}),
                   0.06f});
  return eng::Synth::Mix(parts, "eggCrack");
}

}  // namespace

SceneEntry Level38Entry() {
  // The wait of 2.6 s covers the whole clip, whose tick comes at 2.1 s. Both sounds are registered
  // under the names that Build looks up.
  return {.build = Build,
          .solve = {SolveStep::TapOn("Screw"), SolveStep::WaitSeconds(2.6f)},
          .sounds = {{"eggRoll", EggRoll}, {"eggCrack", EggCrack}}};
}

}  // namespace scenes
