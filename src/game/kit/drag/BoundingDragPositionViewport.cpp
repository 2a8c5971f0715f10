/*
 * Polls the pointer each frame and turns it into a position for the object. A press records the
 * grab offset, the frames that follow move the object towards pointer plus offset, and a release
 * ends the drag and may start the glide home. The bounding collider is tested first; the viewport
 * margin matters only for points that pass that test. The glide uses the local start position, so
 * OnCreate must have run before ResetPosition.
 */
#include "game/kit/drag/BoundingDragPositionViewport.h"

#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/framework/Preferences.h"
#include "game/framework/SoundManager.h"
#include "game/kit/drag/PointerWorld.h"

BoundingDragPositionViewport::BoundingDragPositionViewport() {
  Expose("ResetPosition", [this] { ResetPosition(); });
  Expose("ParticlesStart", [this] { ParticlesStart(); });
  Expose("ParticlesStop", [this] { ParticlesStop(); });
}

void BoundingDragPositionViewport::OnCreate() {
  myTransform = &transform();
  mainCam = eng::Camera::main();
  col = object().GetComponent<eng::Collider2D>();
  startPos = transform().localPosition();
}

void BoundingDragPositionViewport::OnHide() {
  ParticlesStop();
  isDragging = false;
}

// With no camera at all nothing counts as outside, which turns the limit off. A point exactly on
// the margin is still inside.
bool BoundingDragPositionViewport::OutsideViewport(eng::Vec3 world) const {
  eng::Camera* cam = mainCam ? mainCam.get() : eng::Camera::main();
  if (!cam) return false;
  eng::Vec3 v = cam->WorldToViewportPoint(world);
  return v.x < minX || v.x > maxX || v.y < minY || v.y > maxY;
}

void BoundingDragPositionViewport::OnUpdate() {
  if (!isDragable) return;
  auto& input = engine().system<eng::InputSystem>();
  eng::Transform& t = myTransform ? *myTransform : transform();

  // 1. Press. An open panel keeps the finger for itself: no drag starts or follows then
  // (this drag reads the raw pointer, so the panel's UI cannot shield it).
  if (input.GetMouseButtonDown() && !isDragging && !Preferences::isPause) {
    firstPos = pointer_world::PointerPoint(engine());
    // With startInCollider set, a press off the collider, or on an object without one, starts
    // nothing and ends this frame's update.
    if (startInCollider && !(col && col->OverlapPoint(firstPos.xy()))) return;
    isDragging = true;
    offset = t.position() - firstPos;
  }
  // 2. Release, anywhere.
  if (input.GetMouseButtonUp()) {
    isDragging = false;
    if (isDragSound && SoundManager::Instance) SoundManager::Instance->StopDragSoundEffect();
    if (returnOnUp) ResetPosition();
  }
  // 3.
  if (!isDragging || Preferences::isPause) return;

  // 4. The wanted point.
  eng::Vec3 pointer = pointer_world::PointerPoint(engine());
  eng::Vec2 wanted = pointer.xy() + offset.xy();
  eng::Vec3 current = t.position();
  const float speed = eng::Clamp01(dragSpeed);

  if (boundingCollider && !boundingCollider->OverlapPoint(wanted)) {
    // 5. Outside the area: slide towards its nearest point.
    eng::Vec2 c = boundingCollider->ClosestPoint(wanted);
    // Covers a share of the remaining distance per frame: at speed 0.3 and 10 units away it moves
    // 3, then 2.1.
    tempVector = current.xy() + (c - current.xy()) * speed;
  } else if (useViewportLimits && OutsideViewport({wanted.x, wanted.y, 0})) {
    // 6. Past the margin: creep up to it, never across.
    t.SetPosition({current.x, current.y, 0});
    current.z = 0;
    // The step widens with each accepted frame: at 0.02 s per frame the factors are 0.02, 0.04,
    // 0.06. A step that would cross the margin is dropped and the growth starts again from zero.
    tempTime += engine().time().deltaTime;
    float f = eng::Clamp01(tempTime);
    eng::Vec2 candidate = current.xy() + (wanted - current.xy()) * f;
    if (OutsideViewport({candidate.x, candidate.y, 0})) {
      tempTime = 0;
      return;
    }
    tempVector = candidate;
  } else {
    // 7. Free: follow by the drag speed.
    t.SetPosition({current.x, current.y, 0});
    tempVector = current.xy() + (wanted - current.xy()) * speed;
  }
  // 8.
  t.SetPosition({tempVector.x, tempVector.y, 0});
  lastPos = t.position();
}

void BoundingDragPositionViewport::ResetPosition() {
  if (col) col->SetEnabled(false);
  // The glide may outlast this component, so its end goes through a handle instead of a raw
  // pointer.
  eng::Handle<BoundingDragPositionViewport> self(this);
  eng::Tweens::LocalMove(transform(), startPos, 0.3f).OnComplete([self] {
    auto* s = self.get();
    if (!s) return;
    if (s->col) s->col->SetEnabled(true);
    s->isDragable = true;
  });
}

void BoundingDragPositionViewport::ParticlesStart() {
  for (auto& p : particles)
    if (p) p->SetActive(true);
}

void BoundingDragPositionViewport::ParticlesStop() {
  for (auto& p : particles)
    if (p) p->SetActive(false);
}
