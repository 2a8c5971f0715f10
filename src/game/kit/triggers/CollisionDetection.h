#pragma once
// Raises onCompleteEvent when the one object that counts enters this object's trigger.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

class CollisionDetection : public eng::Component {
 public:
  void SetColliderPos(eng::Object& o) { colliderPos = &o; }

 private:
  eng::Handle<eng::Object> colliderPos;

 public:
  eng::SceneEvent onCompleteEvent;

  void OnTriggerEnter2D(eng::Collider2D& other) override;
};
