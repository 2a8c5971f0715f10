#pragma once
// The orthographic camera. Screen coordinates are pixels of the platform's screen size with
// the origin at the bottom-left; viewport coordinates run 0..1 over the screen.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"

namespace eng {

class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the visible height in world units
  Color backgroundColor = Color::Hex(0xf4efe6);

  // The scene's main camera: the first active camera of the running scene (then kept objects).
  static Camera* main();

  float aspect() const;  // screen width / height
  // Screen pixel (z: depth, ignored by the orthographic projection) to world point at z = 0.
  // A zero-sized screen maps everything to the view's centre.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;

 protected:
  void OnShow() override;
  void OnHide() override;
};

// The cameras shown now, so that finding the main camera does not walk the scene.
class CameraRegistry : public EngineSystem {
 public:
  explicit CameraRegistry(Engine&) {}
  void Add(Camera& camera);
  void Remove(Camera& camera);
  // The first shown camera in tree order (running scene before kept objects).
  Camera* First() const;

 private:
  std::vector<Handle<Camera>> shown_;
};

// Screen pixel to world point through the main camera; without one, through the default
// view (orthographic size 5 at the origin) that root canvases also fall back to.
Vec3 ScreenToWorldThroughMain(Engine& engine, Vec2 screen);

}  // namespace eng
