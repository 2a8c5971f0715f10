#include "game/kit/pool/PoolObject.h"

namespace Patterns {

PoolObject::PoolObject() {
  Expose("Deactivate", [this] { Deactivate(); });
  Expose("DeactivateImmediate", [this] { DeactivateImmediate(); });
}

void PoolObject::OnShow() {
  if (disableTime > 0) StartRoutine(Lifetime(disableTime));
}

void PoolObject::Deactivate() { StartRoutine(Lifetime(disableTime)); }

void PoolObject::DeactivateImmediate() {
  StopAllRoutines();
  OnSelfDeactivate = nullptr;
  ReleaseToPool();
}

eng::Routine PoolObject::Lifetime(float seconds) {
  co_await eng::WaitSeconds{seconds};
  if (OnSelfDeactivate) {
    // Cleared before the call, so the callback runs once even if it re-enters.
    auto told = std::move(OnSelfDeactivate);
    OnSelfDeactivate = nullptr;
    told();
  }
  ReleaseToPool();
}

void PoolObject::ReleaseToPool() {
  if (auto* pool = objectPool.get()) {
    pool->Release(*this);
  } else {
    // Its pool went with its pooler: the copy just goes out of play.
    object().SetActive(false);
  }
}

}  // namespace Patterns
