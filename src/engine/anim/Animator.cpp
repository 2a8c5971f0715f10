/*
 * Plays the states of a controller on the objects under the animator. Step drives it: it enters
 * the default state if needed, tries the transitions, advances the playhead while collecting the
 * events it passes, writes the pose and fires the events last. Play, CrossFade and transitions
 * change only the play state, through EnterState or StartFade, and leave the pose to Step.
 * bindings_ holds the distinct targets of all states; the rows of trackOf_ and the arrays in fade_
 * are indexed the same way, so they must change together.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"

namespace eng {

namespace {

// A looping clip stepped by a huge frame (or a tiny clip at a high speed) fires its events
// for at most this many passes in one step; the rest of the time is skipped silently.
constexpr int kMaxPassesPerStep = 1000;

// Playheads that land within this of a clip's end count as at the end, so a clip of 1 s
// stepped in sixtieths ends on the sixtieth step despite rounding.
float EndSnap(float duration) { return 1e-5f * std::max(1.0f, duration); }

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

void Animator::SetController(AnimatorController controller) {
  SetController(std::make_shared<const AnimatorController>(std::move(controller)));
}

// The order matters: the bindings are rebuilt for the new controller, then the play state is reset
// so that no old state index or fade survives, and only then is the pose read. The old bindings
// take their initial values with them, so the pose at this moment becomes the new initial one.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  BuildBindings();
  ResetPlayState();
  if (created()) CaptureInitialPose();
}

// Two passes, because each row of trackOf_ needs the final number of bindings. If state A has
// tracks P and Q and state B only Q, the bindings are P, Q and the rows are {0, 1} and {-1, 0}; -1
// means the state does not drive that target.
void Animator::BuildBindings() {
  bindings_.clear();
  trackOf_.clear();
  if (!controller_) return;
  auto find = [&](const AnimationTrack& t) -> int {
    for (size_t i = 0; i < bindings_.size(); ++i)
      if (bindings_[i].path() == t.path && bindings_[i].property() == t.property) return static_cast<int>(i);
    return -1;
  };
  for (auto& s : controller_->states())
    for (auto& t : s.clip->tracks())
      if (find(t) < 0) bindings_.emplace_back(t.path, t.property);
  for (auto& s : controller_->states()) {
    std::vector<int> map(bindings_.size(), -1);
    const auto& tracks = s.clip->tracks();
    for (size_t ti = 0; ti < tracks.size(); ++ti) map[static_cast<size_t>(find(tracks[ti]))] = static_cast<int>(ti);
    trackOf_.push_back(std::move(map));
  }
}

// The first successful read of a binding is kept as its initial value, so it has to come before
// the animator's first write to that target.
bool Animator::ReadInto(AnimationBinding& binding, AnimationValue& out) {
  if (!binding.Read(object(), out)) return false;
  if (!binding.hasInitial) {
    binding.initial = out;
    binding.hasInitial = true;
  }
  return true;
}

// Targets that cannot be found yet are passed over; StartFade and ApplyPose try them again through
// ReadInto.
void Animator::CaptureInitialPose() {
  AnimationValue v;
  for (auto& b : bindings_)
    if (!b.hasInitial) ReadInto(b, v);
}

void Animator::OnCreate() {
  CaptureInitialPose();
  engine().system<AnimatorSystem>().Register(*this);
}

void Animator::OnHide() {
  // The next Step will enter the default state afresh. Until then state_ still names the old
  // state, and the bools keep their values. A Play in between clears the flag and wins.
  if (!keepStateOnDisable && state_ >= 0) needsEntry_ = true;
}

// Needs a controller and a valid state index; -1 must be ruled out by the caller.
const AnimationClip& Animator::ClipOf(int state) const {
  return *controller_->states()[static_cast<size_t>(state)].clip;
}

float Animator::StateSpeed(int state) const { return controller_->states()[static_cast<size_t>(state)].speed; }

// ---------------------------------------------------------------- control

bool Animator::Play(const std::string& state, float normalizedTime) {
  int s = controller_ ? controller_->FindState(state) : -1;
  if (s < 0) {
    engine().log().Warning("Animator: " + Describe() + " has no state \"" + state + "\"");
    return false;
  }
  // A normalized time of 0.25 in a 2 s clip starts at 0.5 s. Nothing is shown or fired until the
  // next Step.
  EnterState(s, Clamp01(normalizedTime) * ClipOf(s).duration());
  return true;
}

bool Animator::CrossFade(const std::string& state, float seconds) {
  int s = controller_ ? controller_->FindState(state) : -1;
  if (s < 0) {
    engine().log().Warning("Animator: " + Describe() + " has no state \"" + state + "\"");
    return false;
  }
  // Nothing on screen to blend from: the state simply starts.
  if (seconds <= 0 || state_ < 0 || needsEntry_)
    EnterState(s, 0);
  else
    StartFade(s, seconds);
  return true;
}

// Drops any running fade, so StartFade installs its own afterwards. The new generation_ tells
// FireEvents that the state changed, even when the same state is entered again.
void Animator::EnterState(int state, float time) {
  state_ = state;
  time_ = time;
  loops_ = 0;
  fade_.active = false;
  needsEntry_ = false;
  justEntered_ = true;
  finalPoseWritten_ = false;
  ++generation_;
}

void Animator::StartFade(int state, float seconds) {
  FadeState f;
  f.active = true;
  f.duration = seconds;
  f.involved.assign(bindings_.size(), false);
  if (fade_.active) {
    // Interrupting a fade: blend on from the pose on screen, frozen.
    f.source = -1;
    for (size_t b = 0; b < bindings_.size(); ++b)
      f.involved[b] = fade_.involved.size() == bindings_.size() && fade_.involved[b];
  } else {
    // The old state keeps playing under the fade, from its current time.
    f.source = state_;
    f.sourceTime = time_;
  }
  f.from.resize(bindings_.size());
  for (size_t b = 0; b < bindings_.size(); ++b) {
    // The value on screen stands in for whichever side of the fade has no track for this target.
    // If it cannot be read, the initial value is used.
    if (!ReadInto(bindings_[b], f.from[b])) f.from[b] = bindings_[b].initial;
    if (trackOf_[static_cast<size_t>(state)][b] >= 0) f.involved[b] = true;
    if (f.source >= 0 && trackOf_[static_cast<size_t>(f.source)][b] >= 0) f.involved[b] = true;
  }
  // EnterState overwrites state_ and time_ and ends the old fade, so everything taken from them
  // must be read before this call.
  EnterState(state, 0);
  fade_ = std::move(f);
}

void Animator::SetBool(const std::string& name, bool value) {
  int i = controller_ ? controller_->FindBool(name) : -1;
  if (i < 0) {
    engine().log().Warning("Animator: " + Describe() + " has no bool \"" + name + "\"");
    return;
  }
  bools_[static_cast<size_t>(i)] = value;
}

// An unknown name, or no controller, reads as false without a warning.
bool Animator::GetBool(const std::string& name) const {
  int i = controller_ ? controller_->FindBool(name) : -1;
  return i >= 0 && bools_[static_cast<size_t>(i)];
}

// Puts back the captured values, skipping bindings that were never read, and resets the bools too.
// The next Step starts again from the default state.
void Animator::Rebind() {
  for (auto& b : bindings_)
    if (b.hasInitial) b.Write(object(), b.initial);
  ResetPlayState();
}

void Animator::ResetPlayState() {
  // Filled in the controller's order, because FindBool's result is used as an index into bools_.
  bools_.clear();
  if (controller_)
    for (auto& b : controller_->bools()) bools_.push_back(b.initial);
  state_ = -1;
  time_ = 0;
  loops_ = 0;
  fade_ = {};
  needsEntry_ = true;
  justEntered_ = false;
  finalPoseWritten_ = false;
  ++generation_;
}

// ---------------------------------------------------------------- queries

std::string Animator::currentStateName() const {
  return state_ >= 0 ? controller_->states()[static_cast<size_t>(state_)].name : std::string();
}

bool Animator::IsInState(const std::string& name) const { return state_ >= 0 && currentStateName() == name; }

float Animator::normalizedTime() const {
  if (state_ < 0) return 0;
  const AnimationClip& clip = ClipOf(state_);
  // An empty clip counts as complete, so exit times up to 1 are met.
  if (clip.duration() <= 0) return 1;
  float f = time_ / clip.duration();
  // A looping clip counts its finished passes: halfway through the third pass this is 2.5.
  return clip.loop() ? static_cast<float>(loops_) + f : Clamp01(f);
}

bool Animator::endReached() const {
  // A state that has not had its first step is not at its end, even if Play started it there.
  if (state_ < 0 || justEntered_) return false;
  const AnimationClip& clip = ClipOf(state_);
  return !clip.loop() && time_ >= clip.duration();
}

// ---------------------------------------------------------------- stepping

void Animator::Collect(const AnimationClip& clip, float lo, float hi, bool inclusiveLo,
                       std::vector<PendingEvent>* events) {
  // The fade source is advanced with no event list, so the state being left fires nothing.
  if (!events) return;
  for (auto& e : clip.events()) {
    if (e.time > hi) break;
    // The start is normally left out and the end included, so consecutive steps 0 to 0.5 and 0.5
    // to 1 fire an event at 0.5 once, in the first.
    if (inclusiveLo ? e.time >= lo : e.time > lo) events->push_back({e.operation, e.intValue});
  }
}

// Returns the new playhead, collects the events passed and adds completed passes to loops.
// inclusiveStart is set for a state's first step, when events exactly at the start are still due.
float Animator::Advance(const AnimationClip& clip, float from, float seconds, bool inclusiveStart,
                        std::vector<PendingEvent>* events, int* loops) {
  float dur = clip.duration();
  if (dur <= 0) {
    if (inclusiveStart) Collect(clip, 0, 0, true, events);
    return 0;
  }
  float snap = EndSnap(dur);
  if (!clip.loop()) {
    float to = from + seconds;
    // Landing exactly on dur lets endReached compare directly and brings in events placed at the
    // very end. Later steps start from dur, which is excluded, so those do not fire twice.
    if (to >= dur - snap) to = dur;
    Collect(clip, from, to, inclusiveStart, events);
    return to;
  }
  float lo = from, remaining = seconds;
  bool inclusive = inclusiveStart;
  for (int pass = 0;; ++pass) {
    float hi = lo + remaining;
    if (hi < dur - snap) {
      Collect(clip, lo, hi, inclusive, events);
      return hi;
    }
    // fmod keeps the playhead at the right place within the clip, but the passes cut off here are
    // not added to loops.
    if (pass == kMaxPassesPerStep) return std::fmod(hi, dur);
    // For a 1 s clip at 0.75 advanced by 0.5, this collects up to 1; the next pass collects from 0
    // to 0.25, returns 0.25, and one loop has been counted.
    Collect(clip, lo, dur, inclusive, events);
    // The snap can wrap a step that ends just short of dur, which would leave a negative
    // remainder.
    remaining = std::max(0.0f, hi - dur);
    lo = 0;
    inclusive = true;  // a new pass starts: its events at time 0 are due
    if (loops) ++*loops;
  }
}

void Animator::ApplyTransitions() {
  if (fade_.active || state_ < 0) return;  // a fade runs to its end before the next transition
  const std::string& current = controller_->states()[static_cast<size_t>(state_)].name;  // no copy each frame
  // The first transition that matches wins, so their order in the controller is their priority,
  // and at most one is taken per step.
  for (auto& t : controller_->transitions()) {
    if (!t.from.empty() && t.from != current) continue;
    int to = controller_->FindState(t.to);
    // A transition from any state does not re-enter the current one, or it would restart it for as
    // long as its conditions held. One that names its source state may lead back to it.
    if (to < 0 || (t.from.empty() && to == state_)) continue;
    bool ok = true;
    for (auto& c : t.conditions) {
      int i = controller_->FindBool(c.parameter);
      if (i < 0 || bools_[static_cast<size_t>(i)] != c.value) {
        ok = false;
        break;
      }
    }
    // The exit time is measured against the playhead of the previous step, and a state just
    // entered has to be shown first. In a looping clip, 1.5 means halfway through the second pass.
    if (ok && t.exitTime && (justEntered_ || normalizedTime() < *t.exitTime - 1e-5f)) ok = false;
    if (!ok) continue;
    if (t.duration > 0)
      StartFade(to, t.duration);
    else
      EnterState(to, 0);
    return;
  }
}

void Animator::Step(float seconds) {
  if (!controller_ || controller_->states().empty()) return;
  auto keep = controller_;  // an event may swap the controller while this step runs
  // Transitions are tried right after this, so the default state can be left before it is ever
  // shown.
  if (needsEntry_) EnterState(controller_->defaultState(), 0);
  ApplyTransitions();

  std::vector<PendingEvent> events;
  // speed_ also scales the fade's elapsed time, so a 0.5 s fade at speed 2 lasts 0.25 s. A state's
  // own speed affects just its clip.
  float advance = std::max(0.0f, seconds) * speed_;
  if (justEntered_) {
    // A state's first step shows its start and fires the events due there.
    time_ = Advance(ClipOf(state_), time_, 0, true, &events, &loops_);
    justEntered_ = false;
  } else {
    time_ = Advance(ClipOf(state_), time_, advance * StateSpeed(state_), false, &events, &loops_);
    // A source of -1 is a frozen pose with no clip to advance.
    if (fade_.active) {
      if (fade_.source >= 0)
        fade_.sourceTime =
            Advance(ClipOf(fade_.source), fade_.sourceTime, advance * StateSpeed(fade_.source), false, nullptr, nullptr);
      fade_.elapsed += advance;
    }
  }
  ApplyPose();
  // Ended only after the pose is written, so that the last blend, at full weight, reaches the
  // targets.
  if (fade_.active && fade_.elapsed >= fade_.duration) fade_.active = false;
  // Last, because an operation may change the state or the controller; by now the pose and
  // playhead of this step are complete.
  FireEvents(events);
}

void Animator::ApplyPose() {
  bool ended = !fade_.active && endReached();
  // A finished state has shown its last pose; from then on others may move its targets.
  if (ended && finalPoseWritten_) return;
  const AnimationClip& clip = ClipOf(state_);
  const auto& tracks = clip.tracks();
  const auto& targetMap = trackOf_[static_cast<size_t>(state_)];
  AnimationValue scratch;
  if (!fade_.active) {
    for (size_t b = 0; b < bindings_.size(); ++b) {
      int ti = targetMap[b];
      if (ti < 0) continue;
      // A target that appeared late must have its own value captured before the first write
      // replaces it.
      if (!bindings_[b].hasInitial) ReadInto(bindings_[b], scratch);
      bindings_[b].Write(object(), tracks[static_cast<size_t>(ti)].Sample(time_));
    }
  } else {
    float w = fade_.duration > 0 ? Clamp01(fade_.elapsed / fade_.duration) : 1.0f;
    const AnimationClip* source = fade_.source >= 0 ? &ClipOf(fade_.source) : nullptr;
    for (size_t b = 0; b < bindings_.size(); ++b) {
      if (!fade_.involved[b]) continue;
      int ti = targetMap[b];
      int si = source ? trackOf_[static_cast<size_t>(fade_.source)][b] : -1;
      // A target driven only by the old state blends from that clip to its value at the start of
      // the fade; one driven only by the new state blends from that value to the new clip.
      AnimationValue a = si >= 0 ? source->tracks()[static_cast<size_t>(si)].Sample(fade_.sourceTime) : fade_.from[b];
      AnimationValue z = ti >= 0 ? tracks[static_cast<size_t>(ti)].Sample(time_) : fade_.from[b];
      bindings_[b].Write(object(), BlendValues(bindings_[b].property(), a, z, w));
    }
  }
  finalPoseWritten_ = ended;
}

void Animator::FireEvents(const std::vector<PendingEvent>& events) {
  if (events.empty()) return;
  // EnterState and ResetPlayState both raise generation_, so a change is noticed before the next
  // event. Receivers still left for the current event get it all the same.
  uint64_t generation = generation_;
  for (auto& e : events) {
    // An event that changed the state, disabled or hid the animator ends this step's events.
    if (generation_ != generation || !isActiveAndEnabled()) return;
    // Handles, because an operation may destroy components that are still waiting their turn.
    std::vector<Handle<Component>> receivers;
    for (Component* c : object().GetComponents<Component>()) receivers.emplace_back(c);
    bool handled = false;
    for (auto& h : receivers) {
      Component* c = h.get();
      if (!c) continue;
      try {
        // Each receiver is called even if an earlier one had the operation.
        handled |= e.intValue ? c->CallOperation(e.operation, *e.intValue) : c->CallOperation(e.operation);
      } catch (...) {
        // A throwing operation does exist, so no missing-operation warning follows, and the
        // remaining receivers still run.
        handled = true;
        engine().ReportException("animation event \"" + e.operation + "\" on " + c->Describe(),
                                 std::current_exception());
      }
    }
    if (!handled)
      engine().log().Warning("Animation event \"" + e.operation + "\" of " + Describe() +
                             ": no component of the object has that operation");
  }
}

}  // namespace eng
