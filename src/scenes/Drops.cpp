/*
 * Builds a particle system on a new object from a DropsStyle, whose values are read once, so later
 * changes to the style do not reach it.
 */
#include "scenes/Drops.h"

namespace scenes::art {

eng::ParticleSystem& Drops(eng::Engine& engine, const std::string& name, const DropsStyle& style) {
  auto& object = engine.CreateObject(name, style.parent);
  // The parent was set at creation, so a local position already counts from it.
  if (style.parent)
    object.transform().SetLocalPosition(style.pos);
  else
    object.transform().SetPosition(style.pos);
  auto& drops = object.AddComponent<eng::ParticleSystem>();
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

}  // namespace scenes::art
