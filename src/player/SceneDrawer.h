#pragma once
// Draws the running scene with the Painter: sprite renderers and particles in the world,
// UI images and texts on canvases, in the engine's back-to-front draw order.
#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "player/Painter.h"

namespace eng {
class SpriteRenderer;
class Image;
class Text;
class ParticleSystem;
class Camera;
}  // namespace eng

namespace player {

class SceneDrawer {
 public:
  explicit SceneDrawer(Painter& painter) : painter_(painter) {}
  // Clears to the main camera's background and draws everything (no Present).
  void Draw(eng::Engine& engine);

  // Takes the running scene's camera and screen as Draw does, for the single items below
  // outside a frame (a new scene's warm-up); false when the scene has no camera.
  bool UseCameraOf(eng::Engine& engine);
  void DrawSpriteRenderer(const eng::SpriteRenderer& renderer);
  void DrawImage(const eng::Image& image);
  void DrawText(const eng::Text& text);
  void DrawParticles(const eng::ParticleSystem& particles);

 private:
  eng::Vec2 ToLogical(eng::Vec3 world) const;
  eng::Camera* camera_ = nullptr;
  float screenHeight_ = kLogicalHeight;
  float screenWidth_ = kLogicalWidth;
  Painter& painter_;
  std::vector<eng::DrawItem> items_;  // kept, so drawing a frame allocates nothing
};

}  // namespace player
