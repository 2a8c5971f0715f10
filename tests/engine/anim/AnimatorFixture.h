#pragma once
// A rig for animator tests: "Rig" carries the animator and an event recorder; its child
// "Arm/Hand" has a sprite renderer for colour, sprite and visibility tracks.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"

namespace anim_test {

// Records the animation events it receives, with the int where one came.
class EventRecorder : public eng::Component {
 public:
  explicit EventRecorder(std::vector<std::string> names) {
    for (auto& n : names) {
      Expose(n, [this, n] { calls.push_back(n); });
      ExposeInt(n, [this, n](int v) { calls.push_back(n + ":" + std::to_string(v)); });
    }
  }
  std::vector<std::string> calls;
};

class AnimatorRig {
 public:
  explicit AnimatorRig(eng::AnimatorController controller, bool enabled = true,
                       std::vector<std::string> operations = {"Start", "Mid", "End", "SceneEvent"}) {
    auto shared = std::make_shared<const eng::AnimatorController>(std::move(controller));
    h.Register("Rig", [=](eng::Engine& e) {
      auto& rig = e.CreateObject("Rig");
      auto& anim = rig.AddComponent<eng::Animator>(shared);
      anim.SetEnabled(enabled);
      rig.AddComponent<EventRecorder>(operations);
      auto& arm = e.CreateObject("Arm", &rig);
      arm.transform().SetLocalPosition({1, 2, 0});
      auto& hand = e.CreateObject("Hand", &arm);
      hand.transform().SetLocalPosition({0, 1, 0});
      auto& sr = hand.AddComponent<eng::SpriteRenderer>();
      sr.color = eng::Color(1, 1, 1, 1);
    });
    h.Load("Rig");
  }

  eng::Object& rig() { return h.Get("Rig"); }
  eng::Animator& animator() { return *rig().GetComponent<eng::Animator>(); }
  std::vector<std::string>& calls() { return rig().GetComponent<EventRecorder>()->calls; }
  eng::Object& hand() { return h.Get("Rig/Arm/Hand"); }
  eng::SpriteRenderer& handRenderer() { return *hand().GetComponent<eng::SpriteRenderer>(); }

  testing_support::Harness h;
};

// One state "Move": the hand goes from x 0 to 10 over 1 s.
inline eng::AnimatorController MoveController(bool loop = false) {
  eng::AnimatorController c;
  c.AddState("Move", eng::AnimationClip("move", 1, loop).PositionKeys("Arm/Hand", {{0, {0, 0, 0}}, {1, {10, 0, 0}}}));
  return c;
}

}  // namespace anim_test
