#pragma once
// Turns its object about its own axes every frame while isRotating.
#include "engine/core/Component.h"

class UpdateRotate : public eng::Component {
 public:
  UpdateRotate() {
    Expose("StartRotating", [this] { StartRotating(); });
    Expose("StopRotating", [this] { StopRotating(); });
  }
  bool isRotating = false;
  bool useDeltaTime = false;
  eng::Vec3 rotationSpeed;

  void StartRotating() { isRotating = true; }
  void StopRotating() { isRotating = false; }

 protected:
  void OnUpdate() override;
};
