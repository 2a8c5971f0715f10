#pragma once
// Count the watermelon slices (some lie on top of others) with + and -, then submit.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/framework/BaseLevel.h"
#include "game/framework/CorrectImage.h"
#include "game/kit/drag/FixedDrag.h"

class Level54_WatermelonSlices : public BaseLevel {
 public:
  Level54_WatermelonSlices();

  std::vector<eng::Handle<FixedDrag>> slices;
  eng::Handle<eng::Text> numberText;
  int currentNumber = 0;
  eng::Handle<eng::Button> submitBtn;
  eng::Handle<eng::Button> plusBtn;
  eng::Handle<eng::Button> negativeBtn;
  eng::Handle<CorrectImage> correctImage;
  eng::Handle<eng::Object> crossObj;  // at scale 0 while idle
  eng::AudioClipRef popClip;
  eng::AudioClipRef wrongClip;
  eng::AudioClipRef submitClip;

  void PlusBtnFunc();
  void MinusBtnFunc();
  void SubmitBtnFunc();
  void ShowCorrectImage();

 private:
  void HideCross();
  void ShowNumber();
};
