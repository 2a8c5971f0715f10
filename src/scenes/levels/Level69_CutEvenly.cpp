#include "game/levels/Level69_CutEvenly.h"

#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/kit/triggers/CollisionDetection.h"
#include "scenes/Particles.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/ClipController.h"

namespace scenes {

namespace {

constexpr float kGirlX = -0.55f;
constexpr float kHead = 1.0f;    // her head above her dress, which is what the player lifts
constexpr float kLowY = -1.2f;   // the chair all the way down: her hair runs into the floor
constexpr float kLift = 2.0f;
constexpr float kFloorTop = -2.3f;
constexpr eng::Vec3 kScissorsHome{1.85f, -1.6f, 0};
constexpr int kStrands = 5;
// Auburn, with darker locks drawn down it, so that her long hair does not read as a
// wooden chair back.
constexpr eng::Color kHairColor{0.76f, 0.4f, 0.13f, 1};
constexpr eng::Color kLockColor{0.55f, 0.27f, 0.08f, 1};
constexpr float kHairTop = 0.7f;   // head-local
constexpr float kTipTop = -2.3f;   // head-local: where the strands' ends begin (the even cut line)
constexpr float kTipLength = 0.6f;

eng::ParticleSystem& HairBits(eng::Engine& engine, eng::Object& parent, int i) {
  auto& bits = art::Drops(engine, "HairBits" + std::to_string(i + 1),
                          {.parent = &parent, .rate = 0, .lifetime = 0.8f, .speed = 0.6f, .size = 0.12f, .spread = 120,
                           .gravity = 5, .color = kHairColor, .colorAlt = kLockColor, .order = 45});
  bits.looping = false;
  bits.duration = 0.3f;
  bits.bursts = {{0, 8}};
  bits.sprite = eng::Sprite::MakeRect({6, 18}, eng::Color::White());
  bits.object().SetActive(false);
  return bits;
}

// The end of one strand; its animator plays the cut (the end drops and fades).
eng::Animator& StrandEnd(eng::Engine& engine, eng::Object& hair, int i, float x) {
  // The extra 0.05 pushes the end up under the back hair, which reaches down to -2.4 while the
  // strand starts at -2.25, so no seam shows.
  auto& end = art::ShapeSprite(engine, "Strand" + std::to_string(i + 1),
                               eng::Sprite::MakeRoundedRect({art::Pixels(0.26f), art::Pixels(kTipLength)}, 20, kHairColor),
                               {x, kTipTop - kTipLength / 2 + 0.05f, 0}, 14, &hair);
  eng::AnimationClip cut("Cut", 0.5f);
  // Position keys are absolute local positions, so the clip has to start from where this strand
  // was placed. Keys starting at zero would make it jump to the head.
  const eng::Vec3 at = end.transform().localPosition();
  cut.PositionKeys("", {{0, at}, {0.5f, at + eng::Vec3{0, -0.7f, 0}}}).AlphaKeys("", {{0, 1}, {0.5f, 0}});
  auto& animator = end.object().AddComponent<eng::Animator>(ClipController({std::move(cut)}));
  // Kept off so that the fall and fade do not begin as soon as the level is built.
  animator.SetEnabled(false);
  return animator;
}

// Carries the parts from MakeGirl to Build. The pointers are plain references to objects made
// through the engine, and strands[i] belongs with bits[i].
struct Girl {
  FixedDrag2* drag;
  eng::Object* longHair;
  eng::Object* shortHair;
  eng::Object* calm;
  eng::Object* angry;
  eng::Object* hairZone;
  std::vector<eng::Animator*> strands;
  std::vector<eng::Object*> bits;
};

Girl MakeGirl(eng::Engine& engine) {
  Girl g{};
  // The girl is grabbed by her dress to lift her (and her chair); her head sits kHead above it.
  auto& dress = art::EmojiSprite(engine, "Girl", "👗", {kGirlX, kLowY, 0}, 1.15f, 12);
  auto& girl = dress.object();
  art::ShapeSprite(engine, "Seat", eng::Sprite::MakeRoundedRect({art::Pixels(1.7f), art::Pixels(0.28f)}, 14, {0.2f, 0.2f, 0.25f, 1}),
                   {0, -0.62f, 0}, 11, &girl);
  // Long enough to stand in the floor with the chair all the way up, short enough to end
  // inside it all the way down.
  art::ShapeSprite(engine, "Pole", eng::Sprite::MakeRect({art::Pixels(0.22f), art::Pixels(2.6f)}, {0.6f, 0.62f, 0.66f, 1}),
                   {0, -2.0f, 0}, 10, &girl);
  girl.AddComponent<eng::CircleCollider2D>(0.6f);
  auto& drag = girl.AddComponent<FixedDrag2>();
  drag.onlyY = true;
  drag.limits.minLimit = {kGirlX, kLowY, 0};
  drag.limits.maxLimit = {kGirlX, kLowY + kLift, 0};
  drag.is_allowed_to_return = false;
  g.drag = &drag;

  auto& longHair = engine.CreateObject("LongHair");
  longHair.transform().SetParent(&girl.transform(), false);
  longHair.transform().SetLocalPosition({0, kHead, 0});
  art::ShapeSprite(engine, "HairBack",
                   eng::Sprite::MakeRoundedRect({art::Pixels(1.6f), art::Pixels(kHairTop - kTipTop + 0.1f)}, 60, kHairColor),
                   {0, (kHairTop + kTipTop - 0.1f) / 2, 0}, 8, &longHair);
  for (int i = 0; i < kStrands - 1; ++i)
    art::ShapeSprite(engine, "Lock", eng::Sprite::MakeRect({art::Pixels(0.05f), art::Pixels(kHairTop - kTipTop - 1.0f)}, kLockColor),
                     {-0.48f + 0.32f * static_cast<float>(i), (kHairTop + kTipTop - 1.0f) / 2 - 0.35f, 0}, 9, &longHair);
  // The fringe over her forehead: the hair is hers.
  art::ShapeSprite(engine, "Fringe", eng::Sprite::MakeRoundedRect({art::Pixels(1.05f), art::Pixels(0.3f)}, 30, kHairColor),
                   {0, 0.5f, 0}, 14, &longHair);
  for (int i = 0; i < kStrands; ++i) {
    const float x = -0.64f + 0.32f * static_cast<float>(i);
    auto& strand = StrandEnd(engine, longHair, i, x);
    g.strands.push_back(&strand);
    g.bits.push_back(&HairBits(engine, strand.object(), i).object());
    strand.object().AddComponent<eng::BoxCollider2D>(eng::Vec2{0.26f, kTipLength}).isTrigger = true;
  }
  // The whole long hair, a little wider and longer than it: scissors coming at a strand touch
  // it first.
  auto& zone = engine.CreateObject("HairZone");
  zone.transform().SetParent(&longHair.transform(), false);
  zone.transform().SetLocalPosition({0, (kHairTop + kTipTop - kTipLength) / 2, 0});
  zone.AddComponent<eng::BoxCollider2D>(eng::Vec2{1.6f + 0.5f, kHairTop - kTipTop + kTipLength + 0.5f}).isTrigger = true;
  g.hairZone = &zone;
  g.longHair = &longHair;

  // After the cut: a bob, settling onto her head.
  auto& shortHair = engine.CreateObject("ShortHair");
  shortHair.transform().SetParent(&girl.transform(), false);
  shortHair.transform().SetLocalPosition({0, 0, 0});
  art::ShapeSprite(engine, "Bob", eng::Sprite::MakeRoundedRect({art::Pixels(1.5f), art::Pixels(1.45f)}, 60, kHairColor),
                   {0, kHead - 0.05f, 0}, 8, &shortHair);
  Pulse(shortHair, "Bounce", 0.5f, {1.05f, 0.97f, 1}, false);
  shortHair.SetActive(false);
  g.shortHair = &shortHair;

  g.calm = &art::EmojiSprite(engine, "Calm", "🙂", {0, kHead + 0.05f, 0}, 1.1f, 13, &girl).object();
  g.angry = &art::EmojiSprite(engine, "Angry", "😠", {0, kHead + 0.05f, 0}, 1.1f, 13, &girl).object();
  g.angry->SetActive(false);
  return g;
}

EventDrag& Scissors(eng::Engine& engine, eng::Animator*& snip) {
  auto& s = art::EmojiSprite(engine, "Scissors", "✂️", kScissorsHome, 0.9f, 40);
  s.object().AddComponent<eng::CircleCollider2D>(art::WorldUnits(art::kFingerPixels) / 2);
  auto& drag = s.object().AddComponent<EventDrag>();
  drag.is_allowed_to_return = false;  // they stay where they are put down
  eng::AnimationClip clip("Snip", 0.3f, true);
  clip.RotationZKeys("", {{0, 0}, {0.15f, -18}, {0.3f, 0}});
  snip = &s.object().AddComponent<eng::Animator>(ClipController({std::move(clip)}));
  snip->SetEnabled(false);
  return drag;
}

void Salon(eng::Engine& engine) {
  art::ShapeSprite(engine, "Mirror", eng::Sprite::MakeRoundedRect({art::Pixels(2.2f), art::Pixels(2.1f)}, 60, {0.8f, 0.92f, 0.98f, 1},
                                                                 {0.75f, 0.6f, 0.4f, 1}, 10),
                   {kGirlX, kHead + kLowY + kLift - 0.05f, 0}, 1);
  // Down to the bottom of the play area, so that nothing of the chair shows below it.
  art::ShapeSprite(engine, "Floor", eng::Sprite::MakeRect({art::Pixels(6.0f), art::Pixels(2.8f)}, {0.78f, 0.7f, 0.62f, 1}),
                   {0, kFloorTop - 1.4f, 0}, 30);
  art::EmojiSprite(engine, "Plant", "🪴", {2.0f, -1.75f - 0.15f, 0}, 0.9f, 31);
  // How high the chair goes: a dashed ring where her head must be, on a track from where it is.
  art::ShapeSprite(engine, "Track", eng::Sprite::MakeRect({art::Pixels(0.06f), art::Pixels(kLift)}, {0.3f, 0.3f, 0.35f, 0.35f}),
                   {kGirlX + 1.05f, kHead + kLowY + kLift / 2, 0}, 2);
  art::EmojiSprite(engine, "UpArrow", "⬆️", {kGirlX + 1.05f, kHead + kLowY + kLift - 0.1f, 0}, 0.45f, 3);
  auto& mark = art::ShapeSprite(engine, "TopMark", eng::Sprite::MakeCircle(art::Pixels(1.35f), {1, 1, 1, 0.15f}),
                                {kGirlX, kHead + kLowY + kLift + 0.05f, 0}, 3);
  art::DashedRing(engine, "Dashes", {}, 1.35f, {0.2f, 0.2f, 0.25f, 0.8f}, 7, 3, 20, &mark.object());
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level69_CutEvenSounds>(
      engine, {.background = eng::Color::Hex(0xf2e9f2), .verdictSize = 240, .verdictOffset = {300, -120}});
  auto& sounds = hud.Sounds();
  sounds.scissors = hud.Loop("scissors_cutting", 0.5f);
  sounds.girlWoho = hud.Once("woohoo_girl");

  Salon(engine);
  auto g = MakeGirl(engine);
  eng::Animator* snip = nullptr;
  auto& scissors = Scissors(engine, snip);

  auto& script = hud.Script<Level69_CutEvenly>();
  script.scissorDrag = &scissors;
  script.scissorAnimator = snip;
  script.girlDrag = g.drag;
  script.longHair = g.longHair;
  script.shortHair = g.shortHair;
  // The calm face goes in as shortHairBody; it is the one already showing at the start.
  script.shortHairBody = g.calm;
  script.angryBody = g.angry;
  // Both lists keep the strand order, because the index i sent to HairCut and HairParticle below
  // has to mean the same strand in each.
  for (auto* s : g.strands) script.hairs.push_back(s);
  for (auto* b : g.bits) script.hairParticles.push_back(b);

  // The scissors snip (sound and blades) while held.
  eng::Handle<eng::Animator> blades = snip;
  scissors.OnDownEventWiring().AddListener(sounds, &Level69_CutEvenSounds::PlayScissor);
  scissors.OnDownEventWiring().AddListener([blades] {
    if (blades) blades->SetEnabled(true);
  });
  scissors.OnUpEventWiring().AddListener(sounds, &Level69_CutEvenSounds::StopScissor);
  scissors.OnUpEventWiring().AddListener([blades] {
    if (blades) blades->SetEnabled(false);
  });

  OnHeldOver(*g.hairZone, scissors.object(), script, &Level69_CutEvenly::ScissorEnter);
  eng::Handle<Level69_CutEvenly> level = &script;
  for (int i = 0; i < kStrands; ++i) {
    // Each strand watches for the scissors on its own, so one sweep cuts them one after another as
    // they are reached.
    auto& onStrand = g.strands[static_cast<size_t>(i)]->object().AddComponent<CollisionDetection>();
    onStrand.SetColliderPos(scissors.object());
    onStrand.onCompleteEvent.AddListener([level, i] {
      if (!level) return;
      level->HairCut(i);
      level->HairParticle(i);
    });
  }
}

}  // namespace

SceneEntry Level69_CutEvenlyEntry() {
  // Height of the strand ends once she is fully lifted: -1.2 + 2.0 + 1.0 - 2.3 - 0.3 = -0.8,
  // within the strands' span of -1.05 to -0.45.
  const float tipY = kLowY + kLift + kHead + kTipTop - kTipLength / 2;
  // Up to the ring; the scissors beside the strands' ends, then one sweep across all five.
  return {
      .build = Build,
      .solve = {SolveStep::DragToPoint("Girl", {kGirlX, kLowY + kLift + 0.3f, 0}, 0.6f), SolveStep::WaitSeconds(0.2f),
                SolveStep::DragToPoint("Scissors", {kGirlX + 1.35f, tipY, 0}), SolveStep::WaitSeconds(0.2f),
                SolveStep::DragToPoint("Scissors", {kGirlX - 1.35f, tipY, 0}, 1.2f), SolveStep::WaitSeconds(1.8f)}};
}

}  // namespace scenes
