#pragma once
// Find the black goat: none is black until the word "black" is dropped on one. Each goat
// holds its black picture as its first child and its plain picture as its second.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/framework/BaseLevel.h"
#include "game/framework/CorrectImage.h"
#include "game/kit/drag/BasicDrag.h"

class Level51_BlackGoat : public BaseLevel {
 public:
  Level51_BlackGoat();

  eng::Handle<eng::Object> promptTxt;
  eng::Handle<eng::Object> promptTxt2;
  eng::Handle<CorrectImage> correctImage;
  eng::AudioClipRef goatClip;
  eng::Handle<BasicDrag> blackTxt;
  bool flag = true;  // the win is still to come

  // The word was picked up: the question loses it.
  void ChangePromptText();
  void ConvertToBlackGoat(eng::Object& goat);
  void CorrectAfterDelay();
  void ShowCorrectImage();
};
