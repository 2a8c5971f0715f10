#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace eng {

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {}

Tween TweenSystem::Create(TweenKind kind, const void* target, void* subject, std::weak_ptr<LifeToken> token,
                          float duration) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(records_.size());
    records_.emplace_back();
  }
  Record& r = records_[index];
  uint32_t gen = r.generation + 1;
  r = Record{};
  r.generation = gen;
  r.alive = true;
  r.kind = kind;
  r.target = target;
  r.subject = subject;
  r.token = std::move(token);
  r.duration = std::max(0.0f, duration);
  active_.push_back(index);
  return Tween(this, index, gen);
}

Record* TweenSystem::Get(uint32_t index, uint32_t generation) {
  if (index >= records_.size()) return nullptr;
  Record& r = records_[index];
  return (r.alive && r.generation == generation && !r.killed) ? &r : nullptr;
}

int TweenSystem::KillTarget(const void* target, bool complete) {
  int n = 0;
  for (uint32_t i : active_) {
    Record& r = records_[i];
    if (!r.alive || r.killed || r.target != target) continue;
    ++n;
    if (complete) Complete(r);
    r.killed = true;
  }
  return n;
}

int TweenSystem::PauseTarget(const void* target, bool pause) {
  int n = 0;
  for (uint32_t i : active_) {
    Record& r = records_[i];
    if (!r.alive || r.killed || r.target != target) continue;
    r.paused = pause;
    ++n;
  }
  return n;
}

bool TweenSystem::IsTweening(const void* target) const {
  for (uint32_t i : active_) {
    const Record& r = records_[i];
    if (r.alive && !r.killed && r.target == target && !r.token.expired()) return true;
  }
  return false;
}

namespace {
Vec3 ReadVec(Record& r) {
  auto* t = static_cast<Transform*>(r.subject);
  switch (r.kind) {
    case TweenKind::Position:
    case TweenKind::Jump: return t->position();
    case TweenKind::LocalPosition:
    case TweenKind::LocalJump:
    case TweenKind::PunchPosition: return t->localPosition();
    case TweenKind::Rotation: return t->eulerAngles();
    case TweenKind::LocalRotation: return t->localEulerAngles();
    case TweenKind::Scale:
    case TweenKind::PunchScale: return t->localScale();
    default: return {};
  }
}

float Distance(const Record& r) {
  switch (r.kind) {
    case TweenKind::GraphicColor:
    case TweenKind::RendererColor:
    case TweenKind::GraphicAlpha:
    case TweenKind::RendererAlpha: return std::fabs(r.colorTo.a - r.colorFrom.a) + std::fabs(r.colorTo.r - r.colorFrom.r);
    case TweenKind::Fill:
    case TweenKind::Float: return std::fabs(r.floatTo - r.floatFrom);
    default: return (r.to - r.from).Length();
  }
}
}  // namespace

