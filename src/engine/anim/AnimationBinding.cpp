/*
 * Moves animated values between AnimationValue and the live object that a track names. Read and
 * Write both start with Resolve, which finds the object by path and caches it in a handle,
 * together with the component that holds a colour or sprite. Later calls reuse the handles until
 * one goes empty, so the handles may be used only after Resolve has returned true. BlendValues
 * stands apart and mixes two values for a fade.
 */
#include "engine/anim/AnimationBinding.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace eng {

namespace {

constexpr float kEps = 1e-5f;

// Goes through DeltaAngle, so 0 and 360 count as the same angle and cause no write.
bool SameAngle(float a, float b) { return std::fabs(DeltaAngle(a, b)) <= kEps; }

Vec3 ToVec3(const AnimationValue& v) { return {v.v[0], v.v[1], v.v[2]}; }
Color ToColor(const AnimationValue& v) { return {v.v[0], v.v[1], v.v[2], v.v[3]}; }
AnimationValue FromVec3(Vec3 p) { return {{p.x, p.y, p.z, 0}, {}}; }

bool NeedsColorHolder(AnimatedProperty p) { return p == AnimatedProperty::Color || p == AnimatedProperty::Alpha; }

}  // namespace

// The path is searched only while target_ is empty, so a cached object that is later renamed or
// moved is still the one driven.
bool AnimationBinding::Resolve(Object& root) {
  Object* target = target_.get();
  if (!target) {
    Transform* t = root.transform().Find(path_);
    if (!t) return false;
    target = &t->object();
    target_.Reset(target);
    // The component handles belong to the previous object and must not outlive the switch to a new
    // one.
    renderer_.Reset();
    graphic_.Reset();
    image_.Reset();
  }
  // A SpriteRenderer wins over a Graphic when the object has both. The search runs again if the
  // cached component goes away while the object stays.
  if (NeedsColorHolder(property_)) {
    if (!renderer_ && !graphic_) {
      if (auto* r = target->GetComponent<SpriteRenderer>())
        renderer_.Reset(r);
      else if (auto* g = target->GetComponent<Graphic>())
        graphic_.Reset(g);
    }
    return renderer_ || graphic_;
  }
  // Colour can live on any Graphic, but a sprite needs an Image, so another kind of Graphic gives
  // false here.
  if (property_ == AnimatedProperty::Sprite) {
    if (!renderer_ && !image_) {
      if (auto* r = target->GetComponent<SpriteRenderer>())
        renderer_.Reset(r);
      else if (auto* i = target->GetComponent<Image>())
        image_.Reset(i);
    }
    return renderer_ || image_;
  }
  return true;
}

bool AnimationBinding::Read(Object& root, AnimationValue& out) {
  if (!Resolve(root)) return false;
  Transform& t = target_->transform();
  switch (property_) {
    case AnimatedProperty::LocalPosition: out = FromVec3(t.localPosition()); break;
    case AnimatedProperty::LocalRotationZ: out = {{t.localEulerAngles().z, 0, 0, 0}, {}}; break;
    case AnimatedProperty::LocalEulerAngles: out = FromVec3(t.localEulerAngles()); break;
    case AnimatedProperty::LocalScale: out = FromVec3(t.localScale()); break;
    case AnimatedProperty::Color:
    case AnimatedProperty::Alpha: {
      // Resolve returned true, so graphic_ is set whenever renderer_ is not.
      Color c = renderer_ ? renderer_->color : graphic_->color;
      out = property_ == AnimatedProperty::Color ? AnimationValue{{c.r, c.g, c.b, c.a}, {}}
                                                 : AnimationValue{{c.a, 0, 0, 0}, {}};
      break;
    }
    case AnimatedProperty::Active: out = {{target_->activeSelf() ? 1.0f : 0.0f, 0, 0, 0}, {}}; break;
    case AnimatedProperty::Sprite: out = {{}, renderer_ ? renderer_->sprite : image_->sprite}; break;
  }
  return true;
}

void AnimationBinding::Write(Object& root, const AnimationValue& value) {
  if (!Resolve(root)) return;
  Transform& t = target_->transform();
  switch (property_) {
    case AnimatedProperty::LocalPosition:
      if (!NearlyEqual(t.localPosition(), ToVec3(value), kEps)) t.SetLocalPosition(ToVec3(value));
      break;
    case AnimatedProperty::LocalRotationZ: {
      Vec3 e = t.localEulerAngles();
      // x and y are written back as read, so that this track changes z alone.
      if (!SameAngle(e.z, value.v[0])) t.SetLocalEulerAngles({e.x, e.y, value.v[0]});
      break;
    }
    case AnimatedProperty::LocalEulerAngles: {
      Vec3 e = t.localEulerAngles();
      if (!SameAngle(e.x, value.v[0]) || !SameAngle(e.y, value.v[1]) || !SameAngle(e.z, value.v[2]))
        t.SetLocalEulerAngles(ToVec3(value));
      break;
    }
    case AnimatedProperty::LocalScale:
      if (!NearlyEqual(t.localScale(), ToVec3(value), kEps)) t.SetLocalScale(ToVec3(value));
      break;
    // Colour, alpha and sprite are plain fields and are assigned on each call, without the
    // comparison made for the transform and active cases.
    case AnimatedProperty::Color:
      (renderer_ ? renderer_->color : graphic_->color) = ToColor(value);
      break;
    case AnimatedProperty::Alpha:
      (renderer_ ? renderer_->color : graphic_->color).a = value.v[0];
      break;
    case AnimatedProperty::Active: {
      bool on = value.v[0] != 0;
      if (target_->activeSelf() != on) target_->SetActive(on);
      break;
    }
    case AnimatedProperty::Sprite:
      (renderer_ ? renderer_->sprite : image_->sprite) = value.sprite;
      break;
  }
}

// At or beyond either end the input is returned untouched, so a finished blend lands on b without
// rounding error.
AnimationValue BlendValues(AnimatedProperty property, const AnimationValue& a, const AnimationValue& b, float w) {
  if (w <= 0) return a;
  if (w >= 1) return b;
  if (IsSteppedProperty(property)) return w >= 0.5f ? b : a;
  AnimationValue out;
  bool angles = property == AnimatedProperty::LocalRotationZ || property == AnimatedProperty::LocalEulerAngles;
  // From 350 to 10 at w = 0.5 the angle branch gives 350 + 20 * 0.5 = 360, where the plain one
  // would give 180.
  for (size_t i = 0; i < 4; ++i)
    out.v[i] = angles ? a.v[i] + DeltaAngle(a.v[i], b.v[i]) * w : a.v[i] + (b.v[i] - a.v[i]) * w;
  return out;
}

}  // namespace eng
