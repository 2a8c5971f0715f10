#pragma once
// Lets an animation clip report that it has finished.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

class AnimationEventsScript : public eng::Component {
 public:
  AnimationEventsScript();
  eng::SceneEvent& completionEventWiring() { return completionEvent; }
  void AnimComplete();

 private:
  eng::SceneEvent completionEvent;
};
