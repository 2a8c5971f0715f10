/*
 * Drives coroutine frames through their RoutineState: BeginWait records what a routine waits for,
 * ResumeRoutine runs it to its next suspension, and a finished or stopped routine loses its frame
 * and is forgotten by its owner. A child routine has its own state, which the parent keeps while
 * waiting.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace eng {

RoutineState::~RoutineState() { DestroyFrame(); }

std::string RoutineState::OwnerLabel() const {
  if (const Component* c = owner.get()) return c->Describe();
  return "a destroyed component";
}

void RoutineState::DestroyFrame() {
  if (frame) {
    auto f = frame;
    // Cleared before destroy, so a destructor inside the frame that gets back here finds nothing
    // to destroy twice.
    frame = {};
    f.destroy();
  }
}

namespace detail {

void BeginWait(RoutineState& s, WaitKind kind, double seconds, std::function<bool()> cond) {
  s.wait = kind;
  s.waitFrame = s.engine->time().frameCount;
  if (kind == WaitKind::GameTime) s.until = s.engine->time().time + seconds;
  if (kind == WaitKind::RealTime) s.until = s.engine->time().realtime + seconds;
  s.condition = std::move(cond);
}

void ResumeRoutine(RoutineState& s) {
  if (s.done || s.stopped || !s.frame) return;
  s.wait = WaitKind::None;
  s.running = true;
  s.frame.resume();
  s.running = false;
  if (s.frame && s.frame.done()) s.done = true;
  if (s.error) {
    auto err = s.error;
    s.error = nullptr;
    s.done = true;
    s.engine->ReportException("routine of " + s.OwnerLabel(), err);
  }
  if (s.done || s.stopped) {
    s.DestroyFrame();
    if (auto* owner = s.owner.get()) owner->ForgetRoutine(&s);
  }
}

void StopRoutineState(RoutineState& s) {
  if (s.child) StopRoutineState(*s.child);
  s.stopped = true;
  // A routine that stops itself is still executing in its frame; ResumeRoutine destroys it once
  // control returns.
  if (!s.running) s.DestroyFrame();
}

bool StartChild(RoutineState& parent, Routine&& child) {
  auto state = std::make_shared<RoutineState>();
  auto h = child.Release();
  if (!h) return false;
  h.promise().state = state.get();
  state->frame = h;
  state->engine = parent.engine;
  state->owner = parent.owner;
  parent.engine->AddRoutine(state);
  if (auto* owner = parent.owner.get()) owner->extras().routines.push_back(state);
  ResumeRoutine(*state);
  // The child has already run to its first wait; if it ended there, false tells the caller there
  // is nothing to wait for.
  if (state->done || state->stopped) return false;
  parent.wait = WaitKind::Child;
  parent.waitFrame = parent.engine->time().frameCount;
  parent.child = state;
  return true;
}

}  // namespace detail
}  // namespace eng
