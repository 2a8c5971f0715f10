#include "scenes/Feedback.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/framework/SoundManager.h"
#include "scenes/DropOnto.h"

namespace scenes {

namespace {
// Farther than this from where it was pressed, a release is a move, not a tap.
constexpr float kTapSlop = 0.15f;

constexpr float kShrugSeconds = 0.35f;

class ShrugsWhenPressed : public eng::Component {
 public:
  eng::Handle<eng::Object> shrugging;
  eng::AudioClipRef sound;
  void OnPointerPress() override {
    // One shrug at a time: a press during one would start the next from its squashed scale.
    if (busy > 0) return;
    if (auto* o = shrugging.get()) Shrug(*o, sound);
    busy = kShrugSeconds;
  }

 protected:
  void OnUpdate() override { busy -= engine().time().deltaTime; }

 private:
  float busy = 0;
};
}  // namespace

void Shrug(eng::Object& object, const eng::AudioClipRef& sound) {
  eng::Tweens::PunchScale(object.transform(), {0.14f, -0.1f, 0}, kShrugSeconds, 6, 0.6f);
  if (auto* sounds = SoundManager::Instance.get(); sounds && sound) sounds->PlaySoundEffect(sound, 0.8f);
}

void ShrugOnDropOnto(DragComponent& drag, eng::Collider2D& zone, eng::AudioClipRef sound) {
  OnDropOnto(drag, zone, [dragged = eng::Handle<DragComponent>(drag), sound](eng::Object&) {
    if (dragged) Shrug(dragged->object(), sound);
  });
}

void ShrugOnPress(eng::Object& touched, eng::AudioClipRef sound, eng::Object* shrugging) {
  auto& answer = touched.AddComponent<ShrugsWhenPressed>();
  answer.shrugging = shrugging ? shrugging : &touched;
  answer.sound = std::move(sound);
}

void ShrugOnTap(DragComponent& drag, eng::AudioClipRef sound) {
  drag.mouseUpEvent.AddListener([dragged = eng::Handle<DragComponent>(drag), sound] {
    if (!dragged) return;
    eng::Vec3 moved = dragged->transform().localPosition() - dragged->OldPosition();
    // Compares squared lengths: a release (0.1, 0.1) away gives 0.02, under 0.0225, and shrugs;
    // (0.2, 0) gives 0.04 and does not.
    if (moved.x * moved.x + moved.y * moved.y < kTapSlop * kTapSlop) Shrug(dragged->object(), sound);
  });
}

}  // namespace scenes
