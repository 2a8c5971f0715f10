// Routines: each wait kind, stop rules, owner destruction, escaped exceptions.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

class Host : public eng::Component {
 public:
  int progress = 0;
};

// Shared set-up: a scene with one Host, loaded and run for one frame, so tests begin with a
// component that is already live. The host pointer is only valid while scene "S" is running and
// its object is not destroyed; "Empty" is there as a scene to switch to.
struct Routines {
  Harness h;
  Host* host = nullptr;
  Routines() {
    h.Register("S", [this](eng::Engine& e) { host = &e.CreateObject("Host").AddComponent<Host>(); });
    h.Register("Empty", [](eng::Engine&) {});
    h.Load("S");
    h.Frame();
  }
};

// Adds one as soon as it is started and one more in each later frame, so after n frames progress
// is n + 1. It never ends by itself, which makes it a probe for whatever should stop it.
eng::Routine Counting(Host& h) {
  for (;;) {
    ++h.progress;
    co_await eng::NextFrame{};
  }
}

struct WaitCase {
  const char* name;
  float timeScale;
  std::function<eng::Routine(Host&, bool& flag)> make;
  std::function<void(Routines&, bool& flag)> drive;  // runs frames; the routine must still wait
  float doneWithin;                                  // further seconds by which it must be done
};
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

eng::Routine Child(Host&) { co_await eng::WaitSeconds{0.2f}; }

class WaitKinds : public ::testing::TestWithParam<WaitCase> {};

