#pragma once
// Make one cookie: cookies dragged onto each other merge into a bigger one; the fourth merge
// leaves one. TriggerScriptCookies on each cookie does the merging.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Signal.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "game/framework/BaseLevel.h"
#include "game/framework/CorrectImage.h"
#include "game/kit/drag/DragComponent.h"

class Level53_TapCookie : public BaseLevel {
 public:
  Level53_TapCookie();

  std::vector<eng::Handle<DragComponent>> cookies;
  eng::Handle<CorrectImage> correctImage;
  eng::AudioClipRef mergeClip;
  eng::AudioClipRef mergeSizeClip;
  eng::Handle<eng::Text> counterText;  // cookies left on the plate
  int counter = 0;
  bool isLevelCompleted = false;

  void MergedCookie();
  void ShowCorrectImage();

 private:
  void ShowCount();
};

// On a cookie: dragged into another cookie of `refObj`, it eats it and grows.
class TriggerScriptCookies : public eng::Component {
 public:
  eng::Handle<DragComponent> drag;
  std::vector<eng::Handle<eng::Object>> refObj;
  eng::Handle<eng::ParticleSystem> cloudParticle;
  eng::Handle<Level53_TapCookie> level53;
  eng::SceneEvent triggerEvent;

  void OnTriggerEnter2D(eng::Collider2D& other) override;
};
