#include "game/kit/pool/PoolObject.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace Patterns {

PoolObject::PoolObject() {
  Expose("Deactivate", [this] { Deactivate(); });
  Expose("DeactivateImmediate", [this] { DeactivateImmediate(); });
}

void PoolObject::OnShow() {
  if (disableTime > 0) StartLifetime(disableTime);
}

// Switched off by any means: the wait is over without a report.
void PoolObject::OnHide() {
  if (!object().activeInHierarchy()) deadline_.reset();
}

void PoolObject::Deactivate() { StartLifetime(disableTime); }

void PoolObject::StartLifetime(float seconds) {
  double end = engine().time().time + std::max(0.0f, seconds);
  if (!deadline_ || end < *deadline_) deadline_ = end;
  startedInFrame_ = engine().time().frameCount;
}

void PoolObject::OnUpdate() {
  if (!deadline_ || engine().time().frameCount <= startedInFrame_) return;
  if (engine().time().time + 1e-9 < *deadline_) return;
  deadline_.reset();
  LifetimeOver();
}

void PoolObject::DeactivateImmediate() {
  StopAllRoutines();
  deadline_.reset();
  OnSelfDeactivate = nullptr;
  ReleaseToPool();
}

void PoolObject::LifetimeOver() {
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
