/*
 * Creates particle emitters from style structs. Emitter copies the fields both styles share, then
 * Drops adds gravity and Puffs adds its sprite, growth and start mode. It is a template because
 * the styles are unrelated types: lifetime, speed and size are single floats in DropsStyle and
 * ranges in PuffsStyle.
 */
#include "scenes/Particles.h"

namespace scenes::art {

namespace {

// An emitter where the style puts it, with what drops and puffs have in common.
template <class Style>
eng::ParticleSystem& Emitter(eng::Engine& engine, const std::string& name, const Style& style) {
  auto& object = engine.CreateObject(name, style.parent);
  // With a parent, pos is an offset from it; without one it is a place in the world.
  if (style.parent)
    object.transform().SetLocalPosition(style.pos);
  else
    object.transform().SetPosition(style.pos);
  auto& emitter = object.template AddComponent<eng::ParticleSystem>();
  emitter.rateOverTime = style.rate;
  emitter.startLifetime = style.lifetime;
  emitter.startSpeed = style.speed;
  emitter.startSize = style.size;
  emitter.direction = style.direction;
  emitter.spreadAngle = style.spread;
  emitter.emitterRadius = style.radius;
  emitter.startColor = style.color;
  emitter.startColorAlt = style.colorAlt;
  emitter.sortingOrder = style.order;
  return emitter;
}

}  // namespace

eng::ParticleSystem& Drops(eng::Engine& engine, const std::string& name, const DropsStyle& style) {
  auto& drops = Emitter(engine, name, style);
  drops.gravity = style.gravity;
  return drops;
}

eng::ParticleSystem& Puffs(eng::Engine& engine, const std::string& name, const PuffsStyle& style) {
  auto& puffs = Emitter(engine, name, style);
  // When false, the emitter waits for the level to play it.
  puffs.playOnAwake = style.playOnAwake;
  puffs.sprite = eng::Sprite::MakeCircle(64, eng::Color::White(), {}, 0, style.spriteName);
  puffs.endSizeScale = style.endSizeScale;
  return puffs;
}

}  // namespace scenes::art
