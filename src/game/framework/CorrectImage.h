#pragma once
// The verdict image of a level: a tick or a cross with its sound.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

class CorrectImage : public eng::Component {
 public:
  eng::Handle<eng::Image> correctImage;  // hidden until the first verdict
  eng::SpriteRef correct;
  eng::SpriteRef wrong;
  eng::AudioClipRef correctClip;
  eng::AudioClipRef wrongClip;

  // Shows the tick (true) or the cross (false) with its sound. Never hides the image.
  void CorrectState(bool _isCorrect);
};