void TweenSystem::ReadStart(Record& r) {
  r.started = true;
  switch (r.kind) {
    case TweenKind::GraphicColor:
    case TweenKind::GraphicAlpha: {
      auto* g = static_cast<Graphic*>(r.subject);
      r.colorFrom = g->color;
      if (r.kind == TweenKind::GraphicAlpha) {
        r.colorTo = g->color;
        r.colorTo.a = r.endValue.x;
      }
      break;
    }
    case TweenKind::RendererColor:
    case TweenKind::RendererAlpha: {
      auto* s = static_cast<SpriteRenderer*>(r.subject);
      r.colorFrom = s->color;
      if (r.kind == TweenKind::RendererAlpha) {
        r.colorTo = s->color;
        r.colorTo.a = r.endValue.x;
      }
      break;
    }
    case TweenKind::Fill:
      r.floatFrom = static_cast<Image*>(r.subject)->fillAmount();
      r.floatTo = r.endValue.x;
      break;
    case TweenKind::Float:
      r.floatTo = r.relative ? r.floatFrom + r.endValue.x : r.endValue.x;
      break;
    default: {
      r.from = ReadVec(r);
      Vec3 end = r.endValue;
      if (r.kind == TweenKind::PunchPosition || r.kind == TweenKind::PunchScale) {
        r.to = r.from;  // punches return home
        break;
      }
      if (r.relative) end = r.from + end;
      // Single-axis moves keep the other axes where they are.
      if (!(r.axisMask & 1)) end.x = r.from.x;
      if (!(r.axisMask & 2)) end.y = r.from.y;
      if (!(r.axisMask & 4)) end.z = r.from.z;
      if ((r.kind == TweenKind::Rotation || r.kind == TweenKind::LocalRotation) && r.rotateMode == RotateMode::Fast)
        end = {r.from.x + DeltaAngle(r.from.x, end.x), r.from.y + DeltaAngle(r.from.y, end.y),
               r.from.z + DeltaAngle(r.from.z, end.z)};
      r.to = end;
      break;
    }
  }
  if (r.speedBased) {
    float speed = r.duration;
    r.duration = speed > 0 ? Distance(r) / speed : 0;
  }
}

void TweenSystem::Apply(Record& r, float p) {
  float e = EaseValue(r.ease, p);
  switch (r.kind) {
    case TweenKind::Position: static_cast<Transform*>(r.subject)->SetPosition(Vec3::Lerp(r.from, r.to, e)); break;
    case TweenKind::LocalPosition: static_cast<Transform*>(r.subject)->SetLocalPosition(Vec3::Lerp(r.from, r.to, e)); break;
    case TweenKind::Jump:
    case TweenKind::LocalJump: {
      Vec3 v = Vec3::Lerp(r.from, r.to, e);
      // Each hop is a parabola over its share of the raw progress.
      float hops = static_cast<float>(std::max(1, r.numJumps));
      float f = p * hops - std::floor(p * hops);
      if (p >= 1) f = 0;
      v.y += r.power * 4 * f * (1 - f);
      auto* t = static_cast<Transform*>(r.subject);
      if (r.kind == TweenKind::Jump) t->SetPosition(v); else t->SetLocalPosition(v);
      break;
    }
    case TweenKind::Rotation: static_cast<Transform*>(r.subject)->SetEulerAngles(Vec3::Lerp(r.from, r.to, e)); break;
    case TweenKind::LocalRotation:
      static_cast<Transform*>(r.subject)->SetLocalEulerAngles(Vec3::Lerp(r.from, r.to, e));
      break;
    case TweenKind::Scale: static_cast<Transform*>(r.subject)->SetLocalScale(Vec3::Lerp(r.from, r.to, e)); break;
    case TweenKind::PunchPosition:
    case TweenKind::PunchScale: {
      // A decaying oscillation: `vibrato` swings, shrinking to nothing at the end.
      float swings = static_cast<float>(std::max(1, r.vibrato));
      float decay = 1 - p;
      float wave = std::sin(p * swings * std::numbers::pi_v<float>);
      float amount = p >= 1 ? 0 : wave * decay * (0.5f + 0.5f * Clamp01(r.elasticity));
      Vec3 v = r.from + r.endValue * amount;
      auto* t = static_cast<Transform*>(r.subject);
      if (r.kind == TweenKind::PunchPosition) t->SetLocalPosition(v); else t->SetLocalScale(v);
      break;
    }
    case TweenKind::GraphicColor:
    case TweenKind::GraphicAlpha: static_cast<Graphic*>(r.subject)->color = Color::Lerp(r.colorFrom, r.colorTo, e); break;
    case TweenKind::RendererColor:
    case TweenKind::RendererAlpha:
      static_cast<SpriteRenderer*>(r.subject)->color = Color::Lerp(r.colorFrom, r.colorTo, e);
      break;
    case TweenKind::Fill: static_cast<Image*>(r.subject)->SetFillAmount(r.floatFrom + (r.floatTo - r.floatFrom) * e); break;
    case TweenKind::Float:
      if (r.setFloat) r.setFloat(r.floatFrom + (r.floatTo - r.floatFrom) * e);
      break;
  }
}

