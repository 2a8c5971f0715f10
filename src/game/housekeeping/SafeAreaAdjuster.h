#pragma once
// Lowers a HUD element out of the strip a notch or camera cut-out takes at the top of the
// screen: when its scene starts, its anchored position drops by the height of the screen
// above the safe area. A screen whose safe area reaches the top leaves it where it is.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

class SafeAreaAdjuster : public eng::Component {
 public:
  eng::Handle<eng::RectTransform> rect;

 protected:
  void OnStart() override;
};
