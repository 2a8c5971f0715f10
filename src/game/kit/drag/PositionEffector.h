#pragma once
// A pull that bends objects: pressing its collider and pulling (up on the right half of the
// world, down on the left) by yMax turns every effect target from its starting angles to
// maxAngles. Once they arrive the level's "AfterCatch" is called and the effector switches
// itself off.
#include <vector>

#include "engine/core/Component.h"

class PositionEffector : public eng::Component {
 public:
  // The level script told when the targets reach maxAngles: any component that exposes
  // "AfterCatch" (the thief-catch level).
  void SetLevel(eng::Component& level) { this->level = &level; }
  void SetEffectTargets(std::vector<eng::Handle<eng::Object>> targets) { effectTargets = std::move(targets); }
  void SetMaxAngles(eng::Vec3 angles) { maxAngles = angles; }
  void SetYMax(float y) { yMax = y; }
  float EffectValue() const { return effectValue; }
  bool IsEffecting() const { return isEffecting; }
  eng::Vec2 DiffVector() const { return diffVector; }

  void OnPointerPress() override;
  void OnPointerRelease() override;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  eng::Handle<eng::Component> level;
  std::vector<eng::Handle<eng::Object>> effectTargets;
  eng::Vec2 startPos;
  eng::Vec2 currentPos;
  eng::Vec2 diffVector;
  eng::Vec3 maxAngles;
  bool isEffecting = false;
  float yMax = 2;
  float effectValue = 0;
  std::vector<eng::Vec3> defaultAngles;
};
