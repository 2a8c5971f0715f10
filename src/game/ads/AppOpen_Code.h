#pragma once
// The app-open ad, on the ad-network client's object. Only what the client calls is here
// so far: loading does nothing yet, and a return to the foreground just consumes the
// client's "paused for an ad" flag, as the real one does before it shows anything.
#include "engine/core/Component.h"

class AppOpen_Code : public eng::Component {
 public:
  void LoadOpenApp();
  void ShowAppOpenAdIfAvailable();
  int loadRequests = 0;  // how often a load was asked for
};
