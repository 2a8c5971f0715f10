#include "scenes/Particles.h"

namespace scenes::art {

namespace {

eng::ParticleSystem& Emitter(eng::Engine& engine, const std::string& name, eng::Object* parent, eng::Vec3 pos) {
  auto& object = engine.CreateObject(name, parent);
  if (parent)
    object.transform().SetLocalPosition(pos);
  else
    object.transform().SetPosition(pos);
  return object.AddComponent<eng::ParticleSystem>();
}

}  // namespace

eng::ParticleSystem& Drops(eng::Engine& engine, const std::string& name, const DropsStyle& style) {
  auto& drops = Emitter(engine, name, style.parent, style.pos);
  drops.rateOverTime = style.rate;
  drops.startLifetime = style.lifetime;
  drops.startSpeed = style.speed;
  drops.startSize = style.size;
  drops.direction = style.direction;
  drops.spreadAngle = style.spread;
  drops.emitterRadius = style.radius;
  drops.gravity = style.gravity;
  drops.startColor = style.color;
  drops.startColorAlt = style.colorAlt;
  drops.sortingOrder = style.order;
  return drops;
}

eng::ParticleSystem& Puffs(eng::Engine& engine, const std::string& name, const PuffsStyle& style) {
  auto& puffs = Emitter(engine, name, style.parent, style.pos);
  puffs.playOnAwake = style.playOnAwake;
  puffs.sprite = eng::Sprite::MakeCircle(64, eng::Color::White(), {}, 0, style.spriteName);
  puffs.startColor = style.color;
  puffs.startColorAlt = style.colorAlt;
  puffs.rateOverTime = style.rate;
  puffs.startLifetime = style.lifetime;
  puffs.startSpeed = style.speed;
  puffs.startSize = style.size;
  puffs.endSizeScale = style.endSizeScale;
  puffs.direction = style.direction;
  puffs.spreadAngle = style.spread;
  puffs.emitterRadius = style.radius;
  puffs.sortingOrder = style.order;
  return puffs;
}

}  // namespace scenes::art
