#pragma once
// A module of the engine that takes part in the frame: input dispatch, physics, tweens,
// animators, particles, audio. Each hook is called at its place in the frame order.
namespace eng {

class Engine;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Lower runs first among systems of the same hook.
  virtual int order() const { return 0; }
  virtual void Input() {}                   // phase 1: pointer and touch dispatch
  virtual void FixedStep(float step) {}     // phase 2: each fixed step, after OnFixedUpdate
  virtual void AfterRoutines() {}           // phase 6: tweens
  virtual void Late() {}                    // phase 7: animators, particles, audio
  virtual void BeforeSceneUnload() {}       // the running scene is about to be replaced
  virtual void AfterSceneLoad() {}          // the new scene's creation steps have run
  // An object is about to be freed (each object of a destroyed subtree, children first).
  virtual void ObjectDestroyed(class Object& object) {}
};

}  // namespace eng