void TweenSystem::Finish(Record& r) {
  r.killed = true;
  if (r.onComplete) {
    auto fn = std::move(r.onComplete);
    r.onComplete = nullptr;
    try {
      fn();
    } catch (...) {
      engine_.ReportException("tween completion", std::current_exception());
    }
  }
}

void TweenSystem::Complete(Record& r) {
  if (r.killed || r.token.expired()) return;
  if (!r.started) ReadStart(r);
  if (r.loops >= 0) {
    bool backwards = r.loopType == LoopType::Yoyo && r.loops % 2 == 0;
    Apply(r, backwards ? 0.0f : 1.0f);
  }
  Finish(r);
}

bool TweenSystem::Step(Record& r, float dt) {
  if (r.killed) return true;
  if (r.token.expired()) return true;  // the target is gone: stop silently
  if (r.paused) return false;
  if (!r.firstStepDone) {
    r.firstStepDone = true;
    dt = 0;  // the creation frame only reads start values
  }
  if (!r.started) {
    r.delayElapsed += dt;
    if (r.delayElapsed + 1e-6f < r.delay) return false;
    dt = r.delayElapsed - r.delay;
    ReadStart(r);
  }
  r.elapsed += dt;
  while (true) {
    if (r.duration <= 0 || r.elapsed + 1e-6f >= r.duration) {
      // One play ends.
      bool backwards = r.loopType == LoopType::Yoyo && (r.completedLoops % 2 == 1);
      Apply(r, backwards ? 0.0f : 1.0f);
      ++r.completedLoops;
      if (r.loops >= 0 && r.completedLoops >= std::max(1, r.loops)) {
        Finish(r);
        return true;
      }
      r.elapsed = r.duration > 0 ? r.elapsed - r.duration : 0;
      if (r.loopType == LoopType::Incremental) {
        Vec3 delta = r.to - r.from;
        r.from = r.to;
        r.to = r.to + delta;
        Color cd{r.colorTo.r - r.colorFrom.r, r.colorTo.g - r.colorFrom.g, r.colorTo.b - r.colorFrom.b,
                 r.colorTo.a - r.colorFrom.a};
        r.colorFrom = r.colorTo;
        r.colorTo = {r.colorTo.r + cd.r, r.colorTo.g + cd.g, r.colorTo.b + cd.b, r.colorTo.a + cd.a};
        float fd = r.floatTo - r.floatFrom;
        r.floatFrom = r.floatTo;
        r.floatTo += fd;
      }
      if (r.duration <= 0) {
        if (r.loops < 0) return false;  // endless zero-length tween: once per frame
        continue;
      }
      continue;
    }
    float p = r.elapsed / r.duration;
    bool backwards = r.loopType == LoopType::Yoyo && (r.completedLoops % 2 == 1);
    Apply(r, backwards ? 1 - p : p);
    return false;
  }
}

void TweenSystem::AfterRoutines() {
  float scaled = engine_.time().deltaTime;
  float real = engine_.time().unscaledDeltaTime;
  // Tweens created by completions of this step are stepped in it too (their first step).
  for (size_t i = 0; i < active_.size(); ++i) {
    Record& r = records_[active_[i]];
    if (Step(r, r.unscaled ? real : scaled)) r.killed = true;
  }
  size_t keep = 0;
  for (size_t i = 0; i < active_.size(); ++i) {
    Record& r = records_[active_[i]];
    if (r.killed) {
      r.alive = false;
      r.onComplete = nullptr;
      r.setFloat = nullptr;
      r.token.reset();
      free_.push_back(active_[i]);
    } else {
      active_[keep++] = active_[i];
    }
  }
  active_.resize(keep);
}

}  // namespace eng
