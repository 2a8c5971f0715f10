// The frame loop's shortcuts give the same answers as the long way: the cached active flag
// follows every change of a flag or a parent, components leave a phase only when their type
// has no such step, the step table keeps creation order through additions, switches and
// destructions during a walk and the compaction after them, and systems added inside a hook
// do not disturb the walk.
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Engine.h"
#include "support/Harness.h"
#include "Recorder.h"

namespace {

using testing_support::Harness;
using testing_support::Recorder;
using testing_support::StepLog;

// Works the answer out from the objects' own flags, walking up to the root, where one switched-off
// ancestor is enough for false. It does not consult activeInHierarchy(), so it can serve as the
// reference for it.
bool ActiveTheLongWay(const eng::Object& o) {
  for (const eng::Object* p = &o; p; p = p->parent())
    if (!p->activeSelf()) return false;
  return true;
}

TEST(FrameLists, CachedActiveFlagFollowsFlagsAndParents) {
  Harness h;
  eng::Object *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr, *off = nullptr;
  h.Register("S", [&](eng::Engine& e) {
    a = &e.CreateObject("A");
    b = &e.CreateObject("B", a);
    c = &e.CreateObject("C", b);
    d = &e.CreateObject("D", c);
    off = &e.CreateObject("Off");
    off->SetActive(false);
  });
  h.Load("S");
  // Filled only after Load has run the builder; before that the pointers are null and the list
  // would copy nulls.
  std::vector<eng::Object*> all{a, b, c, d, off};
  auto agree = [&](const char* when) {
    for (auto* o : all) EXPECT_EQ(o->activeInHierarchy(), ActiveTheLongWay(*o)) << when << ": " << o->name();
  };
  agree("built");
  b->SetActive(false);
  agree("middle off");
  // C is switched off while B already hides it, so its effective state does not change now. When B
  // returns, C and D must still be inactive.
  c->SetActive(false);
  b->SetActive(true);
  agree("middle on, its child off");
  c->SetActive(true);
  // D moves along with C. Its own flag stays on, so only the new root can make it inactive.
  c->transform().SetParent(&off->transform());
  agree("moved under an inactive root");
  EXPECT_FALSE(d->activeInHierarchy());
  auto& late = h.engine().CreateObject("Late", d);
  all.push_back(&late);
  agree("created under an inactive parent");
  // One flag at the root has to reach three levels down, through C and D to Late.
  off->SetActive(true);
  agree("root on");
  EXPECT_TRUE(late.activeInHierarchy());
  // C becomes a root again and takes D and Late with it, so switching A off may now affect only A
  // and B.
  c->transform().SetParent(nullptr);
  a->SetActive(false);
  agree("back to the root");
}

struct Counts {
  int fixed = 0, update = 0, late = 0;
};

// Has no per-frame steps of its own.
class Quiet : public eng::Component {
 public:
  // Loud inherits this constructor and writes through the pointer in its steps, so a Loud must be
  // given real Counts. A Quiet never reads it and may keep null.
  explicit Quiet(Counts* c = nullptr) : counts(c) {}
  Counts* counts;
};

// Derives from a type without steps and adds them.
class Loud : public Quiet {
 public:
  using Quiet::Quiet;

 protected:
  void OnFixedUpdate() override { ++counts->fixed; }
  void OnUpdate() override { ++counts->update; }
  void OnLateUpdate() override { ++counts->late; }
};

TEST(FrameLists, ATypeWithoutStepsLeavesThePhasesButItsSubtypesStay) {
  Harness h;
  Counts counts;
  eng::Object* host = nullptr;
  h.Register("S", [&](eng::Engine& e) {
    host = &e.CreateObject("Host");
    host->AddComponent<Quiet>();
    host->AddComponent<Loud>(&counts);
  });
  h.Load("S");
  h.engine().Advance(0.5f);
  Counts seen = counts;
  // Half a second holds 30 frames at 60 per second, and 25 fixed steps at 50 per second.
  EXPECT_EQ(seen.update, 30);
  EXPECT_EQ(seen.late, 30);
  EXPECT_EQ(seen.fixed, 25);
  // New ones of both types after the engine knows the quiet type: the loud one still steps,
  // also when it is added disabled and only enabled later.
  host->AddComponent<Quiet>();
  auto& loud = host->AddComponent<Loud>(&counts);
  loud.SetEnabled(false);
  h.engine().Advance(0.1f);
  // 0.1 s is six frames. The second Loud is disabled, so only the first one counts; once both are
  // enabled they share the counter and the next 0.1 s adds 12.
  EXPECT_EQ(counts.update, seen.update + 6);
  loud.SetEnabled(true);
  h.engine().Advance(0.1f);
  EXPECT_EQ(counts.update, seen.update + 6 + 12);
}

TEST(FrameLists, ComponentsStepOnlyWhileTheirObjectIsActive) {
  Harness h;
  Counts counts;
  eng::Object *parent = nullptr, *host = nullptr, *off = nullptr;
  h.Register("S", [&](eng::Engine& e) {
    parent = &e.CreateObject("Parent");
    host = &e.CreateObject("Host", parent);
    host->AddComponent<Loud>(&counts);
    off = &e.CreateObject("Off");
    off->SetActive(false);
  });
  h.Load("S");
  h.Frame();
  // Returns only the updates made during this stretch, so each check stands apart from the earlier
  // ones.
  auto stepsOver = [&](float seconds) {
    int before = counts.update;
    h.engine().Advance(seconds);
    return counts.update - before;
  };
  parent->SetActive(false);
  EXPECT_EQ(stepsOver(0.1f), 0) << "parent switched off";
  parent->SetActive(true);
  EXPECT_EQ(stepsOver(0.1f), 6) << "parent switched on";
  // Parent is active again by now, so the missing steps can only come from the new, inactive
  // parent.
  host->transform().SetParent(&off->transform());
  EXPECT_EQ(stepsOver(0.1f), 0) << "moved under an inactive object";
  off->SetActive(true);
  EXPECT_EQ(stepsOver(0.1f), 6) << "that object switched on";
}

std::string Numbered(char letter, int i) {
  std::string name(1, letter);
  name += std::to_string(i);
  return name;
}

// Ten roots r0..r9, one recorder each (updates only in the log), and an inactive root "Off".
struct Row {
  Harness h;
  std::shared_ptr<StepLog> log = std::make_shared<StepLog>();
  std::vector<Recorder*> r;
  eng::Object* off = nullptr;

