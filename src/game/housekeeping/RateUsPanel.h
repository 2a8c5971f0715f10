#pragma once
// The one-time review prompt. It survives scene loads; the scenes call ShowRateusPanel at
// the moment they choose, and only the first call of an installation shows the prompt
// (stored as "HasRateShown").
#include "engine/core/Component.h"

class RateUsPanel : public eng::Component {
 public:
  static constexpr const char* kHasRateShownKey = "HasRateShown";
  static eng::Handle<RateUsPanel> inst;

  eng::Handle<eng::Object> reviewManager;  // carries an R_Manager

  void ShowRateusPanel();

 protected:
  void OnCreate() override;
};
