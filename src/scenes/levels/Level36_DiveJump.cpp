#include "game/levels/Level36_DiveJump.h"

#include <vector>

#include "engine/audio/Synth.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/kit/triggers/AnimationEventsScript.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/ClipController.h"

namespace scenes {

namespace {

// Shared by the pool, its drag limits, the shadow, the dotted arc, the end of the jump and the
// solve step, so that they stay in one column when it changes.
constexpr float kPoolX = 1.05f;
constexpr float kPoolLow = -2.55f;   // where the pool starts, far below her jump
constexpr float kPoolHigh = 0.55f;   // the top of the lift
constexpr float kLanding = 0.2f;     // the pool height her jump ends in (the shadow)
constexpr eng::Vec2 kPoolSize{2.0f, 0.75f};
constexpr eng::Vec3 kBoard{-1.25f, 2.45f, 0};
constexpr eng::Color kWater{0.3f, 0.68f, 0.95f, 1};
constexpr eng::Color kRim{0.96f, 0.96f, 1.0f, 1};

// A short whimper repeated: "uh-uh-uhhh", low and soft, with silence to loop on.
eng::AudioClipRef SadSob() {
  using namespace eng;
  std::vector<MixPart> parts;
  const float starts[] = {0, 0.22f, 0.44f};
  const float lengths[] = {0.16f, 0.16f, 0.5f};
  // The first two sobs sink from 480 to 420 Hz, while the longer third one sinks to 330 Hz for the
  // drawn-out last note.
  for (int i = 0; i < 3; ++i)
    parts.push_back({Synth::Tone({.wave = Wave::Triangle, .seconds = lengths[i], .gain = 0.22f,
                                  .envelope = {.attack = 0.02f, .decay = 0.1f, .sustain = 0.6f, .release = 0.08f},
                                  .freqPath = {480, 450, i == 2 ? 330.0f : 420.0f},
                                  .vibrato = {.hz = 7, .depth = 0.5f},
                                  .filter = {.type = FilterType::LowPass, .cutoffStart = 1600, .q = 0.9f}}),
                     starts[i]});
  // A silent tone of 1.4 s stretches the mix: the last sob starts at 0.44 s and is 0.5 s long, so
  // about 0.46 s of quiet follows before a loop starts over.
  parts.push_back({Synth::Tone({.freqStart = 0, .freqEnd = 0, .seconds = 1.4f, .gain = 0}), 0});
  return Synth::Mix(parts, "sadSob");
}

// Pool pictures: water with a white rim, the front water layer drawn over a girl inside.
eng::SpriteRef PoolWater() {
  return eng::Sprite::MakeRoundedRect({art::Pixels(kPoolSize.x), art::Pixels(kPoolSize.y)}, 40, kWater, kRim, 10);
}

void Tower(eng::Engine& engine) {
  // The centre lies half the 5.3 height below the top, so the leg runs from y 2.1, right under the
  // board, to -3.2. The ground's top is at -2.9, so the foot overlaps it and no gap shows.
  art::ShapeSprite(engine, "TowerLeg",
                   eng::Sprite::MakeRect({art::Pixels(0.35f), art::Pixels(5.3f)}, {0.62f, 0.62f, 0.68f, 1}),
                   {-2.15f, kBoard.y - 0.35f - 2.65f, 0}, 2);
  art::ShapeSprite(engine, "Board",
                   eng::Sprite::MakeRoundedRect({art::Pixels(1.55f), art::Pixels(0.16f)}, 12, {0.95f, 0.55f, 0.2f, 1}),
                   {-1.45f, kBoard.y - 0.42f, 0}, 3);
  // Her jump: a dotted arc from the board to the landing shadow.
  const eng::Vec2 from{kBoard.x + 0.2f, kBoard.y + 0.2f}, to{kPoolX, kLanding + 0.25f};
  // The dots leave out both ends, with t from 1/9 to 8/9. The term 1.6t(1 - t) bends the straight
  // line upwards, by 0.4 at t = 0.5. For i = 3, t is 1/3 and the dot lies at about (-0.35, 2.27).
  for (int i = 1; i < 9; ++i) {
    float t = static_cast<float>(i) / 9;
    eng::Vec3 p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t + 1.6f * t * (1 - t), 0};
    art::ShapeSprite(engine, "JumpDot", eng::Sprite::MakeCircle(art::Pixels(0.1f), {1, 1, 1, 0.9f}), p, 4);
  }
}

// The lift: a rail the pool slides on, and the pool's shadow where her jump ends.
void Lift(eng::Engine& engine) {
  // The rail is 3.5 long around y -1, from -2.75 to 0.75, which is 0.2 past the pool's centre at
  // either end of its travel.
  art::ShapeSprite(engine, "LiftRail",
                   eng::Sprite::MakeRect({art::Pixels(0.12f), art::Pixels(kPoolHigh - kPoolLow + 0.4f)},
                                         {0.45f, 0.45f, 0.52f, 1}),
                   {kPoolX + kPoolSize.x / 2 + 0.2f, (kPoolHigh + kPoolLow) / 2, 0}, 2);
  art::ShapeSprite(engine, "PoolShadow",
                   eng::Sprite::MakeRoundedRect({art::Pixels(kPoolSize.x), art::Pixels(kPoolSize.y)}, 40,
                                                {0.2f, 0.5f, 0.8f, 0.18f}, {1, 1, 1, 0.8f}, 6),
                   {kPoolX, kLanding, 0}, 3);
  art::EmojiSprite(engine, "LiftArrows", "↕️", {kPoolX + kPoolSize.x / 2 + 0.2f, kPoolLow - 0.15f, 0}, 0.45f, 5);
}

// The jump: up off the board, over, and down into the shadow, with a flip.
eng::AnimationClip JumpClip() {
  eng::AnimationClip jump("Jump", 0.6f);
  // The first key is the spot where the standing girl is, so that swapping one picture for the
  // other shows no jerk. The empty path stands for the animated object itself.
  jump.PositionKeys("", {{0, kBoard},
                         {0.2f, {-0.4f, kBoard.y + 0.6f, 0}},
                         {0.4f, {0.55f, 1.5f, 0}},
                         {0.6f, {kPoolX, kLanding + 0.15f, 0}}});
  jump.RotationZKeys("", {{0, 0}, {0.6f, -200}});
  // Placed at the clip's full length of 0.6 s, so it has to move if that length changes. The
  // AnimationEventsScript sits on the same object as the animator to receive it.
  jump.AddEvent(0.6f, "AnimComplete");
  return jump;
}

// The girl on the board, and the girl in the air with her jump (hidden until she jumps).
AnimationEventsScript& Girl(eng::Engine& engine, Level36_DiveJump& script) {
  auto& standing = art::EmojiSprite(engine, "GirlStanding", "🧍‍♀️", kBoard, 0.95f, 10).object();
  auto& girl = art::EmojiSprite(engine, "Girl", "🤸‍♀️", kBoard, 0.95f, 10).object();
  auto& animator = girl.AddComponent<eng::Animator>(ClipController({JumpClip()}));
  // With the animator disabled and the object inactive, the jump cannot start by itself when the
  // level opens; the script gets both handles.
  animator.SetEnabled(false);
  auto& landed = girl.AddComponent<AnimationEventsScript>();
  girl.SetActive(false);
  script.girlStanding = &standing;
  script.girl = &girl;
  script.girlAnimator = &animator;
  return landed;
}

// Where a jump that came down short of the pool fell: a dotted drop from the end of her jump
// (the shadow) to the water, laid out when the failed landing shows. It says why she cries:
// the pool was lower than her jump, and she fell the rest.
class FallMarks : public eng::Component {
 public:
  eng::Handle<eng::Object> pool;
  std::vector<eng::Handle<eng::Object>> dots;

