#include "game/levels/Level23_BalloonSize.h"

#include <algorithm>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/kit/triggers/CollisionDetection.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/ClipController.h"

namespace scenes {

namespace {

constexpr eng::Vec3 kBoyFace{-1.35f, -0.9f, 0};
constexpr eng::Vec3 kBlowSpot{0.35f, -0.55f, 0};  // where a balloon sits while he blows it up
constexpr int kBalloons = 3;
constexpr int kBiggest = 2;  // the flattest one now

struct BalloonLook {
  eng::Vec3 home;
  eng::Color color;
  float flat;  // scale before he blows it up: the flattest is not the smallest later
  float full;  // scale once inflated
};
constexpr BalloonLook kLooks[kBalloons] = {
    {{-1.75f, 1.55f, 0}, {0.93f, 0.30f, 0.32f, 1}, 0.8f, 0.9f},
    {{0.0f, 1.55f, 0}, {0.26f, 0.52f, 0.96f, 1}, 0.62f, 1.15f},
    {{1.75f, 1.55f, 0}, {0.98f, 0.74f, 0.12f, 1}, 0.46f, 1.55f},
};
constexpr float kBalloonW = 1.0f;
constexpr float kBalloonH = 1.2f;

// The boy's faces: one animator state each.
eng::Animator& Boy(eng::Engine& engine) {
  auto& boy = engine.CreateObject("Boy");
  boy.transform().SetPosition(kBoyFace);
  art::EmojiSprite(engine, "Shirt", "👕", {0, -1.15f, 0}, 1.35f, 4, &boy);
  art::EmojiSprite(engine, "Normal", "🙂", {0, 0, 0}, 1.4f, 5, &boy);
  // Facing the balloon he blows into.
  auto& blowing = art::EmojiSprite(engine, "Blow", "😮‍💨", {0, 0, 0}, 1.4f, 5, &boy);
  blowing.transform().SetLocalScale({-1, 1, 1});
  blowing.object().SetActive(false);
  art::EmojiSprite(engine, "Happy", "😄", {0, 0, 0}, 1.4f, 5, &boy).object().SetActive(false);
  art::EmojiSprite(engine, "Cap", "🧢", {0.05f, 0.62f, 0}, 1.0f, 6, &boy);
  auto face = [](const char* name, bool normal, bool blow, bool happy) {
    eng::AnimationClip clip(name, 0.1f);
    clip.ActiveKeys("Normal", {{0, normal}}).ActiveKeys("Blow", {{0, blow}}).ActiveKeys("Happy", {{0, happy}});
    return clip;
  };
  return boy.AddComponent<eng::Animator>(ClipController(
      {face("BoyNormal", true, false, false), face("BoyBlow", false, true, false), face("BoyHappy", false, false, true)}));
}

// A balloon drawn flat; its animator blows it up to its full size; its ring (the trigger
// that chooses it) appears once it is full.
struct Balloon {
  BasicDrag* drag;
  eng::Animator* animator;
  eng::Object* choose;
  BasicDrag* chooseTap;
};

Balloon MakeBalloon(eng::Engine& engine, int i, const eng::AudioClipRef& pick) {
  const auto& look = kLooks[i];
  auto& body = art::ShapeSprite(
      engine, "Balloon" + std::to_string(i + 1),
      eng::Sprite::MakeEllipse({art::Pixels(kBalloonW), art::Pixels(kBalloonH)}, eng::Color::White(), "balloon"), look.home, 10);
  auto& o = body.object();
  // Flat: pale, limp and squashed; it takes its colour and shape as he blows it up.
  const eng::Color pale{0.55f + 0.45f * look.color.r, 0.55f + 0.45f * look.color.g, 0.55f + 0.45f * look.color.b, 1};
  body.color = pale;
  o.transform().SetLocalScale({look.flat, look.flat * 0.7f, 1});
  art::ShapeSprite(engine, "Shine", eng::Sprite::MakeEllipse({art::Pixels(0.22f), art::Pixels(0.34f)}, {1, 1, 1, 0.55f}),
                   {-0.22f, 0.25f, 0}, 11, &o);
  art::ShapeSprite(engine, "Knot",
                   eng::Sprite::MakePolygon({art::Pixels(0.2f), art::Pixels(0.14f)}, {{0.5f, 1}, {0, 0}, {1, 0}},
                                            look.color),
                   {0, -0.64f, 0}, 10, &o);
  art::ShapeSprite(engine, "String",
                   eng::Sprite::MakeLine({art::Pixels(0.2f), art::Pixels(0.9f)}, {{0.5f, 1}, {0.2f, 0.6f}, {0.7f, 0.3f}, {0.4f, 0}},
                                         art::kInkSoft, 3),
                   {0, -1.15f, 0}, 9, &o);
  o.AddComponent<eng::CircleCollider2D>(std::max(0.6f, art::WorldUnits(art::kFingerPixels) / 2 / look.flat));  // flat, a finger wide
  auto& drag = o.AddComponent<BasicDrag>();
  drag.SetItemPickSound(pick);
  drag.isChangeSortingOrder = true;

  eng::AnimationClip grow("Grow", 1.0f);
  grow.ScaleKeys("", {{0, {look.flat, look.flat * 0.7f, 1}}, {1.0f, {look.full, look.full, 1}}});
  grow.ColorKeys("", {{0, pale}, {0.6f, look.color}});
  auto& animator = o.AddComponent<eng::Animator>(ClipController({std::move(grow)}));
  animator.SetEnabled(false);

  // The ring that says "full: you may choose me"; drawn on top, so it takes the tap.
  auto& ring = art::ShapeSprite(engine, "Choose" + std::to_string(i + 1),
                                eng::Sprite::MakeCircle(art::Pixels(1.35f), {1, 1, 1, 0.12f}, {1, 1, 1, 0.95f}, 6),
                                {0, 0, 0}, 12, &o);
  ring.object().AddComponent<eng::CircleCollider2D>(0.68f);
  auto& tap = ring.object().AddComponent<BasicDrag>();
  tap.is_dragable = false;
  tap.is_allowed_to_return = false;
  ring.object().SetActive(false);
  return {&drag, &animator, &ring.object(), &tap};
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level23_BalloonSizeSounds>(engine, {.verdictSize = 190, .verdictOffset = {-30, -30}});
  auto& sounds = hud.Sounds();
  sounds.balloonPop = hud.Once("balloon_pop");
  sounds.inflating = hud.Once("inflate");

  auto& boy = Boy(engine);
  // Where he blows: a faint ring beside his mouth.
  art::ShapeSprite(engine, "BlowMark", eng::Sprite::MakeCircle(art::Pixels(1.1f), {1, 1, 1, 0.25f}, art::kInkSoft, 4),
                   kBlowSpot, 2);
  auto& boyZone = engine.CreateObject("BoyZone");
  boyZone.transform().SetPosition(kBoyFace + eng::Vec3{0.55f, -0.35f, 0});
  boyZone.AddComponent<eng::BoxCollider2D>(eng::Vec2{2.6f, 2.9f}).isTrigger = true;

  auto& script = hud.Script<Level23_BalloonSize>();
  script.boyAnimator = &boy;
  script.correctIndex = kBiggest;
  script.returnPositions = kLooks[0].home;
  eng::Handle<Level23_BalloonSize> level = &script;
  auto pick = hud.Clip("pickup");
  auto knock = hud.Clip("knock");
  for (int i = 0; i < kBalloons; ++i) {
    auto b = MakeBalloon(engine, i, pick);
    script.balloonAnimators.push_back(b.animator);
    script.balloonDrags.push_back(b.drag);
    script.balloonTriggers.push_back(b.choose);
    script.positions.push_back(kBlowSpot + eng::Vec3{0, 0.35f * kLooks[i].full, 0});

    auto& near = boyZone.AddComponent<CollisionDetection>();
    near.SetColliderPos(b.drag->object());
    near.onCompleteEvent.AddListener([level, i] {
      if (level) level->BoyAnimation(i);
    });
    // Dropped on the boy: it stays for him (no glide home), and he blows it up.
    eng::Handle<BasicDrag> drag = b.drag;
    OnDropOnto(*b.drag, *boyZone.GetComponent<eng::Collider2D>(), [level, drag, i](eng::Object&) {
      if (!level || !drag || drag->is_dragable == false) return;
      StayWhereDropped(*drag);
      level->BalloonSizeUp(i);
    });
    eng::Handle<BasicDrag> tap = b.chooseTap;
    b.chooseTap->mouseUpEvent.AddListener([level, tap, knock, i] {
      if (!level || !tap) return;
      // Not all full yet: the ring only shrugs, so the tap is seen to arrive.
      if (level->sizeUpCount < kBalloons) Shrug(tap->object(), knock);
      level->TriggerPress(i);
    });
  }
}

}  // namespace

SceneEntry Level23_BalloonSizeEntry() {
  return {.build = Build,
          .solve = {SolveStep::DragTo("Balloon1", "BlowMark"), SolveStep::WaitSeconds(2.4f),
                    SolveStep::DragTo("Balloon2", "BlowMark"), SolveStep::WaitSeconds(2.4f),
                    SolveStep::DragTo("Balloon3", "BlowMark"), SolveStep::WaitSeconds(2.4f),
                    SolveStep::TapOn("Choose3"), SolveStep::WaitSeconds(0.3f)}};
}

}  // namespace scenes
