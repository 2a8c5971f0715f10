#include "engine/render/Camera.h"

#include "engine/core/Engine.h"

namespace eng {

Camera* Camera::main() {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  for (auto* c : e->FindAll<Camera>())
    if (c->isActiveAndEnabled()) return c;
  return nullptr;
}

float Camera::aspect() const {
  auto& p = const_cast<Engine&>(engine()).platform();
  return p.screenHeight > 0 ? static_cast<float>(p.screenWidth) / static_cast<float>(p.screenHeight) : 9.0f / 16.0f;
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  Vec3 c = transform().position();
  float h = orthographicSize * 2, w = h * aspect();
  return {c.x + (v.x - 0.5f) * w, c.y + (v.y - 0.5f) * h, 0};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec3 c = transform().position();
  float h = orthographicSize * 2, w = h * aspect();
  return {(world.x - c.x) / w + 0.5f, (world.y - c.y) / h + 0.5f, world.z - c.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  auto& p = const_cast<Engine&>(engine()).platform();
  return ViewportToWorldPoint({screen.x / static_cast<float>(p.screenWidth), screen.y / static_cast<float>(p.screenHeight), 0});
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  auto& p = const_cast<Engine&>(engine()).platform();
  Vec3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(p.screenWidth), v.y * static_cast<float>(p.screenHeight), v.z};
}

}  // namespace eng
