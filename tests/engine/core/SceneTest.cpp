// Handles after destroy and scene loads, kept objects, the singleton pattern, loading by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "engine/core/Engine.h"
#include "support/Harness.h"
#include "Recorder.h"

namespace {

using testing_support::Harness;
using testing_support::Recorder;
using testing_support::StepLog;

// A component type that no object here has, used to show that converting a handle to the wrong
// type gives null.
class Other : public eng::Component {};

// A service that keeps itself across loads and removes a second copy of itself, as the
// long-lived components of the first scene do.
class Service : public eng::Component {
 public:
  explicit Service(eng::Handle<Service>* instance) : instance_(instance) {}
  int updates = 0;

 protected:
  // The first Service stores itself in the shared handle and keeps its object. A later one finds a
  // live instance that is not itself and destroys its own object. It returns before
  // KeepAcrossLoads, so the copy never becomes a kept object. Because a handle reads empty once
  // its target is freed, a new Service could take over after the old one is gone.
  void OnCreate() override {
    if (*instance_ && instance_->get() != this) {
      engine().Destroy(object());
      return;
    }
    *instance_ = this;
    engine().KeepAcrossLoads(object());
  }
  void OnUpdate() override { ++updates; }

 private:
  eng::Handle<Service>* instance_;
};

// Shared set-up with two registered scenes. "First" holds the self-keeping Service next to a
// recorder on the same object, and "Level" overwrites levelRecorder each time it is built. Both
// recorders leave updates out of the log, so step lists do not depend on the number of frames.
struct Scenes {
  Harness h;
  std::shared_ptr<StepLog> log = std::make_shared<StepLog>();
  eng::Handle<Recorder> levelRecorder;  // like a static Instance of a level component
  eng::Handle<Service> service;
  std::vector<std::string> loaded;

