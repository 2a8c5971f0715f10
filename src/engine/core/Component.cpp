/*
 * Gives a component its on/off switch, delayed calls, coroutines and named operations. A delayed
 * call lives in two places under one id: the entry here holds its name and function, the engine's
 * queue holds its due time. When the time comes the engine looks the id up here, and a missing
 * entry means the call was cancelled. Routine states are likewise shared with the engine's list,
 * which resumes them each frame. All this sits in extras_, which is null until first needed, so
 * the readers test it first.
 */
#include "engine/core/Component.h"

#include <algorithm>
#include <cxxabi.h>

#include "engine/core/Engine.h"

namespace eng {

// The frame's walk fetches two lines of a component ahead of its call (see StepTable::Fetch).
static_assert(sizeof(void*) != 8 || sizeof(Component) <= 64, "Component's own members fill at most one cache line");

Component::~Component() {
  // Freed without the destroy steps (never the engine's way): no walk may reach it.
  if (object_ && created_ && !dying_) engine().MarkDying(*this);
  if (extras_) extras_->pending.clear();
  // The engine's list shares these states and may outlive the component; stopped ones are skipped
  // and dropped there.
  StopAllRoutines();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (object_) engine().NoteEnabled(*this);
  // While a scene is being built only the flag changes; SwitchScene runs the steps that follow
  // from it once the builder returns.
  if (!object_ || engine().building() || dying_) return;
  if (enabled) {
    if (object_->activeInHierarchy()) engine().CreateAndShow(*this);
  } else {
    // Disabling only hides: routines and delayed calls go on, whereas deactivating the object also
    // stops its routines.
    engine().Hide(*this);
  }
}

void Component::LeaveStepEmpty(int phase) {
  // Phase 1 sets bit 2 (kNoUpdateStep). The bit keeps CreateAndShow from giving the component a
  // slot in that phase's table.
  noSteps_ |= static_cast<uint8_t>(1 << phase);
  if (object_) engine().LeavePhase(*this, phase);
}

// ---------------------------------------------------------------- delayed calls

void Component::ScheduleCall(const std::string& name, float seconds, bool realtime, float interval,
                             std::function<void()> fn) {
  Engine& e = engine();
  uint64_t id = e.NextCallId();
  if (!fn) {
    // Bind to the named operation now, so a missing name is reported where it was asked for.
    if (!HasOperation(name)) {
      e.log().Error("Invoke: " + Describe() + " has no operation \"" + name + "\"");
      return;
    }
  }
  // An empty fn stays empty: RunCalls looks the name up again when the call is due, so an
  // operation exposed anew meanwhile is the one that runs.
  extras().pending.push_back({id, name, std::move(fn)});
  double now = realtime ? e.time().realtime : e.time().time;
  // At time 12 a delay of 1.5 is due at 13.5, and a delay of -2 at 12. Even a call due at once
  // waits for a later frame.
  e.ScheduleCall(*this, id, now + std::max(0.0f, seconds), realtime, interval);
}

void Component::Invoke(const std::string& name, float seconds) { ScheduleCall(name, seconds, false, 0, {}); }
void Component::Invoke(const std::string& name, float seconds, std::function<void()> fn) {
  ScheduleCall(name, seconds, false, 0, std::move(fn));
}
void Component::InvokeRealtime(const std::string& name, float seconds) { ScheduleCall(name, seconds, true, 0, {}); }
void Component::InvokeRealtime(const std::string& name, float seconds, std::function<void()> fn) {
  ScheduleCall(name, seconds, true, 0, std::move(fn));
}
void Component::InvokeRepeating(const std::string& name, float seconds, float interval) {
  // RunCalls repeats only intervals above 0, so the floor keeps an interval of 0 from becoming a
  // one-shot. However small, it runs at most once a frame.
  ScheduleCall(name, seconds, false, std::max(interval, 1e-4f), {});
}
void Component::InvokeRepeating(const std::string& name, float seconds, float interval, std::function<void()> fn) {
  ScheduleCall(name, seconds, false, std::max(interval, 1e-4f), std::move(fn));
}

void Component::CancelInvoke(const std::string& name) {
  if (!extras_) return;
  size_t n = std::erase_if(extras_->pending, [&](const PendingCall& p) { return p.name == name; });
  // The queue entries stay in the engine until they come due or are swept, so it is told how many
  // are now dead.
  if (n && object_) engine().NoteCancelledCalls(n);
}
void Component::CancelInvoke() {
  if (!extras_) return;
  auto& pending = extras_->pending;
  if (!pending.empty() && object_) engine().NoteCancelledCalls(pending.size());
  pending.clear();
}

// A one-shot's entry is removed before its function runs, so inside its own call this is false
// unless another call of that name waits; a repeating call still counts.
bool Component::IsInvoking(const std::string& name) const {
  return extras_ && std::any_of(extras_->pending.begin(), extras_->pending.end(),
                                [&](const PendingCall& p) { return p.name == name; });
}
bool Component::IsInvoking() const { return extras_ && !extras_->pending.empty(); }

void Component::RemovePending(uint64_t id) {
  if (extras_) std::erase_if(extras_->pending, [&](const PendingCall& p) { return p.id == id; });
}

const Component::PendingCall* Component::FindPending(uint64_t id) const {
  if (!extras_) return nullptr;
  // The pointer is good only until pending changes, so RunCalls takes out what it needs before
  // calling.
  for (auto& p : extras_->pending)
    if (p.id == id) return &p;
  return nullptr;
}

// ---------------------------------------------------------------- routines

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!routine.valid()) return {};
  if (!object_->activeInHierarchy() || dying_) {
    engine().log().Warning("StartRoutine: " + Describe() + " is not active; the routine does not start");
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  auto h = routine.Release();
  h.promise().state = state.get();
  state->frame = h;
  state->engine = &engine();
  state->owner = Handle<Component>(this);
  // Both lists must hold the state before the first resume, as the routine may already stop its
  // owner's routines in that run.
  extras().routines.push_back(state);
  engine().AddRoutine(state);
  detail::ResumeRoutine(*state);
  return RoutineHandle(state);
}

