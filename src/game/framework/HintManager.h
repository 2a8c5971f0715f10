#pragma once
// The level's hint controller. Only the refresh of the hint button is wired so far.
#include "engine/core/Component.h"

class HintManager : public eng::Component {
 public:
  // Shows the price tag or the advertisement icon on the hint button.
  void ResetHintBtn();
};
