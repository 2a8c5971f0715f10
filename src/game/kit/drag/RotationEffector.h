#pragma once
// A knob turned by circling a finger around it, within zMinLimit..zMaxLimit degrees; the
// upper limit shrinks to 0 as the linked arc drag goes from its minimum to its maximum angle.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
// Complete, not forward-declared: the handle below needs to see that it is a component.
#include "game/kit/drag/DragAroundTarget.h"

class RotationEffector : public eng::Component {
 public:
  void SetDragTarget(DragAroundTarget& drag) { dragTarget = &drag; }
  void SetLimits(float zMin, float zMax) {
    zMinLimit = zMin;
    zMaxLimit = zMax;
  }
  void SetTurnSpeed(float k) { turnSpeed = k; }
  float ZMinLimit() const { return zMinLimit; }
  float ZMaxLimit() const { return zMaxLimit; }

  eng::SceneEvent OnDown;

  void OnPointerPress() override;
  void OnPointerHold() override;
  void OnPointerRelease() override {}

 protected:
  void OnStart() override;

 private:
  // Unit direction from the object to the pointer point (zero when closer than 0.00001).
  eng::Vec3 DirectionToPointer() const;

  eng::Handle<DragAroundTarget> dragTarget;
  float baseMinLimit = 0, baseMaxLimit = 0;
  float zMinLimit = 0, zMaxLimit = 0;
  float startAngle = 0;
  float turnSpeed = 0;
  eng::Vec3 startPos, inputPos;
  eng::Vec3 lastRot;
  float angle = 0;
  eng::Vec3 target;
};
