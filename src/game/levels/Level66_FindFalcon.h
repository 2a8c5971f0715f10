#pragma once
// Find every falcon hidden in the picture: each one found fills in with colour.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/framework/BaseLevel.h"
#include "game/framework/CorrectImage.h"

class Level66_FindFalcon : public BaseLevel {
 public:
  Level66_FindFalcon();

  std::vector<eng::Handle<eng::Button>> falcons;  // one per falcon; its Image is the one filled
  eng::Handle<CorrectImage> correctImage;
  eng::AudioClipRef falconClip;
  eng::Handle<eng::Text> counterText;  // "found / total", so the player knows how many remain
  int counter = 0;

  void FindFalcon(int n);
  void ShowCorrectImage();

 private:
  void ShowCount();
};
