#pragma once
// Operations that animation clips call at marked frames.
#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace eng {
class Animator;
}

class AnimationEvents : public eng::Component {
 public:
  AnimationEvents();

  // Kept for clips that name it; no operation reads it.
  eng::AudioClipRef clip;
  // Raised by index through SceneEvent(index).
  std::vector<eng::SceneEvent> sceneEvents;
  // Called by Action() when attached.
  std::function<void()> action;

  // Does nothing; stays callable by clips.
  void PlayAudioOneShotClip();
  // Stops the animation where it is.
  void DisableAnimator();
  // Raises sceneEvents[index]; an index outside the array does nothing.
  void SceneEvent(int index);
  void Action();

 protected:
  void OnCreate() override;

 private:
  eng::Handle<eng::Animator> animator;
};
