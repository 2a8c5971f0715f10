/*
 * Announces the A/B group to two services, app metrics and attribution, and builds the token
 * events for the second. Both methods are static and find the engine through Engine::Current,
 * returning quietly when there is none. The group name comes from FirebaseManager, so
 * SendABTestEvents must run after the remote values are read.
 */
#include "game/telemetry/EventsManager.h"

#include "engine/core/Engine.h"
#include "game/telemetry/FirebaseManager.h"
#include "services/CatchAll.h"
#include "services/ServiceHub.h"
#include "services/telemetry/ReportingClients.h"

void EventsManager::SendABTestEvents() {
  if (FirebaseManager::ab_test_group_name == "default") return;
  auto* engine = eng::Engine::Current();
  if (!engine) return;
  const svc::StringPairs parameters{{"key", FirebaseManager::ab_test_group_name}};
  // The separators around the dash are no-break spaces.
  for (auto& [key, value] : parameters) eng::Debug::Log("Parameter\u00a0\u2013\u00a0" + key + ": " + value);
  svc::CatchAll([&] { svc::ServiceHub::Of(*engine).appMetrics().ReportEvent("ab_test_registered", parameters); });
  TrackTokenEvent("ab_test_registered", parameters);
}

void EventsManager::TrackTokenEvent(const std::string& name, const svc::StringPairs& parameters) {
  auto* engine = eng::Engine::Current();
  if (!engine) return;
  // The event name travels as the first callback parameter, since the token is the same for every
  // event sent here. Group "B" gives adjust_event_name=ab_test_registered, followed by key=B.
  svc::AttributionEvent event{gameDataEventToken, {{"adjust_event_name", name}}};
  for (auto& entry : parameters) event.callbackParams.push_back(entry);
  svc::CatchAll([&] { svc::ServiceHub::Of(*engine).attribution().TrackEvent(event); });
}
