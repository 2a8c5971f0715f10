// The pooler and its copies: reuse after warm-up, growth beyond what it holds, the free-list
// limit, lifetimes, and copies that were destroyed or released twice.
#include <gtest/gtest.h>

#include <set>

#include "game/kit/pool/ObjectPoolManager.h"
#include "game/kit/pool/PoolScene.h"

namespace {

using Patterns::PoolObject;

// Exercises a pooler in a running scene: each test takes copies, gives them back by lifetime or by
// call, steps frames, and checks which copies come out again and how many are made, active and
// free. The PoolScene base builds the pooler in SetUp with a template that reads the fixture's
// lifetime when it runs. A lifetime set in a test body therefore reaches copies made afterwards,
// while a reused copy is not built anew.
class Pooler : public pool_test::PoolScene {};

class SmallPooler : public pool_test::PoolScene {
 public:
  // PoolScene::SetUp passes maxSize to the pooler while it builds the scene, so the limit has to
  // be in place by the time the constructor ends.
  SmallPooler() { maxSize = 2; }
};

TEST_F(Pooler, CopiesAreReusedAfterWarmUpAndMoreAreMadeWhenAllAreOut) {
  std::set<PoolObject*> first;
  for (int i = 0; i < 3; ++i) first.insert(pooler->GetObject({static_cast<float>(i), 0, 0}));
  EXPECT_EQ(first.size(), 3u);
  EXPECT_EQ(pooler->CopiesMade(), 3);
  for (auto* p : first) {
    EXPECT_TRUE(p->object().activeSelf());
    EXPECT_TRUE(p->HasPool());
  }
  for (auto* p : first) p->DeactivateImmediate();
  for (auto* p : first) EXPECT_FALSE(p->object().activeSelf());
  h.Frame();

  std::set<PoolObject*> second;
  // The pose differs from the first round (x = i, no turn), so the checks below show that a reused
  // copy takes the pose of this call and keeps nothing of its last one.
  for (int i = 0; i < 3; ++i) second.insert(pooler->GetObject({0, 1, 0}, eng::Quat::FromEuler({0, 0, 90})));
  EXPECT_EQ(second, first) << "the same copies again, none new";
  EXPECT_EQ(pooler->CopiesMade(), 3);
  for (auto* p : second) {
    EXPECT_TRUE(p->object().activeSelf());
    EXPECT_TRUE(eng::NearlyEqual(p->transform().position(), {0, 1, 0}));
    EXPECT_NEAR(p->transform().eulerAngles().z, 90, 1e-3f);
  }
  // Asked for more than it holds: it makes another copy.
  eng::Object* fourth = pooler->GetObject();
  ASSERT_NE(fourth, nullptr);
  EXPECT_EQ(first.count(fourth->GetComponent<PoolObject>()), 0u);
  EXPECT_EQ(pooler->CopiesMade(), 4);
  EXPECT_EQ(pooler->objectPool->CountActive(), 4);
}

TEST_F(SmallPooler, CopiesReleasedBeyondMaxSizeAreDestroyed) {
  PoolObject* copies[4];
  // Handles can still be tested after their object is gone; the raw pointers to the destroyed
  // copies must not be used after the frame below.
  eng::Handle<eng::Object> objects[4];
  for (int i = 0; i < 4; ++i) {
    copies[i] = pooler->GetObject({0, 0, 0});
    objects[i] = &copies[i]->object();
  }
  // Released in order 0 to 3 against a limit of 2: the first two fill the free list, and the other
  // two find it full.
  for (auto* c : copies) c->DeactivateImmediate();
  h.Frame();
  EXPECT_TRUE(objects[0] && objects[1]) << "two kept free";
  EXPECT_FALSE(objects[2] || objects[3]) << "the rest destroyed";
  EXPECT_EQ(pooler->objectPool->CountInactive(), 2);
  EXPECT_EQ(pooler->objectPool->CountAll(), 2);
}

TEST_F(Pooler, LifetimeReturnsTheCopyAndTellsItOnce) {
  lifetime = 0.5f;
  int told = 0;
  PoolObject* p = pooler->GetObject({0, 0, 0});
  p->OnSelfDeactivate = [&] { ++told; };
  h.Advance(0.4f);
  EXPECT_TRUE(p->object().activeSelf());
  h.Advance(0.2f);
  EXPECT_FALSE(p->object().activeSelf());
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(p->OnSelfDeactivate) << "cleared after the call";
  EXPECT_EQ(pooler->objectPool->CountInactive(), 1);

  // Taken again: a fresh lifetime, and nothing left to tell.
  EXPECT_EQ(pooler->GetObject({0, 0, 0}), p);
  h.Advance(0.6f);
  EXPECT_FALSE(p->object().activeSelf());
  EXPECT_EQ(told, 1);

  // An immediate return never tells.
  pooler->GetObject({0, 0, 0});
  p->OnSelfDeactivate = [&] { ++told; };
  p->DeactivateImmediate();
  h.Advance(1);
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(p->OnSelfDeactivate);
}

struct LifetimeCase {
  const char* what;
  float disableTime;
  bool askDeactivate;
  bool activeAfter;
};

TEST_F(Pooler, NoLifetimeMeansNoAutomaticReturnUntilAskedFor) {
  const LifetimeCase cases[] = {
      {"0: stays out", 0, false, true},
      {"negative: stays out", -1, false, true},
      {"0 and Deactivate(): back next frame", 0, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    lifetime = c.disableTime;
    PoolObject* p = pooler->GetObject({0, 0, 0});
    // Later cases get the first case's copy back, which was built with a lifetime of 0, so the
    // case's time is set on the copy itself.
    p->SetDisableTime(c.disableTime);
    if (c.askDeactivate) p->Deactivate();
    h.Advance(4);
    EXPECT_EQ(p->object().activeSelf(), c.activeAfter);
    p->DeactivateImmediate();
  }
}

TEST_F(Pooler, ADestroyedCopyIsNeverHandedOut) {
  PoolObject* p = pooler->GetObject({0, 0, 0});
  p->DeactivateImmediate();
  h->Destroy(p->object());  // still there until the end of the frame
  // p was released before it was destroyed, so it may not be handed out while it waits for the end
  // of the frame; the pooler makes a second copy instead.
  PoolObject* q = pooler->GetObject({0, 0, 0});
  EXPECT_NE(q, p);
  EXPECT_EQ(pooler->CopiesMade(), 2);
  q->DeactivateImmediate();
  h.Frame();
  EXPECT_EQ(pooler->GetObject({0, 0, 0}), q);
}

TEST_F(Pooler, ReleasingTwiceIsRefusedSoACopyIsNeverOutTwice) {
  PoolObject* p = pooler->GetObject({0, 0, 0});
  p->DeactivateImmediate();
  p->DeactivateImmediate();
  EXPECT_EQ(pooler->objectPool->CountInactive(), 1);
  PoolObject* a = pooler->GetObject({0, 0, 0});
  // Had the second release put p on the free list again, a and b would be the same copy.
  PoolObject* b = pooler->GetObject({0, 0, 0});
  EXPECT_NE(a, b);
}

TEST_F(Pooler, CopiesDieWithTheirSceneAndTheManagerReadsEmpty) {
  auto& mo = h->CreateObject("Manager");
  auto& m = mo.AddComponent<ObjectPoolManager>();
  m.pool = pooler;
  EXPECT_EQ(ObjectPoolManager::inst.get(), &m);
  eng::Handle<eng::Object> copy = &pooler->GetObject({0, 0, 0})->object();
  // Loading the scene again reruns its builder, which points `pooler` at a new object. From here
  // `m` and `mo` refer to destroyed things, so only the handles are read.
  h.Load("Pool");
  EXPECT_FALSE(copy);
  EXPECT_FALSE(ObjectPoolManager::inst);
}

}  // namespace
