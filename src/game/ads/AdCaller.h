#pragma once
// The interstitial pacer, reached by the HUD through its single instance.
#include "engine/core/Component.h"

class AdCaller : public eng::Component {
 public:
  static eng::Handle<AdCaller> _inst;

  // Asked after each completed level; decides by itself whether an interstitial shows now.
  virtual void calInterAd();
};
