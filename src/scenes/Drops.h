#pragma once
// Falling drops (rain, a drizzle, water poured from a bucket): one particle stream of small
// round drops, given by what differs between the levels that use it.
//
//   auto& rain = art::Drops(engine, "Rain", {.pos = {0, 1, 0}, .rate = 60, .radius = 2.4f, .order = 12});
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

}  // namespace scenes::art
