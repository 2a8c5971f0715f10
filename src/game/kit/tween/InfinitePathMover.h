#pragma once
// An endless circuit through waypoint objects at constant speed (world units per second).
// A waypoint mirrored in the scene (negative local horizontal scale) is a marker: from the
// moment the mover reaches it, the mover faces the other way.
#include <vector>

#include "engine/core/Component.h"

class InfinitePathMover : public eng::Component {
 public:
  InfinitePathMover();

  eng::Handle<eng::Object> objectToMove;
  std::vector<eng::Handle<eng::Object>> points;
  float speed = 3;
  float reachDistance = 0.05f;

  // Starts the circuit; nothing without a mover, with fewer than two waypoints, or while
  // it already runs.
  void StartMove();
  // Stops it; the waypoint being approached is kept for the next StartMove.
  void StopMove();

  int Index() const { return index; }
  bool IsMoving() const { return isMoving; }
  float OriginalAbsScaleX() const { return originalAbsScaleX; }

 protected:
  void OnStart() override;

 private:
  eng::Routine MoveLoop();
  void Step(float dt);

  int index = 0;
  bool isMoving = false;
  eng::RoutineHandle moveRoutine;
  float originalAbsScaleX = 0;
};
