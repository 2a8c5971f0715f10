/*
 * Carries a draggable object through press, hold and release. An accepted press stores the
 * glide-back position and the grab offset, each hold moves the object towards pointer plus offset,
 * and the release starts the glide and raises mouseUpEvent as rule_ demands. All three do nothing
 * while the pause flag is set. The fixed drags reuse CanFollow, PointerWorldPoint and MoveToward,
 * passing in a limited target.
 */
#include "game/kit/drag/DragComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/framework/Preferences.h"
#include "game/framework/SoundManager.h"

namespace {
constexpr float kGlideSeconds = 0.5f;
// Moves shorter than this per frame do not start the drag sound.
constexpr float kDragSoundDistance = 0.05f;

void PlayEffect(const eng::AudioClipRef& clip) {
  // A scene without a sound manager stays silent rather than failing.
  if (auto* sm = SoundManager::Instance.get()) sm->PlaySoundEffect(clip, 1);
}
void StopDragSound() {
  if (auto* sm = SoundManager::Instance.get()) sm->StopDragSoundEffect();
}
}  // namespace

DragComponent::DragComponent(UpEventRule rule) : rule_(rule) {
  Expose("ResetPosition", [this] { ResetPosition(); });
}

void DragComponent::OnCreate() {
  col = object().GetComponent<eng::Collider2D>();
  oldPosition = transform().localPosition();
}

eng::Vec3 DragComponent::PointerWorldPoint() const {
  eng::Vec2 p = engine().system<eng::InputSystem>().mousePosition();
  if (auto* cam = eng::Camera::main()) return cam->ScreenToWorldPoint({p.x, p.y, screenPoint.z});
  return eng::ScreenToWorldThroughMain(engine(), p);
}

void DragComponent::OnPointerPress() {
  if (Preferences::isPause || !is_dragable) return;
  isDragging = true;
  // Taken as a local position because the glide back is a local move; the offset below is in world
  // space like the pointer.
  oldPosition = transform().localPosition();
  offset = transform().position() - PointerWorldPoint();
  if (itemPickSound) PlayEffect(itemPickSound);
  if (isChangeSortingOrder) transform().SetAsLastSibling();
  mouseDownEvent.Raise();
}

bool DragComponent::CanFollow() const { return !Preferences::isPause && is_dragable && isDragging; }

void DragComponent::OnPointerHold() {
  if (!CanFollow()) return;
  MoveToward(PointerWorldPoint() + offset);
}

void DragComponent::MoveToward(eng::Vec3 target) {
  // NaN would make the object vanish; it counts as no movement.
  const float f = std::isnan(DragSpeed) ? 0.0f : std::clamp(DragSpeed, 0.0f, 1.0f);
  const eng::Vec3 current = transform().position();
  // Covers a share of the remaining distance: a factor of 1 lands on the target at once, 0.25
  // covers 2 of 8 units and then 1.5.
  const eng::Vec3 next = current + (target - current) * f;
  transform().SetPosition(next);
  if (isDragSound && eng::Vec3::Distance(next, lastDragPosition) > kDragSoundDistance)
    if (auto* sm = SoundManager::Instance.get()) sm->PlayDragSoundEffect(DragSound, 1);
  lastDragPosition = next;
}

void DragComponent::GlideBack(bool rearm) {
  eng::Handle<eng::Collider2D> c = col;
  if (auto* cp = c.get()) cp->SetEnabled(false);
  eng::Handle<DragComponent> self(this);
  // Component and collider are held by separate handles, so the collider is switched on again even
  // if this component is gone by the end of the glide.
  eng::Tweens::LocalMove(transform(), oldPosition, kGlideSeconds).OnComplete([c, self, rearm] {
    if (auto* cp = c.get()) cp->SetEnabled(true);
    if (auto* s = self.get(); s && rearm) {
      s->is_dragable = true;
      s->is_allowed_to_return = true;
    }
  });
}

void DragComponent::OnPointerRelease() {
  if (Preferences::isPause) return;
  isDragging = false;
  if (is_allowed_to_return) {
    // The glide starts before the event is raised, so the collider is already off by then.
    GlideBack(false);
    if (rule_ != UpEventRule::Always) mouseUpEvent.Raise();
  }
  // Always is left out of the branch above and raised here, so a gliding release does not raise it
  // twice.
  if (rule_ == UpEventRule::Always) mouseUpEvent.Raise();
  if (isDragSound) StopDragSound();
  if (isReleaseSound && is_dragable) PlayEffect(itemReleaseSound);
  if (rule_ == UpEventRule::WhenReturningThenFlag && callMouUp) mouseUpEvent.Raise();
}

void DragComponent::ResetPosition() {
  GlideBack(true);
  if (isDragSound) StopDragSound();
}
