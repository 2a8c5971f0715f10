/*
 * Simulates an effect in discrete steps: Step first ages the live particles, then walks the
 * stretch of cycle time it covers and emits what falls due there. EmitInWindow works out when
 * particles are due and how much of the step each has already lived; Emit creates them from the
 * origin and angle that Step has just stored. Move and Look serve both old and new particles, so a
 * late-born one gets the same treatment.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/particles/ParticleSimulator.h"

namespace eng {

namespace {

// Cycles shorter than this would loop without end inside one step.
constexpr float kMinLoopDuration = 0.01f;
// Bounds the work of one very long step: past this many cycles the time just wraps and the rest
// emits nothing.
constexpr int kMaxCyclesPerStep = 1000;

// Equal ends draw no random number, so making a setting constant shifts the picks that follow.
float Pick(Random& r, FloatRange range) { return range.min == range.max ? range.min : r.Range(range.min, range.max); }

}  // namespace

void ParticleSystem::OnCreate() { engine().system<ParticleSimulator>().Register(*this); }

void ParticleSystem::OnShow() {
  if (playOnAwake) Restart();
}

void ParticleSystem::OnHide() {
  // A hidden effect shows nothing; shown again it starts over (when it plays on awake).
  particles_.clear();
  playing_ = false;
  emitting_ = false;
}

void ParticleSystem::Play() {
  if (playing_ && emitting_) return;
  Restart();
}

// Live particles are left alone; only the clock, the carried fraction and the flags start over.
void ParticleSystem::Restart() {
  playing_ = true;
  emitting_ = true;
  atCycleStart_ = true;
  time_ = 0;
  rateCarry_ = 0;
}

void ParticleSystem::Stop() {
  playing_ = false;
  emitting_ = false;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Step(float seconds) {
  seconds = std::max(0.0f, seconds);
  // Ageing comes before emission, since new particles are already moved by their share of this
  // step when they are created.
  Age(seconds);
  if (playing_ && emitting_) {
    Transform& t = transform();
    origin_ = t.position().xy();
    baseAngle_ = std::atan2(direction.y, direction.x) * kRadToDeg + t.eulerAngles().z;
    float from = time_;
    if (!looping) {
      // With duration 5, time 4.9 and a step of 0.3, the window ends at 5 and its particles also
      // live the 0.2 left over.
      float to = std::min(from + seconds, std::max(0.0f, duration));
      EmitInWindow(from, to, atCycleStart_, from + seconds - to);
      time_ = to;
      if (from + seconds >= duration) emitting_ = false;
    } else {
      float cycle = std::max(duration, kMinLoopDuration);
      float remaining = seconds;
      bool inclusive = atCycleStart_;
      for (int pass = 0;; ++pass) {
        float end = from + remaining;
        if (end < cycle) {
          EmitInWindow(from, end, inclusive, 0);
          time_ = end;
          break;
        }
        if (pass == kMaxCyclesPerStep) {
          time_ = std::fmod(end, cycle);
          break;
        }
        // With a cycle of 5, from 4.9 and 0.3 remaining, this pass emits up to 5 and the next one
        // covers 0 to 0.2.
        EmitInWindow(from, cycle, inclusive, end - cycle);
        remaining = end - cycle;
        from = 0;
        inclusive = true;  // bursts at time 0 of the next cycle are due
      }
    }
    atCycleStart_ = false;
  }
  // Ageing above ignores both flags, so particles left after a stop or a finished cycle still run
  // out.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::EmitInWindow(float from, float to, bool inclusiveStart, float after) {
  if (to < from) return;
  for (auto& b : bursts) {
    // The start is normally left out because the previous window included it as its end; a burst
    // on the border fires once.
    bool due = (inclusiveStart ? b.time >= from : b.time > from) && b.time <= to;
    if (due) Emit(b.count, to - b.time + after);
  }
  if (rateOverTime <= 0) return;
  // The k-th particle of the window is due when the carried fraction reaches k.
  float carry = rateCarry_;
  // With rate 10, carry 0.5 and a window from 0 to 0.1, 1.5 are owed: one particle is due at 0.05
  // and 0.5 is carried on.
  float owed = carry + rateOverTime * (to - from);
  // Rounding over many small steps must not lose a particle that is due right now.
  int n = static_cast<int>(std::floor(owed + 1e-4f));
  rateCarry_ = owed - static_cast<float>(n);
  for (int k = 1; k <= n; ++k) {
    float at = from + (static_cast<float>(k) - carry) / rateOverTime;
    // The rounding allowance can let a particle through slightly early, with a due time just past
    // the window; the clamp keeps its age from going negative.
    Emit(1, std::clamp(to - at, 0.0f, to - from) + after);
  }
}

void ParticleSystem::Emit(int count, float age) {
  Random& r = engine().random();
  for (int i = 0; i < count; ++i) {
    // Particles refused here are not made up for later, as the carried fraction has already been
    // reduced.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    float angle = (baseAngle_ + (spreadAngle != 0 ? r.Range(-spreadAngle / 2, spreadAngle / 2) : 0.0f)) * kDegToRad;
    float speed = Pick(r, startSpeed);
    p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
    p.position = origin_;
    if (emitterRadius > 0) {
      float a = r.Range(0.0f, 360.0f) * kDegToRad;
      // The square root spreads starts evenly over the area: a value of 0.25 gives half the
      // radius, and that inner circle holds a quarter of the area.
      float d = emitterRadius * std::sqrt(r.Value());
      p.position += Vec2{std::cos(a), std::sin(a)} * d;
    }
    p.lifetime = std::max(Pick(r, startLifetime), 1e-4f);
    p.startSize = Pick(r, startSize);
    p.rotation = Pick(r, startRotation);
    p.angularVelocity = Pick(r, angularVelocity);
    p.startColor = startColor == startColorAlt ? startColor : Color::Lerp(startColor, startColorAlt, r.Value());
    if (age >= p.lifetime) continue;  // born and gone within this step
    Move(p, age);
    p.age = age;
    Look(p);
    particles_.push_back(p);
  }
}

void ParticleSystem::Move(Particle& p, float seconds) const {
  p.velocity.y -= gravity * seconds;
  p.position += p.velocity * seconds;
  p.rotation += p.angularVelocity * seconds;
}

void ParticleSystem::Look(Particle& p) const {
  float f = Clamp01(p.age / p.lifetime);
  // With endSizeScale 0.5, a particle halfway through its life has 0.75 of its start size.
  p.size = p.startSize * (1 + (endSizeScale - 1) * f);
  p.color = p.startColor;
  if (fadeOut) p.color.a *= 1 - f;
}

void ParticleSystem::Age(float seconds) {
  if (particles_.empty() || seconds <= 0) return;
  for (auto& p : particles_) {
    p.age += seconds;
    Move(p, seconds);
    Look(p);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace eng
