#pragma once
// A falling item: moved down by its manager every frame, caught by a tap (a press on its
// collider), or gone back to its pool when its lifetime runs out.
#include <string>

#include "engine/core/Component.h"
#include "game/kit/pool/PoolObject.h"

namespace CommonA {

class ItemFallManager;

class ItemFalling : public eng::Component {
 public:
  ItemFalling();

  // Kind label the level compares.
  std::string tag;
  // Set by the manager at spawn.
  float speed = 0;
  eng::Vec2 direction;
  // The item's own pooled-object component.
  eng::Handle<Patterns::PoolObject> pool;

  void SetManager(ItemFallManager* m);
  ItemFallManager* Manager() const { return manager.get(); }
  // Moves the world position along direction by speed * delta.
  void UpdateFunc(float delta);
  // Caught: reported to the manager's level and back to the pool at once.
  void Click();
  // The lifetime ran out: leaves the manager's list unreported.
  void SelfDeactivate();

  // The tap on the item.
  void OnPointerPress() override { Click(); }

 protected:
  void OnCreate() override;

 private:
  eng::Transform* mTrans = nullptr;
  eng::Handle<ItemFallManager> manager;
};

}  // namespace CommonA
