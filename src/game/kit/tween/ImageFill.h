#pragma once
// Fills an image along a designer's curve of seconds since shown; raises OnFilled once full.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Graphic.h"

class ImageFill : public eng::Component {
 public:
  // Scene wiring (the fields themselves are the component's own).
  void Configure(eng::Image* image, eng::AnimationCurve curve) {
    fillImage = image;
    fillCurve = std::move(curve);
  }
  eng::SceneEvent& OnFilledEvent() { return OnFilled; }
  float elapsed() const { return time; }
  bool filled() const { return isFilled; }

 protected:
  void OnShow() override;
  void OnUpdate() override;

 private:
  eng::Handle<eng::Image> fillImage;
  eng::AnimationCurve fillCurve;
  eng::SceneEvent OnFilled;
  float time = 0;
  bool isFilled = false;
};