 protected:
  void OnShow() override {
    if (!pool) return;
    const float top = kLanding + 0.15f, bottom = pool->transform().position().y + 0.45f;
    for (size_t i = 0; i < dots.size(); ++i) {
      auto* dot = dots[i].get();
      if (!dot) continue;
      const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(dots.size());
      dot->transform().SetPosition({kPoolX, top + (bottom - top) * t, 0});
      dot->SetActive(bottom < top - 0.2f);
    }
  }
};

// The front water drawn over the crying girl, parked away until she lands, and the spots on
// the pool it moves to.
void FailWater(eng::Engine& engine, eng::Object& pool, Level36_DiveJump& script) {
  // Both markers are children of the pool, so they give the right place at whatever height the
  // pool was left. The water pieces have no parent here and wait at y -9.
  auto& topPos = engine.CreateObject("WaterTopPos", &pool);
  topPos.transform().SetLocalPosition({0, -0.05f, 0});
  auto& layerPos = engine.CreateObject("WaterLayerPos", &pool);
  layerPos.transform().SetLocalPosition({0, -0.2f, 0});
  auto& waterTop = art::ShapeSprite(engine, "WaterTopFail",
                                    eng::Sprite::MakeRect({art::Pixels(kPoolSize.x - 0.2f), art::Pixels(0.12f)},
                                                          {0.85f, 0.95f, 1, 0.9f}),
                                    {0, -9, 0}, 11)
                       .object();
  auto& waterLayer = art::ShapeSprite(engine, "WaterLayerFail",
                                      eng::Sprite::MakeRoundedRect({art::Pixels(kPoolSize.x - 0.1f), art::Pixels(0.35f)},
                                                                   20, {0.3f, 0.68f, 0.95f, 0.85f}),
                                      {0, -9, 0}, 10)
                         .object();
  script.waterTopFailGirl = &waterTop;
  script.waterTopPosFailGirl = &topPos;
  script.waterLayerFailGirl = &waterLayer;
  script.waterLayerPosFailGirl = &layerPos;
}

void Build(eng::Engine& engine) {
  auto hud =
      BuildHud(engine, {.background = eng::Color::Hex(0xd6eefc), .verdictSize = 220, .verdictOffset = {-300, 200}});
  art::ShapeSprite(engine, "Ground", eng::Sprite::MakeRect({art::Pixels(6.0f), art::Pixels(2.4f)}, {0.55f, 0.78f, 0.45f, 1}),
                   {0, -4.1f, 0}, 1);
  Tower(engine);
  Lift(engine);

  auto& script = hud.Script<Level36_DiveJump>();
  auto& landed = Girl(engine, script);

  // The pool and everything that rides with it.
  auto& water = art::ShapeSprite(engine, "Pool", PoolWater(), {kPoolX, kPoolLow, 0}, 8);
  auto& pool = water.object();
  pool.AddComponent<eng::BoxCollider2D>(eng::Vec2{kPoolSize.x + 0.3f, kPoolSize.y + 0.5f});
  auto& drag = pool.AddComponent<FixedDrag>();
  drag.onlyY = true;
  drag.limits.minLimit = {kPoolX, kPoolLow, 0};
  drag.limits.maxLimit = {kPoolX, kPoolHigh, 0};
  drag.is_allowed_to_return = false;
  drag.SetItemPickSound(hud.Clip("pickup"));
  auto& success = art::EmojiSprite(engine, "GirlSuccess", "🏊‍♀️", {0, 0.25f, 0}, 0.95f, 9, &pool).object();
  success.SetActive(false);
  auto& fail = art::EmojiSprite(engine, "GirlFail", "😭", {0, 0.3f, 0}, 0.85f, 9, &pool).object();
  auto& marks = fail.AddComponent<FallMarks>();
  marks.pool = &pool;
  for (int i = 0; i < 6; ++i) {
    auto& dot = art::ShapeSprite(engine, "FallDot", eng::Sprite::MakeCircle(art::Pixels(0.08f), {0.3f, 0.3f, 0.35f, 0.7f}),
                                 {kPoolX, kLanding, 0}, 4);
    dot.object().SetActive(false);
    marks.dots.emplace_back(&dot.object());
  }
  fail.SetActive(false);
  FailWater(engine, pool, script);
  // Beside her, not over her face.
  auto& splash = art::EmojiSprite(engine, "WaterSplash", "💦", {-0.7f, 0.6f, 0}, 0.9f, 12, &pool).object();
  splash.SetActive(false);

  auto& jump = art::MakeButton(*hud.levelUi, "JumpBtn", {300, 150}, {-190, -470}, art::kBlue, "Jump", "🤸");

  script.correctImage = hud.correct;
  script.drag = &drag;
  script.jumpButton = &jump;
  script.girlSuccess = &success;
  script.girlFail = &fail;
  script.waterSplashFront = &splash;
  script.jumpClip = hud.Clip("whoosh");
  script.waterSplashClip = hud.Clip("splash");
  script.girlHappyClip = hud.Clip("woohoo_girl");
  script.girlSadClip = hud.Clip("sadSob");

  jump.onClick.AddListener(script, &Level36_DiveJump::JumpFunction);
  landed.completionEventWiring().AddListener(script, &Level36_DiveJump::Jumped);
  hud.ui->btnsToDisableOnCompletion.push_back(&jump);
}

}  // namespace

SceneEntry Level36_DiveJumpEntry() {
  // The pool is dragged exactly onto the shadow before the button is tapped, and the last wait
  // leaves ample time for the 0.6 s jump and what follows it. The sound's key has to match the
  // name Build asks for.
  return {.build = Build,
          .solve = {SolveStep::DragToPoint("Pool", {kPoolX, kLanding, 0}), SolveStep::WaitSeconds(0.3f),
                    SolveStep::TapOn("JumpBtn"), SolveStep::WaitSeconds(2.2f)},
          .sounds = {{"sadSob", [] { return SadSob(); }}}};
}

}  // namespace scenes
