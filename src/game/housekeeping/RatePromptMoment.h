#pragma once
// When the review prompt comes: on the end screen of a solved level, once the player has
// solved `fromLevel` levels, `delay` seconds of game time after the end screen shows (past
// the page turn, the cheer and an interstitial, which stops game time while it is up).
// Next pressed sooner drops it with the scene; a later end screen asks again.
// RateUsPanel itself makes sure it is shown only once.
#include "engine/core/Component.h"

class RatePromptMoment : public eng::Component {
 public:
  int fromLevel = 5;   // the shown level number (CurrentLevelNumberInfinite)
  float delay = 1.0f;  // past the cheer (0.75 s after the end screen)

 protected:
  void OnShow() override;
};
