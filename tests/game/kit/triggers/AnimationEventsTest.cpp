// Animation-event components, called by real clips through the animator and by name.
#include "engine/anim/Animator.h"
#include "game/kit/triggers/AnimationEvents.h"
#include "game/kit/triggers/AnimationEventsScript.h"
#include "game/kit/triggers/AnimatorEventCaller.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using testing_support::Harness;

namespace {

// Checks components whose operations are called by name, mostly from events placed along an
// animation clip. The scene builder makes one actor and stores it in `obj`; a test adds the
// component and its listeners, then calls Play, which builds the clip, lets the test put events on
// it and gives the actor an animator to run it. Advancing the harness then raises the events in
// time order, and the tests compare what the listeners recorded.
class AnimEvents : public ::testing::Test {
 public:
  void SetUp() override {
    h.Register("Anim", [this](eng::Engine& e) { obj = &e.CreateObject("Actor"); });
    h.Load("Anim");
    h.Frame();
  }
  // A one-second clip moving the object, with `events` along it.
  eng::Animator& Play(const std::function<void(eng::AnimationClip&)>& events) {
    eng::AnimationClip clip("Show", 1.0f);
    clip.PositionKeys("", {{0, {0, 0, 0}}, {1, {4, 0, 0}}});
    events(clip);
    eng::AnimatorController controller;
    controller.AddState("Show", std::move(clip));
    return obj->AddComponent<eng::Animator>(std::make_shared<eng::AnimatorController>(std::move(controller)));
  }

  Harness h;
  eng::Object* obj = nullptr;
};

TEST_F(AnimEvents, SceneEventRaisesTheEntryAtItsIndexAndIgnoresOthers) {
  auto& ae = obj->AddComponent<AnimationEvents>();
  // With two entries, the events below try index 2, just past the end, and -1, just before the
  // start. The last event uses 0 to show that an ignored index does not stop later ones.
  ae.sceneEvents.resize(2);
  std::vector<int> raised;
  ae.sceneEvents[0].AddListener([&] { raised.push_back(0); });
  ae.sceneEvents[1].AddListener([&] { raised.push_back(1); });
  Play([](eng::AnimationClip& c) {
    c.AddEvent(0.1f, "SceneEvent", 1);
    c.AddEvent(0.2f, "SceneEvent", 2);
    c.AddEvent(0.3f, "SceneEvent", -1);
    c.AddEvent(0.4f, "SceneEvent", 0);
  });
  h.Advance(0.6f);
  EXPECT_EQ(raised, (std::vector<int>{1, 0}));
}

TEST_F(AnimEvents, DisableAnimatorStopsTheAnimationWhereItIs) {
  obj->AddComponent<AnimationEvents>();
  auto& animator = Play([](eng::AnimationClip& c) { c.AddEvent(0.5f, "DisableAnimator"); });
  h.Advance(1.5f);
  EXPECT_FALSE(animator.enabled());
  // The clip takes x from 0 to 4 in one second, so a stop at 0.5 s leaves it near 2. The tolerance
  // of 0.15 is about two frames of travel, at 4/60 each.
  EXPECT_NEAR(obj->transform().localPosition().x, 2.0f, 0.15f);
}

TEST_F(AnimEvents, ActionAndTheSoundPlaceholderAreSafeWithNothingAttached) {
  auto& ae = obj->AddComponent<AnimationEvents>();
  // The call returns true although no action is set, so the result does not tell whether anything
  // was run.
  EXPECT_TRUE(ae.CallOperation("Action"));
  EXPECT_TRUE(ae.CallOperation("PlayAudioOneShotClip"));
  EXPECT_TRUE(ae.CallOperation("DisableAnimator")) << "no animator on the object";
  int actions = 0;
  ae.action = [&] { ++actions; };
  ae.CallOperation("Action");
  EXPECT_EQ(actions, 1);
}

TEST_F(AnimEvents, CompletionAndCallerEventsAnswerToTheirClipNames) {
  auto& script = obj->AddComponent<AnimationEventsScript>();
  auto& caller = obj->AddComponent<AnimatorEventCaller>();
  std::vector<std::string> heard;
  script.completionEventWiring().AddListener([&] { heard.push_back("AnimComplete"); });
  caller.onCompleteEvent.AddListener([&] { heard.push_back("Complete"); });
  caller.soundPlay.AddListener([&] { heard.push_back("PlaySound"); });
  caller.loopSoundPlay.AddListener([&] { heard.push_back("PlayLoopSound"); });
  caller.stopLoopSound.AddListener([&] { heard.push_back("StopLoopSound"); });
  // Two components on one object share this clip: AnimComplete reaches the script and the other
  // four names reach the caller. The single `heard` list also checks their order.
  Play([](eng::AnimationClip& c) {
    c.AddEvent(0.1f, "PlaySound");
    c.AddEvent(0.2f, "PlayLoopSound");
    c.AddEvent(0.3f, "StopLoopSound");
    c.AddEvent(0.9f, "Complete");
    c.AddEvent(0.95f, "AnimComplete");
  });
  h.Advance(1.2f);
  EXPECT_EQ(heard, (std::vector<std::string>{"PlaySound", "PlayLoopSound", "StopLoopSound", "Complete", "AnimComplete"}));
}

}  // namespace
