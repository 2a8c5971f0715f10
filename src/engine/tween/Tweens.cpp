// The tween factories and per-target controls on the running engine.
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Graphic.h"

namespace eng::Tweens {

namespace {

// Null while no engine is current. The factories then return an empty Tween, and the per-target
// controls return 0 or false.
TweenSystem* System() {
  Engine* e = Engine::Current();
  return e ? &e->system<TweenSystem>() : nullptr;
}

// Targets are compared as the address of the Object or of the Component base.
const void* Key(const Component& c) { return static_cast<const void*>(&c); }
// The parameter type converts a derived object to its base before the address is taken, so
// creation and lookup agree on the key. Callers of the void* overloads further down must pass this
// same base address to match.
const void* Key(const Object& o) { return static_cast<const void*>(&o); }

// The factories all end up here. setup runs right after Create and before the tween's first step,
// and options the caller chains on the returned handle come later still, so they override what
// setup chose. The owner's life token lets the system stop the tween, without a completion, once
// the owner is gone.
template <class Setup>
Tween Make(TweenKind kind, const void* target, void* subject, const Trackable& owner, float duration, Setup&& setup) {
  TweenSystem* s = System();
  if (!s) return {};
  Tween t = s->Create(kind, target, subject, owner.lifeToken(), duration);
  // Get cannot return null here: the record was created on the line before and nothing has ended
  // it yet.
  setup(*s->Get(t));
  return t;
}

// Keyed by the object, not the transform, so one Kill on the object reaches its moves, jumps,
// turns, scales and punches together. The bits of axes are 1 for x, 2 for y and 4 for z; the
// default 7 moves all three.
Tween ForTransform(TweenKind kind, Transform& t, Vec3 to, float duration, uint8_t axes = 7) {
  Object& o = t.object();
  return Make(kind, Key(o), &t, o, duration, [&](TweenRecord& r) {
    r.endValue = to;
    r.axisMask = axes;
  });
}

Tween Jumping(TweenKind kind, Transform& t, Vec3 to, float power, int numJumps, float duration) {
  Object& o = t.object();
  return Make(kind, Key(o), &t, o, duration, [&](TweenRecord& r) {
    r.endValue = to;
    r.power = power;
    // A count of 0 or less becomes one hop.
    r.numJumps = std::max(1, numJumps);
  });
}

Tween Rotating(TweenKind kind, Transform& t, Vec3 euler, float duration, RotateMode mode) {
  Object& o = t.object();
  return Make(kind, Key(o), &t, o, duration, [&](TweenRecord& r) {
    r.endValue = euler;
    r.rotateMode = mode;
  });
}

Tween Punching(TweenKind kind, Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  Object& o = t.object();
  return Make(kind, Key(o), &t, o, duration, [&](TweenRecord& r) {
    r.endValue = punch;
    // Both shape values are brought into range here: at least one half-wave, and an elasticity
    // from 0, where the backward swings vanish, to 1, where they are not shortened.
    r.vibrato = std::max(1, vibrato);
    r.elasticity = Clamp01(elasticity);
    // A SetEase chained on the handle still replaces this, and then bends the timing of the swing.
    r.ease = Ease::Linear;  // the swing has its own shape
  });
}

// The key is the address of the component's base, while the subject keeps the exact Visual type
// that the cast in TweenValues.cpp expects. The life token is the component's own, so the tween
// stops with the component, and a Kill on its object does not match it.
template <class Visual>
Tween Colouring(TweenKind kind, Visual& v, eng::Color to, float duration) {
  return Make(kind, Key(v), &v, v, duration, [&](TweenRecord& r) {
    r.endValue = {to.r, to.g, to.b};
    r.endW = to.a;
  });
}

// Only endW is set; the rest of the colour is read afresh on each write.
template <class Visual>
Tween Fading(TweenKind kind, Visual& v, float alpha, float duration) {
  return Make(kind, Key(v), &v, v, duration, [&](TweenRecord& r) { r.endW = alpha; });
}

// The target serves only as key and lifetime, so the subject is null and the value passes through
// the callbacks alone. get and set are references to the caller's by-value parameters and are
// moved into the record, which holds them until it is recycled.
template <class Target>
Tween FloatTo(const Target& target, FloatGetter& get, FloatSetter& set, float to, float duration) {
  return Make(TweenKind::Float, Key(target), nullptr, target, duration, [&](TweenRecord& r) {
    r.getFloat = std::move(get);
    r.setFloat = std::move(set);
    r.endW = to;
  });
}

// As FloatTo, but the goal goes into endValue, where the Vector kind looks for it.
template <class Target>
Tween VectorTo(const Target& target, VectorGetter& get, VectorSetter& set, Vec3 to, float duration) {
  return Make(TweenKind::Vector, Key(target), nullptr, target, duration, [&](TweenRecord& r) {
    r.getVector = std::move(get);
    r.setVector = std::move(set);
    r.endValue = to;
  });
}

}  // namespace

Tween Move(Transform& t, Vec3 to, float d) { return ForTransform(TweenKind::Position, t, to, d); }
Tween LocalMove(Transform& t, Vec3 to, float d) { return ForTransform(TweenKind::LocalPosition, t, to, d); }
// The zeros for the other axes are never written: mask 1 keeps y and z out of both the change and
// the writes. The other single-axis moves work the same way with their own bit.
Tween MoveX(Transform& t, float to, float d) { return ForTransform(TweenKind::Position, t, {to, 0, 0}, d, 1); }
Tween MoveY(Transform& t, float to, float d) { return ForTransform(TweenKind::Position, t, {0, to, 0}, d, 2); }
Tween LocalMoveX(Transform& t, float to, float d) { return ForTransform(TweenKind::LocalPosition, t, {to, 0, 0}, d, 1); }
Tween LocalMoveY(Transform& t, float to, float d) { return ForTransform(TweenKind::LocalPosition, t, {0, to, 0}, d, 2); }

Tween Jump(Transform& t, Vec3 to, float power, int numJumps, float d) {
  return Jumping(TweenKind::Jump, t, to, power, numJumps, d);
}
Tween LocalJump(Transform& t, Vec3 to, float power, int numJumps, float d) {
  return Jumping(TweenKind::LocalJump, t, to, power, numJumps, d);
}

Tween Rotate(Transform& t, Vec3 euler, float d, RotateMode mode) { return Rotating(TweenKind::Rotation, t, euler, d, mode); }
Tween LocalRotate(Transform& t, Vec3 euler, float d, RotateMode mode) {
  return Rotating(TweenKind::LocalRotation, t, euler, d, mode);
}

Tween Scale(Transform& t, Vec3 to, float d) { return ForTransform(TweenKind::Scale, t, to, d); }
// Takes one factor for all three axes.
Tween Scale(Transform& t, float to, float d) { return ForTransform(TweenKind::Scale, t, {to, to, to}, d); }

Tween PunchPosition(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
  return Punching(TweenKind::PunchPosition, t, punch, d, vibrato, elasticity);
}
Tween PunchScale(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
  return Punching(TweenKind::PunchScale, t, punch, d, vibrato, elasticity);
}

Tween Color(Graphic& g, eng::Color to, float d) { return Colouring(TweenKind::GraphicColor, g, to, d); }
Tween Color(SpriteRenderer& s, eng::Color to, float d) { return Colouring(TweenKind::RendererColor, s, to, d); }
Tween Fade(Graphic& g, float alpha, float d) { return Fading(TweenKind::GraphicAlpha, g, alpha, d); }
Tween Fade(SpriteRenderer& s, float alpha, float d) { return Fading(TweenKind::RendererAlpha, s, alpha, d); }
// Unlike Fade, this takes an Image, because the record's subject is cast back to Image*. The goal
// is clamped when the tween starts, not here.
Tween Fill(Image& image, float amount, float d) {
  return Make(TweenKind::Fill, Key(image), &image, image, d, [&](TweenRecord& r) { r.endW = amount; });
}

// Whether a Component or an Object is passed decides both which Kill, Pause or Play finds the
// tween and whose end stops it.
Tween To(const Component& target, FloatGetter get, FloatSetter set, float to, float d) {
  return FloatTo(target, get, set, to, d);
}
Tween To(const Object& target, FloatGetter get, FloatSetter set, float to, float d) {
  return FloatTo(target, get, set, to, d);
}
Tween ToVector(const Component& target, VectorGetter get, VectorSetter set, Vec3 to, float d) {
  return VectorTo(target, get, set, to, d);
}
Tween ToVector(const Object& target, VectorGetter get, VectorSetter set, Vec3 to, float d) {
  return VectorTo(target, get, set, to, d);
}

// Returns how many unended tweens matched. With complete, each finite one jumps to its end and
// runs its completion, while an endless one just stops.
int Kill(const void* target, bool complete) {
  TweenSystem* s = System();
  return s ? s->KillTarget(target, complete) : 0;
}
int Kill(const Object& target, bool complete) { return Kill(Key(target), complete); }
// Transform tweens are stored under their object, so the transform's own address would not find
// them. The Transform overloads of Pause, Play and IsTweening translate in the same way.
int Kill(const Transform& target, bool complete) { return Kill(Key(target.object()), complete); }
int Kill(const Component& target, bool complete) { return Kill(Key(target), complete); }

// A paused tween's delay stands still too. The count includes matching tweens that were already
// paused.
int Pause(const void* target) {
  TweenSystem* s = System();
  return s ? s->PauseTarget(target, true) : 0;
}
int Pause(const Object& target) { return Pause(Key(target)); }
int Pause(const Transform& target) { return Pause(Key(target.object())); }
int Pause(const Component& target) { return Pause(Key(target)); }

// Clears the pause, and a started tween goes on from the elapsed time it had reached.
int Play(const void* target) {
  TweenSystem* s = System();
  return s ? s->PauseTarget(target, false) : 0;
}
int Play(const Object& target) { return Play(Key(target)); }
int Play(const Transform& target) { return Play(Key(target.object())); }
int Play(const Component& target) { return Play(Key(target)); }

// Tweens that are paused or still in their delay count as tweening; those whose owner is gone do
// not.
bool IsTweening(const void* target) {
  TweenSystem* s = System();
  return s && s->IsTweening(target);
}
bool IsTweening(const Object& target) { return IsTweening(Key(target)); }
bool IsTweening(const Transform& target) { return IsTweening(Key(target.object())); }
bool IsTweening(const Component& target) { return IsTweening(Key(target)); }

}  // namespace eng::Tweens
