// The options and controls of one tween, through its handle.
#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

// The methods below look their record up here on each call, so once a tween has ended, or its slot
// holds a newer one, setters do nothing and queries give false or 0. The life token is tested
// before system_ is used, because the raw pointer dangles once the system is destroyed.
TweenRecord* Tween::Get() const {
  if (!system_ || systemLife_.expired()) return nullptr;
  return system_->Get(index_, generation_);
}

Tween& Tween::SetEase(Ease ease) {
  if (auto* r = Get()) r->ease = ease;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  if (auto* r = Get()) r->delay = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
  if (auto* r = Get()) {
    // Negative counts are stored as -1, which means endless; 0 becomes 1, so a finite tween plays
    // at least once.
    r->loops = count < 0 ? -1 : std::max(1, count);
    r->loopType = type;
  }
  return *this;
}
Tween& Tween::SetSpeedBased(bool on) {
  if (auto* r = Get()) r->speedBased = on;
  return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
  if (auto* r = Get()) r->unscaled = unscaledTime;
  return *this;
}
Tween& Tween::SetRelative(bool on) {
  if (auto* r = Get()) r->relative = on;
  return *this;
}
Tween& Tween::OnComplete(TweenCallback fn) {
  if (auto* r = Get()) r->onComplete = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  if (auto* r = Get()) {
    // Complete may already have ended the record and run its completion. The slot is recycled only
    // at the end of a step, so r still refers to this tween for the Kill.
    if (complete) system_->Complete(*r);
    system_->Kill(*r);
  }
}
void Tween::Pause() {
  if (auto* r = Get()) r->paused = true;
}
void Tween::Play() {
  if (auto* r = Get()) r->paused = false;
}
void Tween::Complete() {
  if (auto* r = Get()) system_->Complete(*r);
}
bool Tween::IsActive() const {
  auto* r = Get();
  return r && !r->life.expired();
}
bool Tween::IsPlaying() const {
  auto* r = Get();
  return r && !r->paused && !r->life.expired();
}
int Tween::CompletedLoops() const {
  auto* r = Get();
  return r ? r->completedLoops : 0;
}

}  // namespace eng
