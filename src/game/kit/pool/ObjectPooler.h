#pragma once
// One pool per kind of pooled object. A scene has no object copying, so the template is the
// recipe that builds one copy (the same objects and components every time); the pooler calls
// it when the pool has no free copy. Copies are ordinary objects of the running scene: they
// die with it, and a copy destroyed by anyone is never handed out again.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/pool/ObjectPool.h"
#include "game/kit/pool/PoolObject.h"

namespace Patterns {

// Builds one copy in the running scene and returns the copy's PoolObject.
using PoolTemplate = std::function<PoolObject&(eng::Engine&)>;

class ObjectPooler : public eng::Component {
 public:
  // Scene builders set the template and the pool's settings through these.
  void SetObjectTemplate(PoolTemplate recipe) { objectTemplate = std::move(recipe); }
  void SetCollectionCheck(bool on) { collectionCheck = on; }
  void SetDefaultCapacity(int n) { defaultCapacity = n; }
  void SetMaxSize(int n) { maxSize = n; }
  int MaxSize() const { return maxSize; }

  // Created at creation.
  std::unique_ptr<PoolOfObjects> objectPool;

  // A copy, placed at the world position.
  PoolObject* GetObject(eng::Vec3 position);
  // A copy, placed, with its world rotation set.
  PoolObject* GetObject(eng::Vec3 position, eng::Quat rotation);
  // A copy's scene object.
  eng::Object* GetObject();
  // How many copies the template has built so far.
  int CopiesMade() const { return copiesMade_; }

 protected:
  void OnCreate() override;

 private:
  PoolObject* Take();
  PoolObject* MakeCopy();

  PoolTemplate objectTemplate;
  bool collectionCheck = true;
  int defaultCapacity = 10;
  int maxSize = 100;
  int copiesMade_ = 0;
};

}  // namespace Patterns
