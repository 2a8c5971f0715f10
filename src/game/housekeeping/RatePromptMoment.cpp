/*
 * Gates a delayed prompt on level progress; the panel is looked up only when the delay ends.
 */
#include "game/housekeeping/RatePromptMoment.h"

#include "game/framework/Preferences.h"
#include "game/housekeeping/RateUsPanel.h"

void RatePromptMoment::OnShow() {
  if (Preferences::CurrentLevelNumberInfinite() < fromLevel) return;
  Invoke("ShowRateusPanel", delay, [] {
    if (auto* panel = RateUsPanel::inst.get()) panel->ShowRateusPanel();
  });
}
