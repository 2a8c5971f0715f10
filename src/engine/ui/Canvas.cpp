/*
 * Fits root canvases to the main camera and finds the canvas whose sorting values apply. OnCreate
 * and OnLateUpdate both go through FitToScreen, so camera moves and zooms are followed, while
 * nested canvases are left to their parents' transforms. OnShow and OnHide keep the CanvasRegistry
 * in step.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasRegistry.h"

namespace eng {

bool Canvas::isRootCanvas() const {
  for (Object* o = object().parent(); o; o = o->parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

// Climbs one canvas at a time: with C inside an overriding B inside root A, C resolves to B and
// never reaches A.
const Canvas& Canvas::sortingCanvas() const {
  if (overrideSorting || isRootCanvas()) return *this;
  for (Object* o = object().parent(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) return c->sortingCanvas();
  return *this;
}

Vec2 Canvas::ReferenceSize(const Engine& engine) {
  auto& p = const_cast<Engine&>(engine).platform();
  // A 1080 by 1920 screen gives a width of 1080. A height of zero falls back to 9:16, which also
  // avoids dividing by zero.
  float aspect = p.screenHeight > 0 ? static_cast<float>(p.screenWidth) / static_cast<float>(p.screenHeight) : 9.0f / 16.0f;
  return {kReferenceHeight * aspect, kReferenceHeight};
}

void Canvas::OnCreate() { FitToScreen(); }
void Canvas::OnShow() { engine().system<CanvasRegistry>().Add(*this); }
void Canvas::OnHide() {
  if (auto* r = engine().findSystem<CanvasRegistry>()) r->Remove(*this);
}
void Canvas::OnLateUpdate() { FitToScreen(); }

void Canvas::FitToScreen() {
  if (!isRootCanvas()) return;
  Vec3 centre{0, 0, 0};
  float unitsPerPixel = 10.0f / kReferenceHeight;
  if (auto* cam = Camera::main()) {
    Vec3 p = cam->transform().position();
    centre = {p.x, p.y, 0};
    // orthographicSize is half the view height, so a size of 5 gives 10 / 1920, about 0.0052 units
    // per pixel.
    unitsPerPixel = cam->orthographicSize * 2 / kReferenceHeight;
  }
  Transform& t = transform();
  if (!NearlyEqual(t.position(), centre, 1e-6f)) t.SetPosition(centre);
  Vec3 s{unitsPerPixel, unitsPerPixel, unitsPerPixel};
  // The tolerance is far finer than for the position because the scale itself is only a few
  // thousandths.
  if (!NearlyEqual(t.localScale(), s, 1e-9f)) t.SetLocalScale(s);
}

}  // namespace eng
