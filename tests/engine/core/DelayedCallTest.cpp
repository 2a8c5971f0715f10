// Delayed calls: by name, twice runs twice, cancel, order, later frame, lifetime, real time.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// Exposes "Tick" (counts) and lets a test run code in its per-frame step.
class Caller : public eng::Component {
 public:
  Caller() { Expose("Tick", [this] { ++ticks; }); }
  int ticks = 0;
  std::function<void(Caller&)> onUpdate;

 protected:
  void OnUpdate() override {
    if (onUpdate) onUpdate(*this);
  }
};

struct Calls {
  Harness h;
  Caller* c = nullptr;
  Calls() {
    h.Register("S", [this](eng::Engine& e) { c = &e.CreateObject("Caller").AddComponent<Caller>(); });
    h.Register("Empty", [](eng::Engine&) {});
    h.Load("S");
    h.Frame();
  }
};

TEST(DelayedCalls, RequestedTwiceRunsTwiceAndCancelByNameDropsBoth) {
  Calls t;
  t.c->Invoke("Tick", 0.5f);
  t.c->Invoke("Tick", 0.5f);
  t.c->Invoke("Other", 0.2f, [] {});
  EXPECT_TRUE(t.c->IsInvoking("Tick"));
  t.h.Advance(0.6f);
  EXPECT_EQ(t.c->ticks, 2);
  EXPECT_FALSE(t.c->IsInvoking("Tick"));
  EXPECT_FALSE(t.c->IsInvoking());

  t.c->Invoke("Tick", 0.5f);
  t.c->Invoke("Tick", 0.7f);
  bool other = false;
  t.c->Invoke("Other", 0.5f, [&] { other = true; });
  t.c->CancelInvoke("Tick");
  EXPECT_FALSE(t.c->IsInvoking("Tick"));
  EXPECT_TRUE(t.c->IsInvoking("Other"));
  t.h.Advance(1.0f);
  EXPECT_EQ(t.c->ticks, 2);
  EXPECT_TRUE(other);
}

TEST(DelayedCalls, RunInDueOrderThenRequestOrderWithinOneFrame) {
  Calls t;
  std::vector<std::string> order;
  auto rec = [&](std::string n) { return [&order, n] { order.push_back(n); }; };
  t.c->Invoke("A", 0.30f, rec("A"));
  t.c->Invoke("B", 0.10f, rec("B"));
  t.c->Invoke("C", 0.30f, rec("C"));
  t.h->time().timeScale = 0;  // a frame later, at the same game time
  t.h.Frame();
  t.h->time().timeScale = 1;
  t.c->Invoke("D", 0.05f, rec("D"));  // asked later, due earlier than B
  t.c->Invoke("E", 0.30f, rec("E"));  // due with A and C, asked after them
  t.h.Frame(0.3f);  // one long frame: everything is due
  EXPECT_EQ(order, (std::vector<std::string>{"D", "B", "A", "C", "E"}));
}

TEST(DelayedCalls, ZeroSecondCallRunsInALaterFrameNeverInsideTheCaller) {
  Calls t;
  bool inCaller = false;
  std::vector<uint64_t> ranIn;
  uint64_t askedIn = 0;
  bool asked = false;
  t.c->onUpdate = [&](Caller& self) {
    if (asked) return;
    asked = true;
    askedIn = self.engine().time().frameCount;
    inCaller = true;
    self.Invoke("Later", 0, [&] {
      EXPECT_FALSE(inCaller);
      ranIn.push_back(t.h->time().frameCount);
      // Asked from inside a delayed call: again a later frame, not this pass.
      t.c->Invoke("Again", 0, [&] { ranIn.push_back(t.h->time().frameCount); });
    });
    inCaller = false;
  };
  t.h.Frame();
  EXPECT_TRUE(ranIn.empty());
  t.h.Frames(2);
  EXPECT_EQ(ranIn, (std::vector<uint64_t>{askedIn + 1, askedIn + 2}));
}

TEST(DelayedCalls, ShortRepeatingCallDoesNotHoldBackOtherDueCalls) {
  Calls t;
  int repeats = 0;
  bool due = false;
  t.c->InvokeRepeating("Fast", 0, 0.001f, [&] { ++repeats; });
  t.c->Invoke("Due", 0.1f, [&] { due = true; });
  t.h.Advance(0.2f);
  EXPECT_TRUE(due) << repeats << " " << t.h->time().time;
  EXPECT_GT(repeats, 0);
}

