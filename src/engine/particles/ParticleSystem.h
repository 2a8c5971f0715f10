#pragma once
// A particle effect simulated in the engine, in world space: particles leave the object's
// world position and move on their own afterwards. Stepped by the ParticleSimulator in the
// Late phase; random picks come from engine.random(), so a seed gives the same particles.
// In the draw list it is one item at (sortingLayer, sortingOrder) among the world sprites;
// the player draws every live particle of it there.
#include <vector>

#include "engine/core/Component.h"
#include "engine/particles/Particle.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace eng {

class ParticleSystem : public Component, public CustomDrawable {
 public:
  // --- Settings (read when a particle is emitted) ---
  bool playOnAwake = true;  // plays each time the object is shown
  float duration = 5;       // seconds of one emission cycle
  bool looping = true;      // cycles repeat until Stop
  float rateOverTime = 10;  // particles per second
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;

  FloatRange startLifetime = 1;  // seconds
  FloatRange startSpeed = 5;     // world units per second
  FloatRange startSize = 0.2f;   // world units
  FloatRange startRotation = 0;  // degrees
  FloatRange angularVelocity = 0;
  // Centre direction of emission in the object's space; turned with the object's rotation.
  Vec2 direction{0, 1};
  float spreadAngle = 30;   // full width of the cone around `direction`, degrees
  float emitterRadius = 0;  // particles start anywhere within this circle
  float gravity = 0;        // world units per second squared, downwards

  // Each particle's start colour is picked between the two; equal colours give one colour.
  Color startColor = Color::White();
  Color startColorAlt = Color::White();
  bool fadeOut = true;       // alpha falls linearly to 0 over the lifetime
  float endSizeScale = 1;    // size at the end of the lifetime, times the start size

  // What each particle looks like (an emoji or a small shape), and where it is drawn.
  SpriteRef sprite;
  int sortingLayer = 0;
  int sortingOrder = 0;
  bool unscaledTime = false;

  // --- Control ---
  // Starts emitting from the beginning of a cycle; does nothing while already playing.
  void Play();
  // Stops emitting; live particles run out their lifetime.
  void Stop();
  // Removes every live particle; playing or not stays as it was.
  void Clear();
  // Play was called and neither Stop nor the end of a non-looping cycle (with every
  // particle gone) has come since.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  float time() const { return time_; }  // seconds into the current cycle

  // --- What the player draws ---
  DrawSortKey drawSortKey() const override { return {kWorldBand, sortingLayer, sortingOrder}; }
  const std::vector<Particle>& particles() const { return particles_; }
  size_t particleCount() const { return particles_.size(); }

  // Advances the simulation by `seconds`: what the ParticleSimulator calls each frame.
  void Step(float seconds);

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void Restart();
  // Emits what falls due in cycle time (from, to] ([from, to] when inclusiveStart);
  // `after` is the time left in the step after `to`, which the new particles also live.
  void EmitInWindow(float from, float to, bool inclusiveStart, float after);
  void Emit(int count, float age);
  void Move(Particle& p, float seconds) const;
  void Look(Particle& p) const;
  void Age(float seconds);

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool atCycleStart_ = false;  // the next step includes bursts at exactly the start time
  float time_ = 0;
  float rateCarry_ = 0;  // fraction of a particle owed to the rate
  // The emitter's placement for this step's new particles.
  Vec2 origin_;
  float baseAngle_ = 0;
};

}  // namespace eng
