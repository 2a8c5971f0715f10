#pragma once
// Walks objectToMove's local position through a list of waypoints, one frame at a time.
// Each segment starts slow: the step variable `current` grows by speed per second and is
// reset at every waypoint. After the last waypoint the walk circles back (doLoopCircle),
// jumps back to the first point (doLoopJump) or rests; circling wins when both are set.
#include <vector>

#include "engine/core/Component.h"

class PathMoveLoopDefault : public eng::Component {
 public:
  enum class MovementType { MoveTowards = 0, Slerp = 1, Lerp = 2 };

  PathMoveLoopDefault();

  // Take `points` as the scene set them instead of building them from locationTransforms.
  bool usePointsDirectly = false;
  bool doLoopCircle = false;
  bool doLoopJump = false;
  // Waypoint objects whose local positions become `points` at the start of the scene.
  std::vector<eng::Handle<eng::Object>> locationTransforms;
  eng::Handle<eng::Object> objectToMove;
  // The waypoints, as local positions.
  std::vector<eng::Vec3> points;
  // Movement runs while set.
  bool startMove = false;
  // Growth of the step variable per second.
  float speed = 0;
  // Distance at which a waypoint counts as reached.
  float minDistanceRange = 0.05f;
  MovementType movement = MovementType::MoveTowards;

  int NextIndex() const { return nextIndex; }
  float Current() const { return current; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Arrive();

  float current = 0;
  int nextIndex = 0;
};
