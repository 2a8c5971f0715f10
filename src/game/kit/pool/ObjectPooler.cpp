#include "game/kit/pool/ObjectPooler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Patterns {

void ObjectPooler::OnCreate() {
  PoolOfObjects::Hooks hooks;
  hooks.create = [this] { return MakeCopy(); };
  hooks.onGet = [](PoolObject& p) { p.object().SetActive(true); };
  hooks.onRelease = [](PoolObject& p) { p.object().SetActive(false); };
  hooks.onDestroy = [](PoolObject& p) { p.engine().Destroy(p.object()); };
  objectPool = std::make_unique<PoolOfObjects>(std::move(hooks), collectionCheck, defaultCapacity, maxSize);
}

PoolObject* ObjectPooler::MakeCopy() {
  if (!objectTemplate) {
    eng::Debug::LogError("ObjectPooler " + object().Path() + " has no template to copy");
    return nullptr;
  }
  PoolObject& copy = objectTemplate(engine());
  copy.ObjectPool(objectPool.get());
  // A recipe builds its copy active, so the copy showed before the recipe had set it up
  // (its lifetime, say). Switched off here, it starts its life cleanly when the get hook
  // switches it on.
  copy.object().SetActive(false);
  ++copiesMade_;
  return &copy;
}

PoolObject* ObjectPooler::Take() {
  // Before creation (an inactive pooler) there is no pool yet.
  if (!objectPool) return nullptr;
  return objectPool->Get();
}

PoolObject* ObjectPooler::GetObject(eng::Vec3 position) {
  PoolObject* p = Take();
  if (p) p->transform().SetPosition(position);
  return p;
}

PoolObject* ObjectPooler::GetObject(eng::Vec3 position, eng::Quat rotation) {
  PoolObject* p = Take();
  if (p) {
    p->transform().SetPosition(position);
    p->transform().SetRotation(rotation);
  }
  return p;
}

eng::Object* ObjectPooler::GetObject() {
  PoolObject* p = Take();
  return p ? &p->object() : nullptr;
}

}  // namespace Patterns
