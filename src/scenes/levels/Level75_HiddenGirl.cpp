#include "game/levels/Level75_HiddenGirl.h"

#include "engine/physics/CircleCollider2D.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/ClipController.h"

namespace scenes {

namespace {

constexpr eng::Vec3 kHidden{0.9f, -1.75f, 0};  // only her bow shows above the tree
constexpr float kRise = 1.9f;

// Her dress shows once she is up out of the tree, so that the found girl is a girl, not a
// head in the ring; down in the tree it would poke out beside the trunk.
class DressAboveTheTree : public eng::Component {
 public:
  eng::Handle<eng::Object> dress;

 protected:
  void OnLateUpdate() override {
    const bool up = transform().position().y > kHidden.y + kRise * 0.6f;
    if (dress && dress->activeSelf() != up) dress->SetActive(up);
  }
};

// She hops for joy once found.
eng::Animator& Hop(eng::Object& girl) { return Pulse(girl, "GirlHop", 0.6f, {1.12f, 0.92f, 1}); }

FixedDrag& Girl(eng::Engine& engine, eng::Animator*& hop) {
  auto& girl = engine.CreateObject("Girl");
  girl.transform().SetPosition(kHidden);
  art::EmojiSprite(engine, "GirlFace", "👧", {0, 0, 0}, 1.3f, 8, &girl);
  auto& dress = art::EmojiSprite(engine, "Dress", "👗", {0, -0.95f, 0}, 1.0f, 11, &girl);  // in front of the tree
  dress.object().SetActive(false);
  girl.AddComponent<DressAboveTheTree>().dress = &dress.object();
  art::EmojiSprite(engine, "Bow", "🎀", {0.15f, 0.72f, 0}, 0.55f, 9, &girl);
  auto& grip = girl.AddComponent<eng::CircleCollider2D>(0.6f);
  grip.offset = {0, 0.45f};  // the bow is all a player sees at first
  auto& drag = girl.AddComponent<FixedDrag>();
  drag.onlyY = true;
  drag.limits.minLimit = kHidden;
  drag.limits.maxLimit = kHidden + eng::Vec3{0, kRise, 0};
  drag.is_allowed_to_return = false;
  hop = &Hop(girl);
  return drag;
}

void Farm(eng::Engine& engine) {
  art::ShapeSprite(engine, "Field", eng::Sprite::MakeRect({art::Pixels(6.0f), art::Pixels(4.4f)}, {0.55f, 0.78f, 0.4f, 1}),
                   {0, -3.0f, 0}, 1);
  art::EmojiSprite(engine, "Barn", "🏚️", {-1.6f, 0.6f, 0}, 1.8f, 2);
  art::EmojiSprite(engine, "Sun", "☀️", {1.9f, 2.45f, 0}, 1.1f, 2);  // clear of the question card
  art::EmojiSprite(engine, "Cow", "🐄", {-1.4f, -1.6f, 0}, 1.5f, 12);
  art::EmojiSprite(engine, "Sheep", "🐑", {-0.2f, -3.0f, 0}, 1.3f, 12);
  art::EmojiSprite(engine, "Tree", "🌳", {0.9f, -1.85f, 0}, 2.1f, 10);
  art::EmojiSprite(engine, "Chick", "🐥", {1.9f, -3.3f, 0}, 0.7f, 12);
  // How high she must come: a ring above the tree.
  art::ShapeSprite(engine, "TopMark",
                   eng::Sprite::MakeCircle(art::Pixels(1.5f), {1, 1, 1, 0.18f}, {1, 1, 1, 0.8f}, 5),
                   kHidden + eng::Vec3{0, kRise, 0}, 4);
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level75_HiddenGirlSounds>(engine, {.background = eng::Color::Hex(0xbfe3f7)});
  auto& sounds = hud.Sounds();
  sounds.cow = hud.Once("moo", 0.7f);
  sounds.sheep = hud.Once("baa", 0.7f);
  sounds.girlGiggle = hud.Once("giggle_girl");

  Farm(engine);
  eng::Animator* hop = nullptr;
  auto& girl = Girl(engine, hop);

  auto& script = hud.Script<Level75_HiddenGirl>();
  script.girlDrag = &girl;
  script.girlAnimator = hop;

  girl.mouseDownEvent.AddListener(sounds, &Level75_HiddenGirlSounds::PlayDrag);
}

}  // namespace

SceneEntry Level75_HiddenGirlEntry() {
  return {
      .build = Build,
      .solve = {SolveStep::DragToPoint("Girl", kHidden + eng::Vec3{0, kRise + 0.3f, 0}), SolveStep::WaitSeconds(0.3f)}};
}

}  // namespace scenes
