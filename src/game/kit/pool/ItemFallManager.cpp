/*
 * Each frame moves the listed falling items, then spawns another from a randomly drawn pool once
 * the timer is due and the list is below maxCount. Spawned items join fallingItems; RemoveItem or
 * their destruction takes them out, which makes room for the next spawn.
 */
#include "game/kit/pool/ItemFallManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/kit/util/Extensions.h"

namespace CommonA {

void ItemFallManager::OnUpdate() {
  const float dt = engine().time().deltaTime;
  // Items destroyed behind the manager's back (by a level, or with their pool) drop out.
  std::erase_if(fallingItems, [](const eng::Handle<ItemFalling>& h) { return !h; });
  // Index loop: a move never changes the list, but a handle may empty mid-way.
  for (size_t i = 0; i < fallingItems.size(); ++i)
    if (auto* item = fallingItems[i].get()) item->UpdateFunc(dt);

  // At the cap the timer stands still and keeps its value, so counting resumes from there.
  if (static_cast<int>(fallingItems.size()) >= maxCount) return;
  time += dt;
  if (time < spawnTime) return;
  // Overshoot is dropped: at 1.3 with a spawnTime of 1, counting restarts from 0, not 0.3.
  time = 0;
  Spawn();
}

void ItemFallManager::Spawn() {
  if (itemPools.empty()) return;
  // The deck holds pool indices not yet drawn: with three pools, each is drawn once before any
  // repeats.
  if (deck.empty())
    for (size_t i = 0; i < itemPools.size(); ++i) deck.push_back(i);
  const auto drawn = static_cast<size_t>(engine().random().Range(0, static_cast<int>(deck.size())));
  auto& pooler = itemPools[deck[drawn]];
  deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(drawn));
  eng::Object* copy = pooler ? pooler->GetObject() : nullptr;
  if (!copy) return;
  auto* item = copy->GetComponent<ItemFalling>();
  if (!item) {
    eng::Debug::LogError("pooled copy " + copy->Path() + " has no ItemFalling; it cannot fall");
    if (auto* p = copy->GetComponent<Patterns::PoolObject>()) p->DeactivateImmediate();
    return;
  }
  item->SetManager(this);
  copy->transform().SetParent(&transform());
  item->speed = speed;
  item->direction = {0, -1};
  copy->transform().SetLocalScale({1, 1, 1});
  eng::Vec3 a = point1 ? point1->transform().position() : transform().position();
  eng::Vec3 b = point2 ? point2->transform().position() : a;
  copy->transform().SetPosition(Extensions::GetRandomPointBetweenPoints(a, b));
  fallingItems.emplace_back(item);
  // Activated last, with position, speed and manager already set.
  copy->SetActive(true);
}

void ItemFallManager::RemoveItem(ItemFalling& item, bool isCollect) {
  auto it = std::find_if(fallingItems.begin(), fallingItems.end(),
                         [&](const eng::Handle<ItemFalling>& h) { return h.get() == &item; });
  if (it != fallingItems.end()) fallingItems.erase(it);
  // Emitted even if the item was not listed.
  if (isCollect) OnCollectAction.Emit(item);
}

}  // namespace CommonA
