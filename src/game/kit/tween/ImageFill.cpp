/*
 * Adds up frame time, evaluates the curve at that time and stops once the fill reads exactly 1,
 * until the next OnShow.
 */
#include "game/kit/tween/ImageFill.h"

#include "engine/core/Engine.h"

void ImageFill::OnShow() {
  time = 0;
  isFilled = false;
}

void ImageFill::OnUpdate() {
  if (isFilled) return;
  auto* img = fillImage.get();
  if (!img) return;
  time += engine().time().deltaTime;
  img->SetFillAmount(fillCurve.Evaluate(time));
  if (img->fillAmount() == 1.0f) {
    isFilled = true;
    time = 0;
    OnFilled.Raise();
  }
}
