#pragma once
// Enlarges a UI element by a two-finger pinch on it or by the mouse wheel, between minScale
// and maxScale. Reaching maxScale locks the zoom and raises onMaxScaleReached once; zoom
// input is ignored until ResetZoom().
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace eng {
class RectTransform;
}

class PinchAndMouseZoomUI : public eng::Component {
 public:
  PinchAndMouseZoomUI();

  // The most recently created zoom component; empty once its scene is gone.
  static inline eng::Handle<PinchAndMouseZoomUI> Instance;

  // Element whose scale changes; the component's own element when not set.
  eng::Handle<eng::RectTransform> target;
  // Zoom per pixel of change in finger distance.
  float pinchZoomSpeed = 0.005f;
  // Zoom per unit of wheel movement.
  float mouseZoomSpeed = 0.15f;
  float minScale = 0.5f;
  // Reaching it locks the zoom.
  float maxScale = 3;
  eng::SceneEvent onMaxScaleReached;
  bool zoomLocked = false;

  // Unlocks the zoom and puts the scale back to 1.
  void ResetZoom();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void PinchStep();
  void WheelStep();
  void Zoom(float amount);
  void LockZoom();
};
