#pragma once
// A drag that polls the primary pointer (no collider press needed, unless startInCollider)
// and keeps the object inside a bounding collider, sliding along its edge, and inside a
// rectangle of the viewport, creeping up to its margin instead of crossing it.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {
class Camera;
class Collider2D;
}  // namespace eng

class BoundingDragPositionViewport : public eng::Component {
 public:
  BoundingDragPositionViewport();

  // Area the object's position must stay in; none: no area limit.
  eng::Handle<eng::Collider2D> boundingCollider;
  // The component reacts at all.
  bool isDragable = false;
  bool isDragging = false;
  // Glide back to the start on every release.
  bool returnOnUp = false;
  // Stop the sound manager's drag channel on release.
  bool isDragSound = false;
  // Kept for scenes; this drag plays no drag sound of its own.
  eng::AudioClipRef dragSound;

  void SetDragSpeed(float s) { dragSpeed = s; }
  float DragSpeed() const { return dragSpeed; }

 public:
  // A drag may only begin on the object's own collider.
  bool startInCollider = false;
  // Effect objects switched on and off by ParticlesStart / ParticlesStop.
  std::vector<eng::Handle<eng::Object>> particles;

  // Keep the object inside the viewport rectangle below.
  bool useViewportLimits = false;
  void SetViewportLimits(float minX_, float maxX_, float minY_, float maxY_) {
    minX = minX_;
    maxX = maxX_;
    minY = minY_;
    maxY = maxY_;
  }

  // Glides back to the start (0.3 s, collider off), then is draggable again.
  void ResetPosition();
  void ParticlesStart();
  void ParticlesStop();

  eng::Vec3 StartPos() const { return startPos; }
  eng::Vec3 LastPos() const { return lastPos; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnHide() override;

 private:
  bool OutsideViewport(eng::Vec3 world) const;

  float dragSpeed = 0.3f;
  eng::Vec3 offset;
  eng::Vec3 firstPos;
  eng::Vec2 tempVector;
  eng::Vec3 lastPos;
  eng::Vec3 startPos;
  eng::Transform* myTransform = nullptr;
  eng::Handle<eng::Camera> mainCam;
  eng::Handle<eng::Collider2D> col;
  float minX = 0.15f, maxX = 0.85f, minY = 0.1f, maxY = 0.9f;
  float tempTime = 0;
};
