#pragma once
// BasicDrag2 with two more scene-wired events, raised after the base press and release.
#include "game/kit/drag/BasicDrag2.h"

class EventDrag : public BasicDrag2 {
 public:
  // Scene builders wire the private events through these.
  eng::SceneEvent& OnDownEventWiring() { return OnDownEvent; }
  eng::SceneEvent& OnUpEventWiring() { return OnUpEvent; }

  void OnPointerPress() override;
  void OnPointerRelease() override;

 private:
  eng::SceneEvent OnDownEvent;
  eng::SceneEvent OnUpEvent;
};
