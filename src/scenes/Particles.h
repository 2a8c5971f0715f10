#pragma once
// Particle streams the levels share, given by what differs between the levels that use them:
// falling drops (rain, a drizzle, water poured from a bucket) and soft puffs (a kettle's
// steam, a car's exhaust).
//
//   auto& rain = art::Drops(engine, "Rain", {.pos = {0, 1, 0}, .rate = 60, .radius = 2.4f, .order = 12});
//   auto& steam = art::Puffs(engine, "Smoke", {.pos = {0, 1.6f, 0}, .spriteName = "steam"});
#include <string>

#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"

namespace scenes::art {

struct DropsStyle {
  eng::Vec3 pos{};                 // world position, or local to `parent`
  eng::Object* parent = nullptr;   // the drops follow it (a bucket that tips)
  float rate = 30;                 // drops per second
  float lifetime = 1;              // seconds a drop lives
  float speed = 3;                 // world units per second
  float size = 0.08f;
  eng::Vec2 direction{0, -1};
  float spread = 6;                // degrees
  float radius = 0;                // where drops start, around pos
  float gravity = 0;
  eng::Color color{0.5f, 0.68f, 1.0f, 0.95f};
  eng::Color colorAlt = color;     // each drop's colour lies between the two
  int order = 10;                  // sorting order among the level's sprites
};

eng::ParticleSystem& Drops(eng::Engine& engine, const std::string& name, const DropsStyle& style);

// Round, soft puffs that swell as they fade.
struct PuffsStyle {
  eng::Vec3 pos{};                 // world position, or local to `parent`
  eng::Object* parent = nullptr;
  std::string spriteName = "puff";
  bool playOnAwake = true;         // false: the level plays them when the time comes
  float rate = 14;                 // puffs per second
  eng::FloatRange lifetime{0.8f, 1.2f};
  eng::FloatRange speed{0.6f, 1.0f};
  eng::FloatRange size{0.25f, 0.45f};
  float endSizeScale = 2.2f;
  eng::Vec2 direction{0, 1};
  float spread = 40;               // degrees
  float radius = 0;
  eng::Color color{0.62f, 0.68f, 0.78f, 0.85f};
  eng::Color colorAlt{0.80f, 0.84f, 0.90f, 0.85f};
  int order = 8;
};

eng::ParticleSystem& Puffs(eng::Engine& engine, const std::string& name, const PuffsStyle& style);

}  // namespace scenes::art
