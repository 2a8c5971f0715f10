#pragma once
// The large banner. Only the start-up request is here so far; it records that it was asked.
#include "engine/core/Component.h"

class BigBanner : public eng::Component {
 public:
  static eng::Handle<BigBanner> instance;
  void RequestBanner();
  int requests = 0;

 protected:
  void OnCreate() override;
};
