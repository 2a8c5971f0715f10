// Falling items through the engine's frames and real taps: spawning on the line, falling,
// the full-list pause of the spawn clock, catches reported once, lifetimes unreported, and
// a disabled manager.
#include <gtest/gtest.h>

#include <vector>

#include "game/kit/pool/PoolScene.h"

namespace {

using CommonA::ItemFalling;

class ItemFall : public pool_test::PoolScene {
 public:
  ItemFall() { withManager = true; }
  void SetUp() override {
    pool_test::PoolScene::SetUp();
    manager->OnCollectAction.Connect([this](ItemFalling& item) { caught.push_back(&item); });
  }
  std::vector<ItemFalling*> caught;
  size_t Falling() { return manager->GetFallingItems().size(); }
  ItemFalling& Item(size_t i) { return *manager->GetFallingItems().at(i); }
};

TEST_F(ItemFall, ItemsSpawnOnTheLineAndFallAtTheManagersSpeed) {
  h.Advance(0.45f);
  EXPECT_EQ(Falling(), 0u);
  h.Advance(0.1f);
  ASSERT_EQ(Falling(), 1u);
  ItemFalling& item = Item(0);
  EXPECT_EQ(&item.transform().parent()->object(), &manager->object());
  EXPECT_EQ(item.speed, 2);
  EXPECT_EQ(item.direction, (eng::Vec2{0, -1}));
  EXPECT_EQ(item.Manager(), manager);
  EXPECT_EQ(item.transform().localScale(), (eng::Vec3{1, 1, 1}));
  eng::Vec3 at = item.transform().position();
  EXPECT_GE(at.x, -2);
  EXPECT_LE(at.x, 2);
  EXPECT_NEAR(at.y, kTop, 0.15f) << "spawned on the line a few frames ago";
  h.Advance(0.25f);
  EXPECT_NEAR(item.transform().position().y, at.y - 0.5f, 0.04f);
  EXPECT_NEAR(item.transform().position().x, at.x, 1e-5f);

  // Spawns keep to their list order.
  h.Advance(0.3f);
  ASSERT_EQ(Falling(), 2u);
  EXPECT_EQ(&Item(0), &item);
  EXPECT_GT(Item(0).transform().position().y, -5) << "still on screen";
}

TEST_F(ItemFall, AFullListStopsTheSpawnClockUntilAnItemLeaves) {
  h.Advance(1.55f);
  ASSERT_EQ(Falling(), 3u);
  h.Advance(0.9f);
  EXPECT_EQ(Falling(), 3u);
  EXPECT_EQ(manager->SpawnClock(), 0) << "the clock stands still while full";

  // Tap the lowest item; the next spawn needs a full spawnTime more.
  h.Tap(Item(0).object());
  EXPECT_EQ(Falling(), 2u);
  h.Advance(0.4f);
  EXPECT_EQ(Falling(), 2u);
  h.Advance(0.15f);
  EXPECT_EQ(Falling(), 3u);
}

TEST_F(ItemFall, ATapReportsTheItemOnceAndSendsItBackToItsPoolAtOnce) {
  h.Advance(0.55f);
  ASSERT_EQ(Falling(), 1u);
  ItemFalling& item = Item(0);
  int selfDeactivations = 0;
  auto* pooled = item.pool.get();
  ASSERT_NE(pooled, nullptr);
  auto told = pooled->OnSelfDeactivate;
  ASSERT_TRUE(told) << "SetManager links the lifetime to SelfDeactivate";
  pooled->OnSelfDeactivate = [&, told] {
    ++selfDeactivations;
    told();
  };
  h.Tap(item.object());
  ASSERT_EQ(caught.size(), 1u);
  EXPECT_EQ(caught[0], &item);
  EXPECT_EQ(caught[0]->tag, "orange");
  EXPECT_EQ(Falling(), 0u);
  EXPECT_FALSE(item.object().activeSelf());
  h.Advance(3.5f);
  EXPECT_EQ(selfDeactivations, 0) << "a caught item never reports its lifetime";
  EXPECT_EQ(caught.size(), 1u) << "and is reported once";
}

TEST_F(ItemFall, AnItemNotCaughtLeavesUnreportedAfterItsLifetimeAndComesBackFresh) {
  h.Advance(0.55f);
  ItemFalling& first = Item(0);
  first.speed = 0;  // keep it on screen
  manager->SetMaxCount(1);
  h.Advance(3.05f);
  EXPECT_FALSE(first.object().activeSelf());
  EXPECT_TRUE(caught.empty());
  EXPECT_EQ(Falling(), 0u);
  // The next spawn reuses it with a fresh link, speed, direction and lifetime.
  first.direction = {1, 0};
  h.Advance(0.55f);
  ASSERT_EQ(Falling(), 1u);
  EXPECT_EQ(&Item(0), &first);
  EXPECT_EQ(pooler->CopiesMade(), 1);
  EXPECT_EQ(first.speed, 2);
  EXPECT_EQ(first.direction, (eng::Vec2{0, -1}));
  EXPECT_TRUE(first.pool->OnSelfDeactivate);
  // Respawned at 3.95 s (the clock had 0.05 s when the list filled up): out until 6.95 s.
  h.Advance(2.65f);
  EXPECT_TRUE(first.object().activeSelf());
  h.Advance(0.2f);
  EXPECT_FALSE(first.object().activeSelf());
}

TEST_F(ItemFall, ADisabledManagerStopsSpawningAndFalling) {
  h.Advance(0.55f);
  ItemFalling& item = Item(0);
  manager->SetEnabled(false);
  eng::Vec3 at = item.transform().position();
  h.Advance(1.5f);
  EXPECT_EQ(item.transform().position(), at);
  EXPECT_EQ(Falling(), 1u);
  manager->SetEnabled(true);
  h.Advance(0.1f);
  EXPECT_LT(item.transform().position().y, at.y);
}

TEST_F(ItemFall, ATapWhilePausedStillCatches) {
  // The pause flag belongs to drags and effectors; a panel blocks taps by covering the
  // screen with UI, so a bare world tap still catches.
  h.Advance(0.55f);
  Preferences::isPause = true;
  h.Tap(Item(0).object());
  EXPECT_EQ(caught.size(), 1u);
}

}  // namespace