// Each case must still be waiting after its drive step and must finish within doneWithin further
// seconds. The two together bracket the moment of resuming from both sides, so a wait that ends
// too early fails as well as one that ends too late.
TEST_P(WaitKinds, ResumesOnlyWhenTheWaitIsOver) {
  Routines r;
  bool flag = false;
  r.h->time().timeScale = GetParam().timeScale;
  r.host->StartRoutine(GetParam().make(*r.host, flag));
  EXPECT_EQ(r.host->progress, 0) << "a routine runs at once up to its first wait";
  GetParam().drive(r, flag);
  EXPECT_EQ(r.host->progress, 0);
  EXPECT_TRUE(r.h.RunUntil([&] { return r.host->progress > 0; }, GetParam().doneWithin));
  // A routine that has run to its end must also leave its owner's count.
  EXPECT_EQ(r.host->RunningRoutineCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Routines, WaitKinds,
    ::testing::Values(
        WaitCase{"GameSecondsFollowTheTimeScale", 0.5f,
                 [](Host& h, bool&) -> eng::Routine {
                   // At scale 0.5 this takes 1.0 real second. Driving 0.9 s gives only 0.45 game
                   // seconds, and 0.15 s more passes the mark.
                   co_await eng::WaitSeconds{0.5f};
                   ++h.progress;
                 },
                 [](Routines& r, bool&) { r.h.Advance(0.9f); }, 0.15f},
        WaitCase{"RealSecondsIgnoreAFrozenClock", 0.0f,
                 [](Host& h, bool&) -> eng::Routine {
                   // Game time stands still at scale 0, so only real time can end this: 0.45 s is
                   // short of it, 0.55 s is past it.
                   co_await eng::WaitRealSeconds{0.5f};
                   ++h.progress;
                 },
                 [](Routines& r, bool&) { r.h.Advance(0.45f); }, 0.1f},
        WaitCase{"NextFrameIsTheNextFrame", 1.0f,
                 [](Host& h, bool&) -> eng::Routine {
                   // The drive step runs no frame, because a single one would already end this
                   // wait.
                   co_await eng::NextFrame{};
                   ++h.progress;
                 },
                 [](Routines&, bool&) {}, 0.02f},
        WaitCase{"UntilWaitsForItsCondition", 1.0f,
                 [](Host& h, bool& flag) -> eng::Routine {
                   co_await eng::WaitUntil{[&flag] { return flag; }};
                   ++h.progress;
                 },
                 [](Routines& r, bool& flag) {
                   // Five frames with the flag still false must not resume the routine; once it is
                   // set, the next check may.
                   r.h.Frames(5);
                   flag = true;
                 },
                 0.02f},
        WaitCase{"AwaitingAChildWaitsForItsEnd", 1.0f,
                 [](Host& h, bool&) -> eng::Routine {
                   // The child waits 0.2 s: the parent is still held at 0.15 s and released before
                   // 0.25 s.
                   co_await Child(h);
                   ++h.progress;
                 },
                 [](Routines& r, bool&) { r.h.Advance(0.15f); }, 0.1f}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Routines, StartedInAFrameResumesInTheNextOne) {
  Routines r;
  std::vector<uint64_t> frames;
  // The closure is a named local because a coroutine made from a capturing lambda reads its
  // captures through the closure object, which must therefore outlive the routine's last step.
  auto routine = [&](Host&) -> eng::Routine {
    frames.push_back(r.h->time().frameCount);
    co_await eng::NextFrame{};
    frames.push_back(r.h->time().frameCount);
  };
  // Invoke makes the start happen inside a frame instead of between two, which is where a routine
  // could wrongly be resumed a second time in the same frame.
  r.host->Invoke("Go", 0, [&] { r.host->StartRoutine(routine(*r.host)); });
  r.h.Frames(3);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST(Routines, StopOnDeactivateButNotOnDisable) {
  Routines r;
  auto handle = r.host->StartRoutine(Counting(*r.host));
  r.host->SetEnabled(false);
  r.h.Frames(2);
  // One from the start plus one for each of the two frames: disabling the component does not pause
  // its routines.
  EXPECT_EQ(r.host->progress, 3);
  EXPECT_TRUE(handle.Running());
  r.host->object().SetActive(false);
  EXPECT_FALSE(handle.Running());
  r.host->object().SetActive(true);
  r.h.Frames(2);
  // Deactivation ended the routine for good, so activating the object again does not bring it back
  // and the count stays at 3.
  EXPECT_EQ(r.host->progress, 3);
}

TEST(Routines, StopByHandleAlsoStopsTheAwaitedChild) {
  Routines r;
  eng::RoutineHandle child;
  auto parent = [&](Host& h) -> eng::Routine {
    co_await Counting(h);
    // Reached only if the parent resumes after its child, so the value would give away a parent
    // that was continued by the stop.
    h.progress = -100;
  };
  auto handle = r.host->StartRoutine(parent(*r.host));
  r.h.Frames(2);
  r.host->StopRoutine(handle);
  EXPECT_FALSE(handle.Running());
  r.h.Frames(3);
  // One at the start and two frames make 3; the three frames after the stop add nothing, so the
  // awaited child has stopped too.
  EXPECT_EQ(r.host->progress, 3);
  EXPECT_EQ(r.host->RunningRoutineCount(), 0u);
  EXPECT_EQ(r.h->routineCount(), 0u);
}

TEST(Routines, RoutineThatStopsItselfEndsAtItsNextWait) {
  Routines r;
  // Captured by reference since the handle is assigned only when StartRoutine returns. The
  // routine's first wait puts its use of the handle after that.
  eng::RoutineHandle self;
  auto routine = [&](Host& h) -> eng::Routine {
    co_await eng::NextFrame{};
    h.StopRoutine(self);
    ++h.progress;  // still runs: the stop takes effect at the wait
    co_await eng::NextFrame{};
    ++h.progress;
  };
  self = r.host->StartRoutine(routine(*r.host));
  r.h.Frames(3);
  EXPECT_EQ(r.host->progress, 1);
  EXPECT_FALSE(self.Running());
}

// Deactivating from inside works like stopping itself: the code up to the next wait still runs,
// hence 1, and later activation does not resume the rest.
TEST(Routines, RoutineThatDeactivatesItsOwnObjectStops) {
  Routines r;
  auto routine = [](Host& h) -> eng::Routine {
    co_await eng::NextFrame{};
    h.object().SetActive(false);
    ++h.progress;
    co_await eng::NextFrame{};
    ++h.progress;
  };
  r.host->StartRoutine(routine(*r.host));
  r.h.Frames(3);
  EXPECT_EQ(r.host->progress, 1);
  r.host->object().SetActive(true);
  r.h.Frames(2);
  EXPECT_EQ(r.host->progress, 1);
}

TEST(Routines, OwnerDestroyedOrSceneReplacedMidWaitNeverResumes) {
  for (bool byScene : {false, true}) {
    Routines r;
    bool resumed = false;
    auto routine = [&]() -> eng::Routine {
      // The wait is 0.1 s and the test advances 0.5 s, so a routine that survived its owner would
      // certainly have set the flag.
      co_await eng::WaitSeconds{0.1f};
      resumed = true;
    };
    auto handle = r.host->StartRoutine(routine());
    if (byScene)
      r.h->LoadScene("Empty");
    else
      r.h->Destroy(r.host->object());
    r.h.Advance(0.5f);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(handle.Running());
    EXPECT_EQ(r.h->routineCount(), 0u);
  }
}

TEST(Routines, EscapedExceptionIsLoggedWithTheOwnerAndTheGameGoesOn) {
  Routines r;
  auto bad = []() -> eng::Routine {
    co_await eng::NextFrame{};
    throw std::runtime_error("routine broke");
  };
  auto handle = r.host->StartRoutine(bad());
  r.host->StartRoutine(Counting(*r.host));
  r.h.Frames(3);
  EXPECT_TRUE(r.h.log().Contains("routine of Host ("));
  EXPECT_TRUE(r.h.log().Contains("routine broke"));
  EXPECT_FALSE(handle.Running());
  // One at the start and one in each of three frames: the exception thrown in the first of them
  // does not cost the other routine a step.
  EXPECT_EQ(r.host->progress, 4);
}

// Not even the part before the first wait runs, otherwise progress would be 1.
TEST(Routines, DoNotStartOnAnInactiveObject) {
  Routines r;
  r.host->object().SetActive(false);
  auto handle = r.host->StartRoutine(Counting(*r.host));
  EXPECT_FALSE(handle.Running());
  EXPECT_EQ(r.host->progress, 0);
}

}  // namespace
