/*
 * Converts between screen pixels, 0..1 viewport positions and world points, and finds the main
 * camera. Cameras enter a registry when shown and leave it when hidden, and the main one is picked
 * from there by tree order. Screen conversions pass through viewport space, so the view size is
 * worked out from orthographicSize and the aspect ratio.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"

namespace eng {

namespace {

constexpr float kDefaultOrthographicSize = 5;

float AspectOf(const Platform& p) {
  // Without a usable screen size this assumes an upright 9:16 view, which avoids a division by
  // zero.
  return p.screenHeight > 0 && p.screenWidth > 0
             ? static_cast<float>(p.screenWidth) / static_cast<float>(p.screenHeight)
             : 9.0f / 16.0f;
}

Vec2 ScreenToViewport(const Platform& p, Vec2 screen) {
  float w = static_cast<float>(p.screenWidth), h = static_cast<float>(p.screenHeight);
  return {w > 0 ? screen.x / w : 0.5f, h > 0 ? screen.y / h : 0.5f};
}

}  // namespace

Camera* Camera::main() {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  if (auto* cameras = e->findSystem<CameraRegistry>())
    if (Camera* c = cameras->First()) return c;
  // While a scene is being built its cameras are not shown yet: look them up the long way.
  for (auto* c : e->FindAll<Camera>())
    if (c->isActiveAndEnabled()) return c;
  return nullptr;
}

void Camera::OnShow() { engine().system<CameraRegistry>().Add(*this); }
void Camera::OnHide() {
  if (auto* r = engine().findSystem<CameraRegistry>()) r->Remove(*this);
}

void CameraRegistry::Add(Camera& camera) {
  // Removing first keeps a camera from being listed twice, and clears out handles whose camera is
  // gone.
  Remove(camera);
  shown_.emplace_back(&camera);
}

void CameraRegistry::Remove(Camera& camera) {
  std::erase_if(shown_, [&](const Handle<Camera>& h) { return !h || h.get() == &camera; });
}

Camera* CameraRegistry::First() const {
  // The list is in the order of showing, not tree order, so every entry is compared.
  Camera* first = nullptr;
  for (auto& h : shown_)
    if (Camera* c = h.get(); c && c->isActiveAndEnabled() && (!first || TreeOrderLess(c->object(), first->object())))
      first = c;
  return first;
}

float Camera::aspect() const { return AspectOf(engine().platform()); }

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  Vec3 c = transform().position();
  float h = orthographicSize * 2, w = h * aspect();
  // With orthographicSize 5 and aspect 2 the view is 20 by 10, so viewport (0.75, 0.5) lies 5
  // units right of the camera.
  return {c.x + (v.x - 0.5f) * w, c.y + (v.y - 0.5f) * h, 0};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec3 c = transform().position();
  float h = orthographicSize * 2, w = h * aspect();
  // A view without height would divide by zero below; every point maps to the centre instead.
  if (h <= 0) return {0.5f, 0.5f, world.z - c.z};
  return {(world.x - c.x) / w + 0.5f, (world.y - c.y) / h + 0.5f, world.z - c.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec2 v = ScreenToViewport(engine().platform(), screen.xy());
  return ViewportToWorldPoint({v.x, v.y, 0});
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Platform& p = engine().platform();
  Vec3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(p.screenWidth), v.y * static_cast<float>(p.screenHeight), v.z};
}

Vec3 ScreenToWorldThroughMain(Engine& engine, Vec2 screen) {
  if (auto* cam = Camera::main()) return cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  const Platform& p = engine.platform();
  Vec2 v = ScreenToViewport(p, screen);
  float h = kDefaultOrthographicSize * 2, w = h * AspectOf(p);
  // The same formula as ViewportToWorldPoint, with the camera at the origin.
  return {(v.x - 0.5f) * w, (v.y - 0.5f) * h, 0};
}

}  // namespace eng