TEST(DelayedCalls, RepeatingRunsFirstAfterTheDelayThenEachIntervalUntilCancelled) {
  Calls t;
  t.c->InvokeRepeating("Tick", 0.2f, 0.1f);
  t.h.Advance(0.15f);
  EXPECT_EQ(t.c->ticks, 0);
  t.h.Advance(0.4f);  // at 0.2, 0.3, 0.4, 0.5 (plus the frame before)
  EXPECT_EQ(t.c->ticks, 4);
  EXPECT_TRUE(t.c->IsInvoking("Tick"));
  t.c->CancelInvoke("Tick");
  t.h.Advance(0.5f);
  EXPECT_EQ(t.c->ticks, 4);
}

TEST(DelayedCalls, GameTimeCallsWaitWhileTimeIsFrozenRealTimeCallsDoNot) {
  Calls t;
  t.h->time().timeScale = 0;
  bool game = false, real = false, zero = false;
  t.c->Invoke("Game", 0.5f, [&] { game = true; });
  t.c->Invoke("Zero", 0, [&] { zero = true; });
  t.c->InvokeRealtime("Real", 0.5f, [&] { real = true; });
  t.h.Advance(1.0f);
  EXPECT_FALSE(game);
  EXPECT_TRUE(zero);
  EXPECT_TRUE(real);
  t.h->time().timeScale = 1;
  t.h.Advance(0.6f);
  EXPECT_TRUE(game);
}

TEST(DelayedCalls, DroppedWithTheirComponentAndWithTheScene) {
  for (bool byScene : {false, true}) {
    Calls t;
    t.c->Invoke("Tick", 0.2f);
    bool ran = false;
    t.c->InvokeRepeating("R", 0.1f, 0.1f, [&] { ran = true; });
    if (byScene)
      t.h->LoadScene("Empty");
    else
      t.h->Destroy(*t.c);
    t.h.Frame();
    t.h.Advance(1.0f);
    EXPECT_FALSE(ran) << byScene;
    EXPECT_EQ(t.h->pendingCallCount() > 0 && t.h.log().Contains("exception"), false);
  }
}

// A timer restarted every frame (cancel, then ask again far ahead) and calls left behind by
// replaced scenes must not pile up in the queue until their far-off due times.
TEST(DelayedCalls, CancelledAndOrphanedCallsDoNotPileUp) {
  Calls t;
  int ran = 0;
  t.c->onUpdate = [&](Caller& c) {
    c.CancelInvoke("Timeout");
    c.Invoke("Timeout", 3600, [&] { ++ran; });
  };
  t.h.Advance(200.0f);  // 12 000 restarts
  EXPECT_LT(t.h->pendingCallCount(), 4000u);
  EXPECT_TRUE(t.c->IsInvoking("Timeout"));
  for (int i = 0; i < 20; ++i) {
    t.h->LoadScene("S");
    t.h.Frame();
    for (int k = 0; k < 300; ++k) t.c->Invoke("Tick", 3600);
  }
  EXPECT_LT(t.h->pendingCallCount(), 4000u);
  // The live ones still run.
  t.h->time().timeScale = 100;
  t.h.Advance(36.1f);
  EXPECT_EQ(t.c->ticks, 300);
  EXPECT_EQ(ran, 0) << "the restarted timer of a replaced scene never runs";
}

TEST(DelayedCalls, UnknownOperationIsReportedWhereItIsAskedFor) {
  Calls t;
  t.c->Invoke("Missing", 0.1f);
  EXPECT_TRUE(t.h.log().Contains("has no operation \"Missing\""));
  EXPECT_FALSE(t.c->IsInvoking("Missing"));
}

TEST(DelayedCalls, CallThatThrowsIsLoggedWithItsNameAndOthersStillRun) {
  Calls t;
  t.c->Invoke("Bad", 0.1f, [] { throw std::runtime_error("broken"); });
  t.c->Invoke("Tick", 0.1f);
  t.h.Advance(0.2f);
  EXPECT_TRUE(t.h.log().Contains("delayed call \"Bad\" of Caller"));
  EXPECT_EQ(t.c->ticks, 1);
}

}  // namespace
