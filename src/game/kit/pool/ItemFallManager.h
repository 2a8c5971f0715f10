#pragma once
// Rains pooled items down: every frame it moves the falling items, then, while fewer than
// maxCount fall, spawns one every spawnTime seconds at a random point of the line from
// point1 to point2. The pools are drawn like cards from a shuffled deck of the list, dealt
// again once used up, so each pool comes up once per round of the list whatever the random
// stream holds (what the game drew before, coins in flight among it, never makes a sky
// without the item to catch). Taps are reported through OnCollectAction; items that are not caught go
// back to their pool when their lifetime runs out. Disabling the manager stops spawning and
// falling.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/kit/pool/ItemFalling.h"
#include "game/kit/pool/ObjectPooler.h"

namespace CommonA {

class ItemFallManager : public eng::Component {
 public:
  // Scene builders set the private fields through these.
  void SetItemPools(std::vector<eng::Handle<Patterns::ObjectPooler>> pools) {
    itemPools = std::move(pools);
    deck.clear();
  }
  void AddItemPool(Patterns::ObjectPooler& pool) {
    itemPools.emplace_back(&pool);
    deck.clear();
  }
  void SetMaxCount(int n) { maxCount = n; }
  void SetSpawnTime(float seconds) { spawnTime = seconds; }
  void SetSpawnLine(eng::Object& from, eng::Object& to) {
    point1 = &from;
    point2 = &to;
  }
  void SetSpeed(float s) { speed = s; }
  float SpawnClock() const { return time; }

  // Told of every item the player catches.
  eng::Signal<ItemFalling&> OnCollectAction;

  // The items now falling, in spawn order: the live list, not a copy.
  std::vector<eng::Handle<ItemFalling>>& GetFallingItems() { return fallingItems; }
  void RemoveItem(ItemFalling& item, bool isCollect);

 protected:
  void OnUpdate() override;

 private:
  void Spawn();

  std::vector<eng::Handle<Patterns::ObjectPooler>> itemPools;
  std::vector<size_t> deck;  // the pools not yet drawn in this round
  int maxCount = 0;
  float spawnTime = 0;
  eng::Handle<eng::Object> point1, point2;
  std::vector<eng::Handle<ItemFalling>> fallingItems;
  float speed = 0;
  float time = 0;
};

}  // namespace CommonA
