#pragma once
// Sits on each thing the uncle can eat: when the mouth (colliderPos) touches it, it tells
// the level which thing is in his mouth and raises onCompleteEvent (wired to EatObj).
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

class Level58;

class Collision58 : public eng::Component {
 public:
  void SetColliderPos(eng::Object& o) { colliderPos = &o; }

 private:
  eng::Handle<eng::Object> colliderPos;

 public:
  eng::Handle<Level58> level58;
  bool isCollide = false;
  eng::SceneEvent onCompleteEvent;

  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnTriggerExit2D(eng::Collider2D& other) override;
};
