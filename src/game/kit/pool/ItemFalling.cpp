/*
 * Moves one pooled item and takes it off its manager's list when it is tapped or its lifetime
 * ends. SetManager ties the pool component's expiry callback to SelfDeactivate, while Click also
 * sends the copy back itself.
 */
#include "game/kit/pool/ItemFalling.h"

#include "game/kit/pool/ItemFallManager.h"

namespace CommonA {

ItemFalling::ItemFalling() {
  Expose("Click", [this] { Click(); });
  Expose("SelfDeactivate", [this] { SelfDeactivate(); });
}

void ItemFalling::OnCreate() {
  mTrans = &transform();
  if (!pool) pool = object().GetComponent<Patterns::PoolObject>();
}

void ItemFalling::SetManager(ItemFallManager* m) {
  manager = m;
  if (auto* p = pool.get()) {
    // Capturing a handle instead of this makes the callback a no-op if the item is gone by then.
    eng::Handle<ItemFalling> self(this);
    p->OnSelfDeactivate = [self] {
      if (auto* s = self.get()) s->SelfDeactivate();
    };
  }
}

void ItemFalling::UpdateFunc(float delta) {
  eng::Transform& t = mTrans ? *mTrans : transform();
  t.SetPosition(t.position() + eng::Vec3{direction.x, direction.y, 0} * (speed * delta));
}

void ItemFalling::Click() {
  if (auto* m = manager.get()) m->RemoveItem(*this, true);
  if (auto* p = pool.get())
    p->DeactivateImmediate();
  else
    object().SetActive(false);
}

void ItemFalling::SelfDeactivate() {
  // No release here: the pool component returns the copy right after this callback.
  if (auto* m = manager.get()) m->RemoveItem(*this, false);
}

}  // namespace CommonA
