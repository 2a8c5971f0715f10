#pragma once
// A companion trigger for any level scene: while the one object that counts (colliderPos)
// overlaps this object's trigger, isCollide is set; its arrival raises onCompleteEvent.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

class CollisionCatWakeUp : public eng::Component {
 public:
  void SetColliderPos(eng::Object& o) { colliderPos = &o; }

 private:
  eng::Handle<eng::Object> colliderPos;

 public:
  bool isCollide = false;
  eng::SceneEvent onCompleteEvent;

  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnTriggerExit2D(eng::Collider2D& other) override;
};
