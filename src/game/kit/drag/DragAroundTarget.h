#pragma once
// Swings its object along an arc of `radius` around `target` while a press that began on its
// collider is held, following the pointer's angle within minAngle..maxAngle degrees.
#include "engine/core/Component.h"

class DragAroundTarget : public eng::Component {
 public:
  // The centre.
  eng::Handle<eng::Object> target;
  float minAngle = -60;
  float maxAngle = 60;
  float radius = 2;

  // Degrees, as seen from the target.
  float CurrentAngle() const { return currentAngle; }
  float currentAngle = 0;

  void OnPointerHold() override;

 protected:
  void OnStart() override;
};
