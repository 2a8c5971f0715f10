// Step order of components across activation, enabling, destruction and scene loads.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "support/Harness.h"
#include "Recorder.h"

namespace {

using testing_support::Harness;
using testing_support::Recorder;
using testing_support::StepLog;

// Root "P" (recorders p and q, q disabled at build) with child "C" (recorder c), and an
// inactive root "I" (recorder i).
struct Fixture {
  Harness h;
  std::shared_ptr<StepLog> log = std::make_shared<StepLog>();
  // These are null until Level is built and are not cleared when a component is destroyed, so P(),
  // C() and I() may only be called while their recorder exists.
  Recorder* p = nullptr;
  Recorder* q = nullptr;
  Recorder* c = nullptr;
  Recorder* i = nullptr;

  Fixture() {
    // The builder keeps `this`, so a Fixture has to stay where it was constructed. Nothing is
    // built until a test loads the scene.
    h.Register("Level", [this](eng::Engine& e) {
      auto& P = e.CreateObject("P");
      p = &P.AddComponent<Recorder>(log, "p");
      q = &P.AddComponent<Recorder>(log, "q");
      q->SetEnabled(false);
      auto& C = e.CreateObject("C", &P);
      c = &C.AddComponent<Recorder>(log, "c");
      auto& I = e.CreateObject("I");
      i = &I.AddComponent<Recorder>(log, "i");
      // Switched off only after its recorder was added, yet i logs nothing on load: create and
      // show steps wait until the builder has finished.
      I.SetActive(false);
    });
    h.Register("Other", [](eng::Engine& e) { e.CreateObject("Empty"); });
  }
  eng::Object& P() { return p->object(); }
  eng::Object& C() { return c->object(); }
  eng::Object& I() { return i->object(); }
  // Hands over the steps logged since the last call and empties the log, so each check sees only
  // its own stretch.
  StepLog Take() {
    StepLog out = *log;
    log->clear();
    return out;
  }
};

TEST(Lifecycle, SceneLoadCreatesAndShowsThenStartsBeforeTheFirstUpdate) {
  Fixture f;
  f.h.Load("Level");
  // The disabled q is created but not shown; the inactive I gets nothing.
  EXPECT_EQ(f.Take(), (StepLog{"p.Create", "p.Show", "q.Create", "c.Create", "c.Show"}));
  f.h.Frame();
  // All start steps come before the first update of the frame, rather than each component starting
  // just before its own update.
  EXPECT_EQ(f.Take(), (StepLog{"p.Start", "c.Start", "p.Update", "c.Update"}));
  f.h.Frame();
  EXPECT_EQ(f.Take(), (StepLog{"p.Update", "c.Update"}));
}

// One row of the table: `act` runs on a loaded Level that has already had a frame, and `expected`
// is everything logged from then on, including frames that `act` runs itself.
struct Case {
  const char* name;
  std::function<void(Fixture&)> act;
  StepLog expected;
};

// GoogleTest finds this by argument type and prints the case name; without it a failure would show
// the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class LifecycleTable : public ::testing::TestWithParam<Case> {};

TEST_P(LifecycleTable, WholeSequenceMatches) {
  Fixture f;
  f.h.Load("Level");
  f.h.Frame();
  // Drops the steps of loading and starting, so the rows need not repeat them.
  f.Take();
  GetParam().act(f);
  EXPECT_EQ(f.Take(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, LifecycleTable,
    ::testing::Values(
        Case{"DeactivateParentHidesTheSubtree", [](Fixture& f) { f.P().SetActive(false); },
             {"p.Hide", "c.Hide"}},
        Case{"ReactivateShowsAgainWithoutASecondStart",
             [](Fixture& f) {
               f.P().SetActive(false);
               f.P().SetActive(true);
               f.h.Frame();
             },
             {"p.Hide", "c.Hide", "p.Show", "c.Show", "p.Update", "c.Update"}},
        Case{"ChildSwitchedOffStaysHiddenWhenTheParentReturns",
             [](Fixture& f) {
               // No frame runs in this row, so Hide and Show must happen inside SetActive itself.
               // c is already hidden when P goes off and gets no second Hide, and its object's own
               // flag keeps it hidden when P returns.
               f.C().SetActive(false);
               f.P().SetActive(false);
               f.P().SetActive(true);
             },
             {"c.Hide", "p.Hide", "p.Show"}},
        Case{"DisabledComponentIsNotShownByActivation",
             [](Fixture& f) {
               // Disabling p hides it at once, so P going off and on again hides and shows only c.
               f.p->SetEnabled(false);
               f.P().SetActive(false);
               f.P().SetActive(true);
               f.h.Frame();
             },
             {"p.Hide", "c.Hide", "c.Show", "c.Update"}},
        Case{"ComponentDisabledAtBuildShowsThenStartsNextFrame",
             [](Fixture& f) {
               // q is shown immediately, but its Start waits for the next frame, ahead of that
               // frame's updates. It then updates between p and c, its place in the build order.
               f.q->SetEnabled(true);
               f.h.Frame();
               f.h.Frame();
             },
             {"q.Show", "q.Start", "p.Update", "q.Update", "c.Update", "p.Update", "q.Update", "c.Update"}},
        Case{"InactiveRootIsCreatedOnFirstActivation",
             [](Fixture& f) {
               f.I().SetActive(true);
               f.h.Frame();
             },
             {"i.Create", "i.Show", "i.Start", "p.Update", "c.Update", "i.Update"}},
        Case{"DestroyIsDeferredToTheEndOfTheFrame",
             [](Fixture& f) {
               // Requested in the middle of the update pass. At the end of the frame the whole
               // subtree is hidden before anything is destroyed; q was disabled and never shown,
               // so it gets Destroy without Hide.
               f.p->after["Update"] = [&f](Recorder&) { f.h->Destroy(f.P()); };
               f.h.Frame();
             },
             // c still gets its step in this frame; the subtree goes at the end of it.
             {"p.Update", "c.Update", "p.Hide", "c.Hide", "p.Destroy", "q.Destroy", "c.Destroy"}},
        Case{"DestroyingAComponentLeavesItsObject",
             [](Fixture& f) {
               // Takes the component, not the object. p still updates once because removal waits
               // for the end of the frame, and in the second frame c carries on under the
               // surviving P.
               f.h->Destroy(*f.p);
               f.h.Frame();
               f.h.Frame();
             },
             {"p.Update", "c.Update", "p.Hide", "p.Destroy", "c.Update"}},
        Case{"DestroyingChildAndParentInOneFrameRunsEachStepOnce",
             [](Fixture& f) {
               // C is requested twice and is also part of P's subtree. Its steps still run once,
               // in the order of P's subtree, although C was asked for first.
               f.h->Destroy(f.C());
               f.h->Destroy(f.P());
               f.h->Destroy(f.C());
               f.h.Frame();
             },
             {"p.Update", "c.Update", "p.Hide", "c.Hide", "p.Destroy", "q.Destroy", "c.Destroy"}},
        Case{"DestroyStepThatDestroysTheParentFreesBoth",
             [](Fixture& f) {
               // This request arrives while the end-of-frame destruction is already running. P
               // must go in that same pass, since only one frame is run, and c must not be
               // destroyed a second time.
               f.c->after["Destroy"] = [&f](Recorder&) { f.h->Destroy(f.P()); };
               f.h->Destroy(f.C());
               f.h.Frame();
             },
             {"p.Update", "c.Update", "c.Hide", "c.Destroy", "p.Hide", "p.Destroy", "q.Destroy"}},
        Case{"SceneLoadHidesAndDestroysTheOldScene",
             [](Fixture& f) {
               // The load is only a request: the old scene still gets its updates in this frame
               // and is torn down at the end. Other has no recorders, so it adds nothing to the
               // log.
               f.h->LoadScene("Other");
               f.h.Frame();
             },
             {"p.Update", "c.Update", "p.Hide", "c.Hide", "p.Destroy", "q.Destroy", "c.Destroy"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Lifecycle, ComponentAddedAtRunTimeStartsTheNextFrameBeforeItsUpdate) {
  Fixture f;
  f.h.Load("Level");
  f.h.Frame();
  f.Take();
  bool added = false;
  f.p->after["Update"] = [&f, &added](Recorder& self) {
    // The hook runs after each update of p, so without this flag every frame would add another n.
    if (added) return;
    added = true;
    self.object().AddComponent<Recorder>(f.log, "n");
  };
  f.h.Frame();
  // n is created and shown on the spot, before c has updated, but neither starts nor updates in
  // the frame that added it.
  EXPECT_EQ(f.Take(), (StepLog{"p.Update", "n.Create", "n.Show", "c.Update"}));
  f.h.Frame();
  EXPECT_EQ(f.Take(), (StepLog{"n.Start", "p.Update", "c.Update", "n.Update"}));
}

TEST(Lifecycle, ComponentCreatedDuringAStartStepStartsBeforeItsFirstUpdate) {
  Harness h;
  auto log = std::make_shared<StepLog>();
  h.Register("S", [&](eng::Engine& e) {
    auto& r = e.CreateObject("A").AddComponent<Recorder>(log, "a");
    r.after["Start"] = [&](Recorder& self) { self.object().AddComponent<Recorder>(log, "b"); };
  });
  h.Load("S");
  // b is added during the first frame's start pass and misses it, so it has no update in that
  // frame either. The second frame starts b before any update.
  h.Frames(2);
  EXPECT_EQ(*log, (StepLog{"a.Create", "a.Show", "a.Start", "b.Create", "b.Show", "a.Update", "b.Start",
                           "a.Update", "b.Update"}));
}

TEST(Lifecycle, ComponentAddedToAnInactiveObjectWaitsForActivation) {
  Fixture f;
  f.h.Load("Level");
  f.h.Frame();
  f.Take();
  f.I().AddComponent<Recorder>(f.log, "late");
  f.h.Frame();
  EXPECT_EQ(f.Take(), (StepLog{"p.Update", "c.Update"}));
  f.I().SetActive(true);
  // Each component is created and shown before the next one is touched, in the order they were
  // added. A component added while the object was inactive simply joins the end.
  EXPECT_EQ(f.Take(), (StepLog{"i.Create", "i.Show", "late.Create", "late.Show"}));
}

TEST(Lifecycle, StepThatThrowsIsLoggedWithItsOwnerAndTheFrameGoesOn) {
  Fixture f;
  f.h.Load("Level");
  f.p->after["Update"] = [](Recorder&) { throw std::runtime_error("boom"); };
  f.h.Frame();
  EXPECT_TRUE(f.h.log().Contains("P (testing_support::Recorder) per-frame step: boom"));
  // This is the level's first frame and c updates after p, so a count of 1 shows that the update
  // pass went on past the exception.
  EXPECT_EQ(f.c->updates, 1);
}

}  // namespace
