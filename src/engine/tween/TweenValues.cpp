// What each kind of tween reads when it starts and writes on each step.
#include <cmath>
#include <numbers>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenRecord.h"
#include "engine/ui/Graphic.h"

namespace eng {

namespace {

// These four casts undo the conversion to void* made by the factories, so subject must have been
// stored from a pointer of exactly the type named here. The record's kind decides which cast
// applies, and Float and Vector tweens, whose subject is null, must use none of them.
Transform& TransformOf(const TweenRecord& r) { return *static_cast<Transform*>(r.subject); }
Graphic& GraphicOf(const TweenRecord& r) { return *static_cast<Graphic*>(r.subject); }
SpriteRenderer& RendererOf(const TweenRecord& r) { return *static_cast<SpriteRenderer*>(r.subject); }
Image& ImageOf(const TweenRecord& r) { return *static_cast<Image*>(r.subject); }

bool IsRotation(TweenKind k) { return k == TweenKind::Rotation || k == TweenKind::LocalRotation; }
bool IsPunch(TweenKind k) { return k == TweenKind::PunchPosition || k == TweenKind::PunchScale; }

// Reads the same property that WriteTransformValue writes for the kind, so the two switches must
// stay in step. The default covers Scale and PunchScale.
Vec3 ReadTransformValue(const TweenRecord& r) {
  Transform& t = TransformOf(r);
  switch (r.kind) {
    case TweenKind::Position:
    case TweenKind::Jump: return t.position();
    case TweenKind::LocalPosition:
    case TweenKind::LocalJump:
    case TweenKind::PunchPosition: return t.localPosition();
    case TweenKind::Rotation: return t.eulerAngles();
    case TweenKind::LocalRotation: return t.localEulerAngles();
    default: return t.localScale();
  }
}

void WriteTransformValue(const TweenRecord& r, Vec3 v) {
  Transform& t = TransformOf(r);
  // from and to hold the masked axes as they were at the start, so writing them would undo later
  // moves by others. With mask 1 only x comes from the tween, while y and z are read afresh on
  // each write.
  if (r.axisMask != 7) {
    // Single-axis moves leave the other axes to whoever else moves them.
    Vec3 now = ReadTransformValue(r);
    if (!(r.axisMask & 1)) v.x = now.x;
    if (!(r.axisMask & 2)) v.y = now.y;
    if (!(r.axisMask & 4)) v.z = now.z;
  }
  switch (r.kind) {
    case TweenKind::Position:
    case TweenKind::Jump: t.SetPosition(v); break;
    case TweenKind::LocalPosition:
    case TweenKind::LocalJump:
    case TweenKind::PunchPosition: t.SetLocalPosition(v); break;
    case TweenKind::Rotation: t.SetEulerAngles(v); break;
    case TweenKind::LocalRotation: t.SetLocalEulerAngles(v); break;
    default: t.SetLocalScale(v); break;
  }
}

Color ReadColor(const TweenRecord& r) {
  return r.kind == TweenKind::GraphicColor || r.kind == TweenKind::GraphicAlpha ? GraphicOf(r).color : RendererOf(r).color;
}

void WriteColor(const TweenRecord& r, Color c) {
  if (r.kind == TweenKind::GraphicColor || r.kind == TweenKind::GraphicAlpha) GraphicOf(r).color = c;
  else RendererOf(r).color = c;
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// A swing that dies away: `vibrato` half-waves over the play, the backward ones shortened by
// elasticity, and exactly nothing at both ends.
float PunchOffset(float p, int vibrato, float elasticity) {
  // Returning 0 at and beyond both ends also covers eased values outside 0 to 1. With vibrato 2
  // and elasticity 0.5, p = 0.25 gives 1 * 0.75 = 0.75, and p = 0.75 gives -1 * 0.5 * 0.25 =
  // -0.125.
  if (p <= 0 || p >= 1) return 0;
  float wave = std::sin(p * static_cast<float>(std::max(1, vibrato)) * std::numbers::pi_v<float>);
  if (wave < 0) wave *= Clamp01(elasticity);
  return wave * (1 - p);
}

// Height above the straight line of a jump of `hops` hops at raw progress p.
float JumpHeight(float p, int hops, float power) {
  if (p <= 0 || p >= 1) return 0;
  float n = static_cast<float>(std::max(1, hops));
  // f is the progress within the current hop, and 4 * f * (1 - f) is a parabola peaking at 1
  // halfway. With 2 hops, p = 0.25 gives f = 0.5 and the full power; p = 0.5 gives f = 0, the
  // landing between the hops.
  float f = p * n - std::floor(p * n);
  return power * 4 * f * (1 - f);
}

}  // namespace

// TweenSystem::Start calls this once, after the delay, so the tween begins from the value the
// subject has then, not the one it had at creation. endValue and endW stay as given; the derived
// end goes into to and toW, which incremental loops shift later.
void ReadStartValues(TweenRecord& r) {
  switch (r.kind) {
    case TweenKind::GraphicColor:
    case TweenKind::RendererColor: {
      Color c = ReadColor(r);
      r.from = {c.r, c.g, c.b};
      r.fromW = c.a;
      r.to = r.relative ? r.from + r.endValue : r.endValue;
      r.toW = r.relative ? r.fromW + r.endW : r.endW;
      return;
    }
    case TweenKind::GraphicAlpha:
    case TweenKind::RendererAlpha: r.fromW = ReadColor(r).a; break;
    case TweenKind::Fill: r.fromW = ImageOf(r).fillAmount(); break;
    case TweenKind::Float: r.fromW = r.getFloat(); break;
    case TweenKind::Vector:
      r.from = r.getVector();
      r.to = r.relative ? r.from + r.endValue : r.endValue;
      return;
    default: {
      r.from = ReadTransformValue(r);
      // The punch vector stays in endValue. Because to equals from, incremental loops shift a
      // punch by nothing, and the relative option has no effect on it.
      if (IsPunch(r.kind)) {
        r.to = r.from;  // a punch comes home
        return;
      }
      Vec3 end = r.relative ? r.from + r.endValue : r.endValue;
      // Fast restates the end as an offset from the start, so to may leave the usual angle range.
      // If DeltaAngle gives 20 from 350 to 10, the end becomes 370 and the plain Lerp turns 20
      // degrees forward instead of 340 back.
      if (IsRotation(r.kind) && r.rotateMode == RotateMode::Fast)
        end = {r.from.x + DeltaAngle(r.from.x, end.x), r.from.y + DeltaAngle(r.from.y, end.y),
               r.from.z + DeltaAngle(r.from.z, end.z)};
      // Axes a single-axis move leaves alone count no change (speed-based durations).
      if (!(r.axisMask & 1)) end.x = r.from.x;
      if (!(r.axisMask & 2)) end.y = r.from.y;
      if (!(r.axisMask & 4)) end.z = r.from.z;
      r.to = end;
      return;
    }
  }
  r.toW = r.relative ? r.fromW + r.endW : r.endW;
  // The clamp comes after the relative sum: 0.8 plus 0.5 ends at 1, not 1.3, and a speed-based
  // duration then counts a change of 0.2.
  if (r.kind == TweenKind::Fill) r.toW = Clamp01(r.toW);
}

void ApplyProgress(TweenRecord& r, float p) {
  float e = EaseValue(r.ease, p);
  switch (r.kind) {
    case TweenKind::Jump:
    case TweenKind::LocalJump: {
      Vec3 v = Vec3::Lerp(r.from, r.to, e);
      // The travel follows the eased e but the height follows the raw p, so hops take equal shares
      // of the time whatever the ease.
      v.y += JumpHeight(p, r.numJumps, r.power);
      WriteTransformValue(r, v);
      return;
    }
    case TweenKind::PunchPosition:
    case TweenKind::PunchScale:
      // The offset is added to the stored start, not to the present value, so nothing accumulates
      // and the last write restores from exactly.
      WriteTransformValue(r, r.from + r.endValue * PunchOffset(e, r.vibrato, r.elasticity));
      return;
    case TweenKind::GraphicColor:
    case TweenKind::RendererColor: {
      Vec3 rgb = Vec3::Lerp(r.from, r.to, e);
      WriteColor(r, {rgb.x, rgb.y, rgb.z, Lerp(r.fromW, r.toW, e)});
      return;
    }
    case TweenKind::GraphicAlpha:
    case TweenKind::RendererAlpha: {
      // Only the alpha: a colour tween on the same graphic keeps its hue.
      Color c = ReadColor(r);
      c.a = Lerp(r.fromW, r.toW, e);
      WriteColor(r, c);
      return;
    }
    case TweenKind::Fill: ImageOf(r).SetFillAmount(Lerp(r.fromW, r.toW, e)); return;
    case TweenKind::Float: r.setFloat(Lerp(r.fromW, r.toW, e)); return;
    case TweenKind::Vector: r.setVector(Vec3::Lerp(r.from, r.to, e)); return;
    default: WriteTransformValue(r, Vec3::Lerp(r.from, r.to, e)); return;
  }
}

// Start divides this by the speed to get the duration, so it needs from and to already filled in.
// A move by (3, 4, 0) has size 5 and at speed 10 takes 0.5 s.
float ChangeSize(const TweenRecord& r) {
  switch (r.kind) {
    case TweenKind::GraphicColor:
    case TweenKind::RendererColor: {
      Vec3 d = r.to - r.from;
      // The channel that changes most sets the time, alpha included, and the others change more
      // slowly.
      return std::max({std::fabs(d.x), std::fabs(d.y), std::fabs(d.z), std::fabs(r.toW - r.fromW)});
    }
    case TweenKind::GraphicAlpha:
    case TweenKind::RendererAlpha:
    case TweenKind::Fill:
    case TweenKind::Float: return std::fabs(r.toW - r.fromW);
    case TweenKind::PunchPosition:
    // from and to are equal for a punch, so their distance would be 0 and the play would end at
    // once; the punch's own length is used instead.
    case TweenKind::PunchScale: return r.endValue.Length();
    // A jump counts its straight line only, without the height of its hops.
    default: return (r.to - r.from).Length();
  }
}

}  // namespace eng
