/*
 * Reports level starts, level completions and rewarded ads with the current level number. Level
 * events go to progression analytics, behind the privacy gate, and to the app-metrics reporter; ad
 * events go to the reporter alone.
 */
#include "game/telemetry/StaticsForEvents.h"

#include "engine/core/Engine.h"
#include "game/ads/PrivacyGate.h"
#include "game/framework/Preferences.h"
#include "game/telemetry/AppMetricsReporter.h"
#include "services/CatchAll.h"
#include "services/ServiceHub.h"
#include "services/telemetry/ReportingClients.h"

namespace {

void LevelEvent(svc::ProgressionStatus status, const char* reporterName) {
  if (Preferences::HasLevelFinished() > 0) return;
  // Read now, since the gated send may run after the current level has changed. Level 7 goes out
  // as Level7 there and as the key 7 in the reporter.
  const std::string level = std::to_string(Preferences::CurrentLevelNumber());
  if (auto* engine = eng::Engine::Current())
    PrivacyGate::Of(*engine).Send([engine, status, level] {
      svc::ServiceHub::Of(*engine).progressionAnalytics().NewProgressionEvent(status, "Level", "Level" + level);
    });
  if (auto* reporter = AppMetricsReporter::Instance.get()) reporter->Report(reporterName, level);
}

}  // namespace

void StaticsForEvents::EventLevelStart() { LevelEvent(svc::ProgressionStatus::Start, "LevelStarted"); }

void StaticsForEvents::EventLevelComplete() { LevelEvent(svc::ProgressionStatus::Complete, "LevelCompleted"); }

void StaticsForEvents::RewardedAd(const std::string& placement) {
  if (auto* reporter = AppMetricsReporter::Instance.get())
    reporter->Report("RewardedAd", placement, std::to_string(Preferences::CurrentLevelNumber()));
}
