#pragma once
// Keeps the standard banner's strip from the first frame. The banner loads a second or two
// into the run; a strip opened only then shrank and shifted the scene a player was already
// looking at (and reaching for). The strip is kept unless the device flags switch both ad
// clients off, in which case no banner ever comes.
#include "engine/core/Component.h"
#include "services/ads/AdTypes.h"

class BannerStrip : public eng::Component {
 public:
  svc::AdPosition position = svc::AdPosition::Bottom;

 protected:
  // After the device check has written its flags, before the first frame is drawn.
  void OnStart() override;
};
