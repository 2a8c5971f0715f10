#pragma once
// The component on every pooled copy: after disableTime seconds of being active the copy
// returns to its pool by itself, telling OnSelfDeactivate first (once). The lifetime is a
// deadline checked each frame rather than a routine, so taking a copy allocates nothing;
// like a routine it ends in a later frame than the one it began in, and switching the copy
// off drops it.
#include <cstdint>
#include <functional>
#include <optional>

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
  bool LifetimeRunning() const { return deadline_.has_value(); }
  // Back to the pool now: routines stopped, OnSelfDeactivate cleared without a call.
  void DeactivateImmediate();

 protected:
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;

 private:
  // Starts a lifetime wait; with one already running, the earlier end wins (as two routines
  // would: the first to end returns the copy and so stops the other).
  void StartLifetime(float seconds);
  void LifetimeOver();
  void ReleaseToPool();

  std::optional<double> deadline_;
  uint64_t startedInFrame_ = 0;

  float disableTime = 3;
  eng::Handle<PoolOfObjects> objectPool;
};

}  // namespace Patterns
