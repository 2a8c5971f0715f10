#pragma once
// Turn on the television: move the vase off the socket and push the plug in.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/framework/BaseLevel.h"
#include "game/framework/CorrectImage.h"
#include "game/kit/drag/BasicDrag.h"

class Level67_TurnOnTv : public BaseLevel {
 public:
  Level67_TurnOnTv();

  eng::Handle<BasicDrag> plugSwitch;  // its parent's local units are reference pixels
  eng::Handle<BasicDrag> vase;
  eng::Handle<eng::Object> tvScreen;
  eng::AudioClipRef plugClip;
  eng::AudioClipRef tvOnClip;
  eng::Handle<CorrectImage> correctImage;
  // The wall socket; while the vase's collider still covers it, the plug cannot go in.
  eng::Handle<eng::Object> socket;

  // The plug reached the socket (nothing while the vase stands in front of it).
  void PlugInSwitch();
  void playTvSound();
  void ShowCorrectImage();

 private:
  bool VaseCoversSocket() const;
};
