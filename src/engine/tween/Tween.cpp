/*
 * Implements the tween handle and the factories that create tweens. A factory has the running
 * engine's TweenSystem create a record, looks that record up again by index and generation, and
 * fills in the fields its kind needs. The handle's methods go through the same lookup on each call
 * and fall back to doing nothing, false or 0 when no record is found. No value is animated here:
 * these functions set fields or pass the request on to the system. Tweens are registered under a
 * target address, and the per-target functions must pass that same address to find them.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Graphic.h"

namespace eng {

Record* Tween::Get() const { return system_ ? system_->Get(index_, generation_) : nullptr; }

Tween& Tween::SetEase(Ease ease) {
  if (auto* r = Get()) r->ease = ease;
  return *this;
}
// A negative delay counts as none.
Tween& Tween::SetDelay(float seconds) {
  if (auto* r = Get()) r->delay = std::max(0.0f, seconds);
  return *this;
}
// Any negative count becomes -1, the endless marker, and 0 becomes 1: -5 gives -1, 0 gives 1, 3
// stays 3.
Tween& Tween::SetLoops(int count, LoopType type) {
  if (auto* r = Get()) {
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
// Replaces an earlier callback; only the last one set is kept.
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (auto* r = Get()) r->onComplete = std::move(fn);
  return *this;
}

// Completing comes before the killed mark, so the tween reaches its end first. The kill itself
// only sets a flag on the record; nothing is removed here.
void Tween::Kill(bool complete) {
  if (auto* r = Get()) {
    if (complete) system_->Complete(*r);
    r->killed = true;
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
// A record can still be found after its target has gone, so the life token is checked as well. A
// paused tween counts as active, but not as playing.
bool Tween::IsActive() const {
  auto* r = Get();
  return r && !r->token.expired();
}
bool Tween::IsPlaying() const {
  auto* r = Get();
  return r && !r->paused && !r->token.expired();
}
// 0 means either no finished loop yet or no record, so it cannot tell whether the tween has ended.
int Tween::CompletedLoops() const {
  auto* r = Get();
  return r ? r->completedLoops : 0;
}

namespace Tweens {

namespace {
// Throws std::logic_error when no engine is current, and so do the factories and per-target
// functions below, which all come through here.
TweenSystem& System() {
  Engine* e = Engine::Current();
  if (!e) throw std::logic_error("no engine is running");
  return e->system<TweenSystem>();
}

// Registers the tween under the transform's object, with the object's life token, so it is found
// by object and not by the transform's own address. In the mask, bit 1 is x and bit 2 is y; the
// default 7 takes in all three axes.
Tween ForTransform(TweenKind kind, Transform& t, Vec3 to, float duration, uint8_t mask = 7) {
  Object& o = t.object();
  Tween tw = System().Create(kind, &o, &t, o.lifeToken(), duration);
  if (auto* r = System().Get(tw.index(), tw.generation())) {
    r->endValue = to;
    r->axisMask = mask;
  }
  return tw;
}
}  // namespace

Tween Move(Transform& t, Vec3 to, float d) { return ForTransform(TweenKind::Position, t, to, d); }
Tween LocalMove(Transform& t, Vec3 to, float d) { return ForTransform(TweenKind::LocalPosition, t, to, d); }
// The zeros only fill the vector: with mask 1, x alone counts. MoveX to 5 stores {5, 0, 0}, which
// is not a move to y 0.
Tween MoveX(Transform& t, float to, float d) { return ForTransform(TweenKind::Position, t, {to, 0, 0}, d, 1); }
Tween MoveY(Transform& t, float to, float d) { return ForTransform(TweenKind::Position, t, {0, to, 0}, d, 2); }
Tween LocalMoveX(Transform& t, float to, float d) { return ForTransform(TweenKind::LocalPosition, t, {to, 0, 0}, d, 1); }
Tween LocalMoveY(Transform& t, float to, float d) { return ForTransform(TweenKind::LocalPosition, t, {0, to, 0}, d, 2); }

// The target and duration go in through ForTransform; the height and the number of hops need a
// second lookup, as it does not take them.
Tween Jump(Transform& t, Vec3 to, float power, int numJumps, float d) {
  Tween tw = ForTransform(TweenKind::Jump, t, to, d);
  if (auto* r = System().Get(tw.index(), tw.generation())) {
    r->power = power;
    r->numJumps = numJumps;
  }
  return tw;
}
Tween LocalJump(Transform& t, Vec3 to, float power, int numJumps, float d) {
  Tween tw = ForTransform(TweenKind::LocalJump, t, to, d);
  if (auto* r = System().Get(tw.index(), tw.generation())) {
    r->power = power;
    r->numJumps = numJumps;
  }
  return tw;
}

Tween Rotate(Transform& t, Vec3 euler, float d, RotateMode mode) {
  Tween tw = ForTransform(TweenKind::Rotation, t, euler, d);
  if (auto* r = System().Get(tw.index(), tw.generation())) r->rotateMode = mode;
  return tw;
}
Tween LocalRotate(Transform& t, Vec3 euler, float d, RotateMode mode) {
  Tween tw = ForTransform(TweenKind::LocalRotation, t, euler, d);
  if (auto* r = System().Get(tw.index(), tw.generation())) r->rotateMode = mode;
  return tw;
}

Tween Scale(Transform& t, Vec3 to, float d) { return ForTransform(TweenKind::Scale, t, to, d); }
Tween Scale(Transform& t, float to, float d) { return ForTransform(TweenKind::Scale, t, {to, to, to}, d); }

// endValue holds the punch vector here, not a place to arrive at. Linear is set so that the punch
// does not run on kDefaultEase; a SetEase chained afterwards still replaces it.
Tween PunchPosition(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
  Tween tw = ForTransform(TweenKind::PunchPosition, t, punch, d);
  if (auto* r = System().Get(tw.index(), tw.generation())) {
    r->vibrato = vibrato;
    r->elasticity = elasticity;
    r->ease = Ease::Linear;
  }
  return tw;
}
Tween PunchScale(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
  Tween tw = ForTransform(TweenKind::PunchScale, t, punch, d);
  if (auto* r = System().Get(tw.index(), tw.generation())) {
    r->vibrato = vibrato;
    r->elasticity = elasticity;
    r->ease = Ease::Linear;
  }
  return tw;
}

// The graphic itself is the target, not its object, so Kill, Pause and IsTweening need the graphic
// to find this tween. The sprite renderer factories follow the same rule.
Tween Color(Graphic& g, eng::Color to, float d) {
  Tween tw = System().Create(TweenKind::GraphicColor, &g, &g, g.lifeToken(), d);
  if (auto* r = System().Get(tw.index(), tw.generation())) r->colorTo = to;
  return tw;
}
Tween Color(SpriteRenderer& s, eng::Color to, float d) {
  Tween tw = System().Create(TweenKind::RendererColor, &s, &s, s.lifeToken(), d);
  if (auto* r = System().Get(tw.index(), tw.generation())) r->colorTo = to;
  return tw;
}
// The alpha travels in x of endValue; y and z are unused. It is stored as given, with no clamping
// here.
Tween Fade(Graphic& g, float alpha, float d) {
  Tween tw = System().Create(TweenKind::GraphicAlpha, &g, &g, g.lifeToken(), d);
  if (auto* r = System().Get(tw.index(), tw.generation())) r->endValue = {alpha, 0, 0};
  return tw;
}
Tween Fade(SpriteRenderer& s, float alpha, float d) {
  Tween tw = System().Create(TweenKind::RendererAlpha, &s, &s, s.lifeToken(), d);
  if (auto* r = System().Get(tw.index(), tw.generation())) r->endValue = {alpha, 0, 0};
  return tw;
}
// Clamped before it is stored: an amount of 1.4 ends at 1.
Tween Fill(Image& image, float amount, float d) {
  Tween tw = System().Create(TweenKind::Fill, &image, &image, image.lifeToken(), d);
  if (auto* r = System().Get(tw.index(), tw.generation())) r->endValue = {Clamp01(amount), 0, 0};
  return tw;
}
// The start value is fixed by the caller at creation, and the end goes in x of endValue. Only the
// target's life is tracked, so anything the setter captures by reference must live as long as the
// tween can run. The const_cast lets a const target be passed as the component; nothing here
// changes it.
Tween To(const Component& target, std::function<void(float)> set, float from, float to, float d) {
  Tween tw = System().Create(TweenKind::Float, &target, const_cast<Component*>(&target), target.lifeToken(), d);
  if (auto* r = System().Get(tw.index(), tw.generation())) {
    r->setFloat = std::move(set);
    r->floatFrom = from;
    r->endValue = {to, 0, 0};
  }
  return tw;
}

int Kill(const Object& target, bool complete) { return System().KillTarget(&target, complete); }
// Goes through object(), because ForTransform registers that address; the transform's own would
// match nothing.
int Kill(const Transform& target, bool complete) { return System().KillTarget(&target.object(), complete); }
int Kill(const Component& target, bool complete) { return System().KillTarget(&target, complete); }
// Pause and Play share one call; the flag is the paused state to set, true to pause and false to
// go on.
int Pause(const Object& target) { return System().PauseTarget(&target, true); }
int Pause(const Component& target) { return System().PauseTarget(&target, true); }
int Play(const Object& target) { return System().PauseTarget(&target, false); }
int Play(const Component& target) { return System().PauseTarget(&target, false); }
bool IsTweening(const Object& target) { return System().IsTweening(&target); }
bool IsTweening(const Transform& target) { return System().IsTweening(&target.object()); }
bool IsTweening(const Component& target) { return System().IsTweening(&target); }

}  // namespace Tweens
}  // namespace eng
