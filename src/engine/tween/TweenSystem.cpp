#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

namespace {
// Frame times summed in floats land a hair either side of a duration; within this share of
// the duration a play counts as done, so a 0.5 s tween ends on the frame that reaches 0.5 s.
constexpr float kEndSlack = 1e-4f;

bool Reached(float elapsed, float duration) { return elapsed + kEndSlack * std::max(1.0f, duration) >= duration; }
bool PlaysBackwards(const TweenRecord& r) { return r.loopType == LoopType::Yoyo && r.completedLoops % 2 == 1; }

// Incremental loops: the next play starts where this one ended and changes as much again.
void ShiftByOneLoop(TweenRecord& r, int times = 1) {
  auto n = static_cast<float>(times);
  Vec3 d = r.to - r.from;
  r.from += d * n;
  r.to += d * n;
  float dw = r.toW - r.fromW;
  r.fromW += dw * n;
  r.toW += dw * n;
}
}  // namespace

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {}

Tween TweenSystem::Create(TweenKind kind, const void* target, void* subject, std::weak_ptr<LifeToken> life,
                          float duration) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(records_.size());
    records_.emplace_back();
  }
  TweenRecord& r = records_[index];
  uint32_t generation = r.generation + 1;
  r = TweenRecord{};
  r.generation = generation;
  r.alive = true;
  r.kind = kind;
  r.target = target;
  r.subject = subject;
  r.life = std::move(life);
  r.duration = std::max(0.0f, duration);
  r.chainDepth = stepping_ ? completionDepth_ : 0;
  active_.push_back(index);
  return Tween(this, life_, index, generation);
}

TweenRecord* TweenSystem::Get(uint32_t index, uint32_t generation) {
  if (index >= records_.size()) return nullptr;
  TweenRecord& r = records_[index];
  return r.alive && !r.ended && r.generation == generation ? &r : nullptr;
}

int TweenSystem::KillTarget(const void* target, bool complete) {
  int n = 0;
  // By index and up to the count at entry: completions may start new tweens.
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenRecord& r = records_[active_[i]];
    if (r.ended || r.target != target) continue;
    ++n;
    if (complete) Complete(r);
    r.ended = true;
  }
  return n;
}

int TweenSystem::PauseTarget(const void* target, bool pause) {
  int n = 0;
  for (uint32_t i : active_) {
    TweenRecord& r = records_[i];
    if (r.ended || r.target != target) continue;
    r.paused = pause;
    ++n;
  }
  return n;
}

bool TweenSystem::IsTweening(const void* target) const {
  for (uint32_t i : active_) {
    const TweenRecord& r = records_[i];
    if (!r.ended && r.target == target && !r.life.expired()) return true;
  }
  return false;
}

void TweenSystem::Start(TweenRecord& r) {
  r.started = true;
  ReadStartValues(r);
  if (r.speedBased) {
    float speed = r.duration;
    r.duration = speed > 0 ? ChangeSize(r) / speed : 0;
  }
}

void TweenSystem::Finish(TweenRecord& r) {
  r.ended = true;
  TweenCallback fn = std::move(r.onComplete);
  if (!fn) return;
  uint16_t outer = completionDepth_;
  completionDepth_ = static_cast<uint16_t>(r.chainDepth + 1);
  try {
    fn();
  } catch (...) {
    engine_.ReportException("tween completion", std::current_exception());
  }
  completionDepth_ = outer;
}

void TweenSystem::Complete(TweenRecord& r) {
  if (r.ended) return;
  if (r.life.expired()) {
    r.ended = true;
    return;
  }
  if (r.loops < 0) {
    // An endless tween has no end to jump to: it stops where it is, without a completion.
    r.ended = true;
    return;
  }
  if (!r.started) Start(r);
  int remaining = std::max(1, r.loops) - r.completedLoops;
  if (r.loopType == LoopType::Incremental && remaining > 1) ShiftByOneLoop(r, remaining - 1);
  r.completedLoops = std::max(1, r.loops) - 1;
  ApplyProgress(r, PlaysBackwards(r) ? 0.0f : 1.0f);
  r.completedLoops = std::max(1, r.loops);
  Finish(r);
}

void TweenSystem::EndLoop(TweenRecord& r) {
  ApplyProgress(r, PlaysBackwards(r) ? 0.0f : 1.0f);
  ++r.completedLoops;
  if (r.loops >= 0 && r.completedLoops >= std::max(1, r.loops)) {
    Finish(r);
    return;
  }
  if (r.loopType == LoopType::Incremental) ShiftByOneLoop(r);
}

void TweenSystem::Step(TweenRecord& r, float dt) {
  if (r.ended) return;
  if (r.life.expired()) {
    r.ended = true;  // the target is gone: stop silently
    return;
  }
  if (r.paused) return;
  if (!r.seen) {
    r.seen = true;
    dt = 0;  // the step of the creation frame counts no time
  }
  if (!r.started) {
    r.delayElapsed += dt;
    if (r.delay > 0 && !Reached(r.delayElapsed, r.delay)) return;
    dt = std::max(0.0f, r.delayElapsed - r.delay);  // time past the delay counts for the play
    Start(r);
  }
  r.elapsed += dt;
  while (!r.ended) {
    if (r.duration > 0 && !Reached(r.elapsed, r.duration)) {
      float p = r.elapsed / r.duration;
      ApplyProgress(r, PlaysBackwards(r) ? 1 - p : p);
      return;
    }
    EndLoop(r);
    if (r.duration <= 0) {
      if (r.loops < 0) return;  // an endless zero-length tween plays once a step
      continue;                 // finite zero-length loops all end in this step
    }
    r.elapsed = std::max(0.0f, r.elapsed - r.duration);
  }
}

void TweenSystem::AfterRoutines() {
  const float scaled = engine_.time().deltaTime;
  const float real = engine_.time().unscaledDeltaTime;
  // By index: completions may start tweens, which get their first step in this same pass.
  stepping_ = true;
  completionDepth_ = 0;
  for (size_t i = 0; i < active_.size(); ++i) {
    TweenRecord& r = records_[active_[i]];
    if (r.chainDepth > kMaxChainDepth) continue;  // first step next frame
    try {
      Step(r, r.unscaled ? real : scaled);
    } catch (...) {
      // A throwing setter or getter ends its own tween only.
      r.ended = true;
      engine_.ReportException("tween step", std::current_exception());
    }
  }
  stepping_ = false;
  Recycle();
}

void TweenSystem::Recycle() {
  size_t keep = 0;
  for (uint32_t index : active_) {
    TweenRecord& r = records_[index];
    if (!r.ended) {
      r.chainDepth = 0;
      active_[keep++] = index;
      continue;
    }
    r.alive = false;
    // Drop what the callbacks hold now, not when the record is reused.
    r.onComplete.Reset();
    r.getFloat.Reset();
    r.setFloat.Reset();
    r.getVector.Reset();
    r.setVector.Reset();
    r.life.reset();
    free_.push_back(index);
  }
  active_.resize(keep);
}

}  // namespace eng
