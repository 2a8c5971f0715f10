// Pause holds: game time stands still while anyone holds one, each owner gives back only its
// own, and a hold goes with its owner.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// A panel-like component that pauses the game while it lives.
class Pauser : public eng::Component {
 protected:
  void OnCreate() override { hold_ = engine().pauses().Take("panel"); }

 private:
  eng::PauseHold hold_;
};

// Game seconds that pass in `seconds` of frames.
double GameSecondsIn(Harness& h, float seconds) {
  double before = h->time().time;
  h.Advance(seconds);
  return h->time().time - before;
}

TEST(PauseHolds, GameTimeRunsOnlyWhenNobodyHoldsAPause) {
  Harness h;
  h->time().timeScale = 0.5f;  // the game's own pace survives every pause
  auto form = h->pauses().Take("consent form");
  auto ad = h->pauses().Take("full-screen ad");
  double real = h->time().realtime;
  EXPECT_EQ(GameSecondsIn(h, 1), 0);
  EXPECT_NEAR(h->time().realtime - real, 1, 1e-4) << "real time goes on";
  ad.Release();
  EXPECT_EQ(GameSecondsIn(h, 1), 0) << "the form still holds its pause";
  ad.Release();  // a second release of the same hold gives back nothing of another's
  EXPECT_EQ(h->pauses().owners(), std::vector<std::string>{"consent form"});
  form.Release();
  EXPECT_NEAR(GameSecondsIn(h, 1), 0.5, 1e-4);
  EXPECT_EQ(h->time().timeScale, 0.5f);
}

TEST(PauseHolds, AnOwnersHoldGoesWithIt) {
  Harness h;
  eng::Object* panel = nullptr;
  h.Register("S", [&](eng::Engine& e) { panel = &e.CreateObject("Panel"); panel->AddComponent<Pauser>(); });
  h.Load("S");
  h.Frame();
  EXPECT_EQ(h->pauses().owners(), std::vector<std::string>{"panel"});
  h->Destroy(*panel);
  h.Frame();
  EXPECT_FALSE(h->pauses().paused());
  EXPECT_GT(GameSecondsIn(h, 0.5f), 0.4);
}

TEST(PauseHolds, MovingOrReplacingAHoldKeepsTheCountTrue) {
  eng::PauseHolds holds;
  eng::PauseHold a = holds.Take("a");
  eng::PauseHold b = std::move(a);  // one pause, now owned by b
  EXPECT_FALSE(a.held());
  EXPECT_TRUE(b.held());
  EXPECT_EQ(holds.count(), 1u);
  b = holds.Take("b again");  // replacing a hold gives the old one back
  EXPECT_EQ(holds.owners(), std::vector<std::string>{"b again"});
  a.Release();  // moved from: holds nothing
  EXPECT_EQ(holds.count(), 1u);
}

TEST(PauseHolds, AHoldMayOutliveItsEngine) {
  std::optional<Harness> h(std::in_place);
  eng::PauseHold hold = (*h)->pauses().Take("kept too long");
  h.reset();
  EXPECT_FALSE(hold.held());
  hold.Release();  // nothing to give back to, and no harm
}

TEST(PauseHolds, GameTimeWaitsStandStillRealTimeWaitsGoOn) {
  Harness h;
  int gameCalls = 0, realCalls = 0;
  h.Register("S", [&](eng::Engine& e) {
    struct Waiter : eng::Component {
      int* game;
      int* real;
      Waiter(int* g, int* r) : game(g), real(r) {}
      void OnStart() override {
        StartRoutine([](int* n) -> eng::Routine { co_await eng::WaitSeconds{0.5f}; ++*n; }(game));
        StartRoutine([](int* n) -> eng::Routine { co_await eng::WaitRealSeconds{0.5f}; ++*n; }(real));
      }
    };
    e.CreateObject("W").AddComponent<Waiter>(&gameCalls, &realCalls);
  });
  h.Load("S");
  auto hold = h->pauses().Take("full-screen ad");
  h.Advance(1);
  EXPECT_EQ(gameCalls, 0);
  EXPECT_EQ(realCalls, 1);
  hold.Release();
  EXPECT_TRUE(h.RunUntil([&] { return gameCalls == 1; }, 1)) << "the game-time wait ends once the pause is over";
}

}  // namespace
