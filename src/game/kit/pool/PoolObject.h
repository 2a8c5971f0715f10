#pragma once
// The component on every pooled copy: after disableTime seconds of being active the copy
// returns to its pool by itself, telling OnSelfDeactivate first (once).
#include <functional>

#include "engine/core/Component.h"
#include "engine/pool/ObjectPool.h"

namespace Patterns {

class PoolObject;
using PoolOfObjects = eng::ObjectPool<PoolObject>;

class PoolObject : public eng::Component {
 public:
  PoolObject();

  // Lifetime after activation; 0 or less: no automatic return.
  void SetDisableTime(float seconds) { disableTime = seconds; }
  float DisableTime() const { return disableTime; }
  // Where the copy is released (write-only in the game; the pooler sets it).
  void ObjectPool(PoolOfObjects* pool) { objectPool = eng::Handle<PoolOfObjects>(pool); }
  bool HasPool() const { return static_cast<bool>(objectPool); }

  // Called once when the lifetime runs out, then cleared.
  std::function<void()> OnSelfDeactivate;

  // Starts the lifetime wait (also when disableTime is 0 or less: then it ends next frame).
  void Deactivate();
  // Back to the pool now: routines stopped, OnSelfDeactivate cleared without a call.
  void DeactivateImmediate();

 protected:
  void OnShow() override;

 private:
  eng::Routine Lifetime(float seconds);
  void ReleaseToPool();

  float disableTime = 3;
  eng::Handle<PoolOfObjects> objectPool;
};

}  // namespace Patterns
