#pragma once
// Makes one pooler reachable scene-wide through its static instance.
#include "engine/core/Component.h"
#include "game/kit/pool/ObjectPooler.h"

class ObjectPoolManager : public eng::Component {
 public:
  // The most recently created manager; empty once its scene is gone.
  static inline eng::Handle<ObjectPoolManager> inst;

  eng::Handle<Patterns::ObjectPooler> pool;

 protected:
  void OnCreate() override { inst = this; }
};
