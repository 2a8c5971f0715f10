#pragma once
// Components: behaviour attached to an object. The engine calls their steps in the order
// written down in docs/engine.md; game code overrides the steps it needs.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/StepTable.h"

namespace eng {

class Collider2D;
struct PointerEventData;

class Component : public Trackable {
 public:
  Component() = default;
  ~Component() override;

  Object& object() const { return *object_; }
  Transform& transform() const { return object_->transform(); }
  Engine& engine() const { return object_->engine(); }
  const std::string& name() const { return object_->name(); }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }
  bool created() const { return created_; }
  bool started() const { return started_; }

  // --- Delayed calls: an operation run by name after some seconds. ---
  // Runs the operation registered under `name` (see Expose). A call requested twice runs twice.
  void Invoke(const std::string& name, float seconds);
  // Runs `fn` under `name`, so it can be cancelled and asked about by that name.
  void Invoke(const std::string& name, float seconds, std::function<void()> fn);
  // Same on real (unscaled) time.
  void InvokeRealtime(const std::string& name, float seconds);
  void InvokeRealtime(const std::string& name, float seconds, std::function<void()> fn);
  // First after `seconds`, then every `interval` seconds until cancelled.
  void InvokeRepeating(const std::string& name, float seconds, float interval);
  void InvokeRepeating(const std::string& name, float seconds, float interval, std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;
  bool IsInvoking() const;

  // --- Routines: coroutines owned by this component. ---
  // Runs the routine at once up to its first wait. Stopped when this object is deactivated
  // or destroyed, or by StopRoutine.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();
  size_t RunningRoutineCount() const;

  // --- Named operations: what delayed calls, animation events and scene wiring call. ---
  void Expose(const std::string& name, std::function<void()> fn);
  void ExposeInt(const std::string& name, std::function<void(int)> fn);
  bool HasOperation(const std::string& name) const;
  // Calls the named operation; false when this component has none of that name.
  bool CallOperation(const std::string& name);
  bool CallOperation(const std::string& name, int value);

  // A readable label for logs: "Path/To/Object (TypeName)".
  std::string Describe() const;

 protected:
  friend class Engine;
  friend class Object;

  // Steps, in the order the engine calls them. The per-frame steps left as they are here
  // tell the engine so the first time they run, and it stops visiting them in that phase;
  // an override therefore never calls these three of Component itself.
  virtual void OnCreate() {}  // once, when the object first becomes active in the scene
  virtual void OnShow() {}    // each time it becomes enabled and active
  virtual void OnStart() {}   // once, before the first per-frame step
  virtual void OnFixedUpdate() { LeaveStepEmpty(0); }  // each fixed step (0.02 s of game time)
  virtual void OnUpdate() { LeaveStepEmpty(1); }       // each frame
  virtual void OnLateUpdate() { LeaveStepEmpty(2); }   // each frame after routines and tweens
  virtual void OnHide() {}         // disabled, deactivated, or about to be destroyed while shown
  virtual void OnDestroyed() {}    // once, before the component is freed (only if created)

 public:
  // Pointer steps for objects with a collider: the press landed on this object's collider,
  // the press is held (each frame), the press ended (wherever the pointer is).
  virtual void OnPointerPress() {}
  virtual void OnPointerHold() {}
  virtual void OnPointerRelease() {}
  // UI pointer steps for UI elements that take touches.
  virtual void OnUiPointerDown(const PointerEventData&) {}
  virtual void OnUiPointerUp(const PointerEventData&) {}
  virtual void OnUiClick(const PointerEventData&) {}
  virtual void OnUiBeginDrag(const PointerEventData&) {}
  virtual void OnUiDrag(const PointerEventData&) {}
  virtual void OnUiEndDrag(const PointerEventData&) {}
  // Trigger contacts: at least one of the two colliders is a trigger.
  virtual void OnTriggerEnter2D(Collider2D& other) {}
  virtual void OnTriggerStay2D(Collider2D& other) {}
  virtual void OnTriggerExit2D(Collider2D& other) {}

 private:
  struct PendingCall {
    uint64_t id;
    std::string name;
    std::function<void()> fn;  // empty: call the operation registered under name
  };
  void ScheduleCall(const std::string& name, float seconds, bool realtime, float interval,
                    std::function<void()> fn);
  void RemovePending(uint64_t id);
  const PendingCall* FindPending(uint64_t id) const;
  PendingCall* FindPending(uint64_t id) {
    return const_cast<PendingCall*>(static_cast<const Component*>(this)->FindPending(id));
  }
  void ForgetRoutine(RoutineState* s);
  // This type's step of phase `phase` (0 fixed, 1 update, 2 late) is Component's empty one.
  void LeaveStepEmpty(int phase);
  friend void detail::ResumeRoutine(RoutineState&);
  friend bool detail::StartChild(RoutineState&, Routine&&);

  // What only some components use, kept apart (made on first use) so that Component itself
  // fills one cache line and a derived type's own members begin in the next: a frame's call
  // of a step touches two lines of a component, which the walk fetches ahead.
  struct Extras {
    std::vector<PendingCall> pending;
    std::vector<std::shared_ptr<RoutineState>> routines;
    std::map<std::string, std::function<void()>> operations;
    std::map<std::string, std::function<void(int)>> intOperations;
  };
  Extras& extras() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
  }

  // Per-frame steps this component's type leaves empty (bits of kNo...Step).
  static constexpr uint8_t kNoFixedStep = 1, kNoUpdateStep = 2, kNoLateStep = 4;
  uint8_t noSteps_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool shown_ = false;  // OnShow ran without a matching OnHide
  bool dying_ = false;
  bool inStartQueue_ = false;
  // Where the engine's step tables of the three phases (fixed, update, late) hold this
  // component: kNoSlot before it is created, once its type turned out to leave that step
  // empty, and from the moment it is destroyed.
  uint32_t slots_[3] = {StepTable::kNoSlot, StepTable::kNoSlot, StepTable::kNoSlot};
  Object* object_ = nullptr;
  std::unique_ptr<Extras> extras_;
};

template <class T>
using Ref = Handle<T>;

}  // namespace eng
