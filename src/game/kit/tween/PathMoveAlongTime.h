#pragma once
// A straight move of the local position from where the object stood at the start of the scene
// to endPosition, over timeToComplete seconds.
#include "engine/core/Component.h"

class PathMoveAlongTime : public eng::Component {
 public:
  PathMoveAlongTime();

  // Local position to reach.
  eng::Vec3 endPosition;
  float timeToComplete = 0;
  // Set when the move has ended; the move stops.
  bool isCompleted = false;

  // Replaces the start with the given local position.
  void SetStartPosition(eng::Vec3 startPos) { startPosition = startPos; }
  // Runs the move again from its start.
  void ResetAndRestart();
  float elapsed() const { return time; }
  eng::Vec3 StartPosition() const { return startPosition; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  float time = 0;
  eng::Vec3 startPosition;
};