void Component::StopRoutine(const RoutineHandle& handle) {
  auto s = handle.state();
  if (!s) return;
  detail::StopRoutineState(*s);
  if (extras_) std::erase(extras_->routines, s);
}

void Component::StopAllRoutines() {
  if (!extras_) return;
  // Taken out first, so that changes to the component's list during the stops cannot upset the
  // loop.
  auto list = std::move(extras_->routines);
  extras_->routines.clear();
  for (auto& s : list) detail::StopRoutineState(*s);
}

size_t Component::RunningRoutineCount() const {
  if (!extras_) return 0;
  return static_cast<size_t>(std::count_if(extras_->routines.begin(), extras_->routines.end(),
                                           [](auto& s) { return !s->done && !s->stopped; }));
}

void Component::ForgetRoutine(RoutineState* s) {
  if (extras_) std::erase_if(extras_->routines, [&](auto& r) { return r.get() == s; });
}

// ---------------------------------------------------------------- named operations

void Component::Expose(const std::string& name, std::function<void()> fn) { extras().operations[name] = std::move(fn); }
void Component::ExposeInt(const std::string& name, std::function<void(int)> fn) {
  extras().intOperations[name] = std::move(fn);
}
bool Component::HasOperation(const std::string& name) const {
  return extras_ && (extras_->operations.count(name) || extras_->intOperations.count(name));
}
// A plain operation wins over an int one of the same name; an int one alone is called with 0.
bool Component::CallOperation(const std::string& name) {
  if (!extras_) return false;
  auto& ops = extras_->operations;
  auto& intOps = extras_->intOperations;
  if (auto it = ops.find(name); it != ops.end()) {
    it->second();
    return true;
  }
  if (auto it = intOps.find(name); it != intOps.end()) {
    it->second(0);
    return true;
  }
  return false;
}
// Here the int operation wins; with only a plain one, a value of 3 is dropped and the operation
// still runs.
bool Component::CallOperation(const std::string& name, int value) {
  if (!extras_) return false;
  auto& ops = extras_->operations;
  auto& intOps = extras_->intOperations;
  if (auto it = intOps.find(name); it != intOps.end()) {
    it->second(value);
    return true;
  }
  if (auto it = ops.find(name); it != ops.end()) {
    it->second();
    return true;
  }
  return false;
}

std::string Component::Describe() const {
  int status = 0;
  const char* mangled = typeid(*this).name();
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string type = status == 0 && demangled ? demangled : mangled;
  // The demangler allocates with malloc, and the text is already copied into type; freeing null
  // after a failure does nothing.
  std::free(demangled);
  return (object_ ? object_->Path() : std::string("?")) + " (" + type + ")";
}

}  // namespace eng