  Row() {
    h.Register("Row", [this](eng::Engine& e) {
      for (int i = 0; i < 10; ++i) r.push_back(&e.CreateObject(Numbered('R', i)).AddComponent<Recorder>(log, Numbered('r', i)));
      off = &e.CreateObject("Off");
      off->SetActive(false);
    });
    h.Register("Other", [](eng::Engine& e) { e.CreateObject("Empty"); });
    h.Load("Row");
    h.Frame();
  }
  // The update steps of one frame, in the order they ran.
  StepLog Frame() {
    log->clear();
    h.Frame();
    StepLog out;
    for (auto& step : *log)
      if (step.ends_with(".Update")) out.push_back(step.substr(0, step.size() - 7));
    return out;
  }
};

struct WalkCase {
  const char* name;
  std::function<void(Row&)> act;  // before the frame (hooks it sets run inside the walk)
  StepLog during, after;          // the updates of that frame and of the next one
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class StepTableWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(StepTableWalk, KeepsCreationOrder) {
  Row row;
  GetParam().act(row);
  EXPECT_EQ(row.Frame(), GetParam().during) << "the frame of the change";
  EXPECT_EQ(row.Frame(), GetParam().after) << "the frame after";
}

INSTANTIATE_TEST_SUITE_P(
    FrameLists, StepTableWalk,
    ::testing::Values(
        WalkCase{"AddedDuringTheWalkStepsFromTheNextFrameAtTheEnd",
                 [](Row& w) {
                   w.r[2]->after["Update"] = [&w, once = true](Recorder& self) mutable {
                     if (!std::exchange(once, false)) return;
                     self.object().AddComponent<Recorder>(w.log, "n");
                   };
                 },
                 {"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"},
                 {"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "n"}},
        WalkCase{"DisabledAheadInTheWalkIsSkippedAtOnce",
                 [](Row& w) {
                   w.r[1]->after["Update"] = [&w, once = true](Recorder& self) mutable {
                     if (!std::exchange(once, false)) return;
                     w.r[5]->SetEnabled(false);
                     w.r[0]->SetEnabled(false);
                   };
                 },
                 {"r0", "r1", "r2", "r3", "r4", "r6", "r7", "r8", "r9"},
                 {"r1", "r2", "r3", "r4", "r6", "r7", "r8", "r9"}},
        WalkCase{"EnabledAheadInTheWalkStepsAtOnce",
                 [](Row& w) {
                   w.r[7]->SetEnabled(false);
                   w.r[3]->after["Update"] = [&w, once = true](Recorder& self) mutable {
                     if (!std::exchange(once, false)) return;
                     w.r[7]->SetEnabled(true);
                   };
                 },
                 {"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"},
                 {"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"}},
        WalkCase{"DeactivatedAndReparentedAheadAreSkipped",
                 [](Row& w) {
                   w.r[0]->after["Update"] = [&w, once = true](Recorder& self) mutable {
                     if (!std::exchange(once, false)) return;
                     w.r[4]->object().SetActive(false);
                     w.r[6]->transform().SetParent(&w.off->transform());
                   };
                 },
                 {"r0", "r1", "r2", "r3", "r5", "r7", "r8", "r9"},
                 {"r0", "r1", "r2", "r3", "r5", "r7", "r8", "r9"}},
        WalkCase{"DestroyedDuringTheWalkStepsToTheEndOfTheFrame",
                 [](Row& w) {
                   w.r[0]->after["Update"] = [&w, once = true](Recorder& self) mutable {
                     if (!std::exchange(once, false)) return;
                     for (int i : {1, 3, 4, 5, 6, 8}) w.h->Destroy(w.r[i]->object());
                   };
                 },
                 {"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"},
                 {"r0", "r2", "r7", "r9"}}),
    [](const auto& param) { return std::string(param.param.name); });

// After most of a row is destroyed (the table closes its holes), switching the survivors
// still reaches the right ones, and a new component goes to the end.
TEST(FrameLists, SurvivorsOfACompactedTableAnswerToTheirOwnSwitches) {
  Row row;
  for (int i : {0, 1, 2, 4, 5, 6, 8}) row.h->Destroy(row.r[i]->object());
  row.Frame();
  EXPECT_EQ(row.h->componentCount(), 3u);
  row.r[7]->SetEnabled(false);
  row.r[3]->object().AddComponent<Recorder>(row.log, "n");
  EXPECT_EQ(row.Frame(), (StepLog{"r3", "r9", "n"}));
  row.r[7]->SetEnabled(true);
  row.r[9]->object().SetActive(false);
  EXPECT_EQ(row.Frame(), (StepLog{"r3", "r7", "n"}));
}

// A scene replaced at once from inside a step (by a kept component that steps first): the
// old scene's components further on in the walk are freed, and it passes over them.
TEST(FrameLists, ASceneReplacedInsideAStepEndsTheOldScenesWalk) {
  Harness h;
  auto log = std::make_shared<StepLog>();
  Recorder* loader = nullptr;
  h.Register("Boot", [&](eng::Engine& e) {
    auto& kept = e.CreateObject("Kept");
    e.KeepAcrossLoads(kept);
    loader = &kept.AddComponent<Recorder>(log, "k");
  });
  h.Register("Row", [&](eng::Engine& e) {
    for (int i = 0; i < 4; ++i) e.CreateObject(Numbered('R', i)).AddComponent<Recorder>(log, Numbered('r', i));
  });
  h.Register("Other", [&](eng::Engine& e) { e.CreateObject("O").AddComponent<Recorder>(log, "o"); });
  h.Load("Boot");
  h.Load("Row");
  h.Frame();
  loader->after["Update"] = [&, once = true](Recorder&) mutable {
    if (std::exchange(once, false)) h->LoadSceneImmediately("Other");
  };
  auto updates = [&] {
    log->clear();
    h.Frame();
    StepLog out;
    for (auto& step : *log)
      if (step.ends_with(".Update")) out.push_back(step);
    return out;
  };
  EXPECT_EQ(updates(), (StepLog{"k.Update"}));
  EXPECT_EQ(updates(), (StepLog{"k.Update", "o.Update"}));
  EXPECT_EQ(h->componentCount(), 2u);
}

struct Noted : eng::EngineSystem {
  explicit Noted(eng::Engine&) {}
  int lates = 0;
  void Late() override { ++lates; }
};

// Asks for Noted in its Late hook. The first request adds a system while the engine is still
// walking through its systems for that same hook; later requests find the one already there.
struct Adder : eng::EngineSystem {
  explicit Adder(eng::Engine& e) : engine(e) {}
  eng::Engine& engine;
  void Late() override { engine.system<Noted>(); }
};

TEST(FrameLists, ASystemAddedInAHookRunsFromTheNextHook) {
  Harness h;
  h.engine().system<Adder>();
  h.Frame();
  auto* noted = h.engine().findSystem<Noted>();
  ASSERT_NE(noted, nullptr);
  // Noted was added during this frame's Late pass and has to sit that pass out, so its first count
  // comes with the second frame.
  EXPECT_EQ(noted->lates, 0);
  h.Frame();
  EXPECT_EQ(noted->lates, 1);
}

TEST(FrameLists, HierarchyVersionChangesWithWhatLookUpsSee) {
  Harness h;
  eng::Object* a = nullptr;
  h.Register("S", [&](eng::Engine& e) { a = &e.CreateObject("A"); });
  h.Load("S");
  auto& e = h.engine();
  // Tells whether the version moved across an action. Only a difference matters, not how far it
  // moved.
  auto changes = [&](auto&& what) {
    uint64_t v = e.hierarchyVersion();
    what();
    return e.hierarchyVersion() != v;
  };
  EXPECT_FALSE(changes([&] { h.Frame(); }));
  EXPECT_TRUE(changes([&] { a->SetName("B"); }));
  EXPECT_TRUE(changes([&] { a->SetActive(false); }));
  EXPECT_TRUE(changes([&] { e.CreateObject("C", a); }));
  // Relies on the step before, which made C the first child of A. Afterwards both are roots, which
  // gives A a sibling to move behind in the next check.
  EXPECT_TRUE(changes([&] { a->transform().GetChild(0).SetParent(nullptr); }));
  EXPECT_TRUE(changes([&] { a->transform().SetAsLastSibling(); }));
  EXPECT_TRUE(changes([&] { e.Destroy(*a); }));
  // The destroyed object can still be used here because it is only freed at the end of a frame,
  // and no frame has run since. Moving an object does not change what a look-up finds, so the
  // version stays.
  EXPECT_FALSE(changes([&] { a->transform().SetLocalPosition({1, 2, 3}); }));
}

}  // namespace