  Scenes() {
    h.Register("First", [this](eng::Engine& e) {
      auto& s = e.CreateObject("Services");
      s.AddComponent<Service>(&service);
      s.AddComponent<Recorder>(log, "svc", false);
    });
    h.Register("Level", [this](eng::Engine& e) {
      levelRecorder = &e.CreateObject("Script").AddComponent<Recorder>(log, "lvl", false);
    });
    h->sceneLoaded().Connect([this](const std::string& n) { loaded.push_back(n); });
  }
};

TEST(Handles, ReadEmptyOnceTheTargetIsFreedAndCopiesAgree) {
  Scenes s;
  s.h.Load("Level");
  eng::Handle<Recorder> copy = s.levelRecorder;
  eng::Handle<eng::Component> base = s.levelRecorder;
  eng::Handle<eng::Object> object = &s.levelRecorder->object();
  ASSERT_TRUE(copy);
  EXPECT_EQ(base.As<Recorder>().get(), copy.get());
  EXPECT_EQ(base.As<Other>().get(), nullptr);

  s.h->Destroy(*object);
  EXPECT_TRUE(copy) << "destruction waits for the end of the frame";
  s.h.Frame();
  for (bool empty : {!s.levelRecorder, !copy, !base, !object, !base.As<Recorder>()}) EXPECT_TRUE(empty);
  // IsGone separates a handle whose target was freed from one that was never set, though both read
  // empty.
  EXPECT_TRUE(copy.IsGone());
  EXPECT_FALSE(eng::Handle<Recorder>().IsGone());
  EXPECT_THROW(copy->updates, eng::MissingReference);
}

TEST(Handles, InstanceOfAReplacedSceneReadsEmpty) {
  Scenes s;
  s.h.Load("Level");
  // Building the scene again assigns levelRecorder anew, so this copy is the only handle left on
  // the first recorder.
  eng::Handle<Recorder> old = s.levelRecorder;
  s.h->LoadScene("Level");
  s.h.Frame();
  EXPECT_FALSE(old);
  ASSERT_TRUE(s.levelRecorder);
  EXPECT_NE(s.levelRecorder.get(), nullptr);
  EXPECT_EQ(s.h->activeSceneName(), "Level");
}

TEST(Scenes, LoadHappensAtTheEndOfTheFrameAndIsAnnounced) {
  Scenes s;
  s.h.Load("First");
  // Drops whatever the set-up load announced, so the list checked below holds the second load
  // alone.
  s.loaded.clear();
  bool sawOldSceneDuringFrame = false;
  // The hook runs inside the component's update, which is the moment when the old scene must still
  // be active and the request only pending.
  s.h.Get("Services").GetComponent<Recorder>()->after["Update"] = [&](Recorder&) {
    s.h->LoadScene("Level");
    sawOldSceneDuringFrame = s.h->activeSceneName() == "First" && s.h->sceneLoadPending();
  };
  s.h.Frame();
  EXPECT_TRUE(sawOldSceneDuringFrame);
  EXPECT_EQ(s.h->activeSceneName(), "Level");
  EXPECT_EQ(s.loaded, (std::vector<std::string>{"Level"}));
  EXPECT_FALSE(s.h->sceneLoadPending());
}

TEST(Scenes, UnknownSceneIsLoggedAndTheRunningOneStays) {
  Scenes s;
  s.h.Load("Level");
  // The request itself does not throw; the name shows up in the log and the running scene is left
  // as it was.
  s.h->LoadScene("Nowhere");
  s.h.Frame();
  EXPECT_EQ(s.h->activeSceneName(), "Level");
  EXPECT_TRUE(s.levelRecorder);
  EXPECT_TRUE(s.h.log().Contains("Nowhere"));
}

TEST(Scenes, KeptObjectsSurviveLoadsAndKeepRunning) {
  Scenes s;
  s.h.Load("First");
  s.h.Frame();
  eng::Handle<Service> first = s.service;
  s.h->LoadScene("Level");
  s.h.Frame();
  s.h->LoadScene("Level");
  s.h.Frames(3);
  ASSERT_TRUE(first);
  // One frame, then one, then three make 5: no update is lost in the frames in which a scene is
  // replaced.
  EXPECT_EQ(first->updates, 5);
  EXPECT_EQ(first->object().scene(), &s.h->persistentScene());
  EXPECT_EQ(s.h->Find("Services"), &first->object());
  StepLog svc;
  std::copy_if(s.log->begin(), s.log->end(), std::back_inserter(svc), [](auto& l) { return l.rfind("svc.", 0) == 0; });
  // Two loads add no second Create, Show or Start, so the object was carried over and not rebuilt.
  EXPECT_EQ(svc, (StepLog{"svc.Create", "svc.Show", "svc.Start"}));
}

TEST(Scenes, SecondCopyOfASingletonRemovesItselfBeforeItStarts) {
  Scenes s;
  s.h.Load("First");
  s.h.Frame();
  eng::Handle<Service> first = s.service;
  s.log->clear();
  for (int round = 0; round < 2; ++round) {
    // Through the frame loop, and through an immediate load as start-up code does.
    if (round == 0) {
      s.h->LoadScene("First");
      s.h.Frame();
    } else {
      s.h.Load("First");
    }
    s.h.Frame();
    EXPECT_EQ(s.service.get(), first.get());
    EXPECT_EQ(s.h->FindAll<Service>().size(), 1u);
    // These steps all belong to the copy, since the original logs nothing while it just keeps
    // running. Destruction waits for the end of the frame, so the copy's recorder is still created
    // and shown, but it must be gone before Start.
    EXPECT_EQ(*s.log, (StepLog{"svc.Create", "svc.Show", "svc.Hide", "svc.Destroy"})) << "round " << round;
    s.log->clear();
  }
}

TEST(Scenes, KeepingAChildKeepsItsWholeRoot) {
  Harness h;
  h.Register("A", [](eng::Engine& e) {
    auto& root = e.CreateObject("Root");
    e.CreateObject("Child", &root);
  });
  h.Register("B", [](eng::Engine&) {});
  h.Load("A");
  // Only the child is named here, yet the path from the root must still resolve after the load.
  h->KeepAcrossLoads(h.Get("Root/Child"));
  h.Load("B");
  EXPECT_NE(h->Find("Root/Child"), nullptr);
}

}  // namespace
