/*
 * Passes named events to the app-metrics service through one instance that survives scene loads.
 * The Report overloads build the parameters and hand them to Send, which goes through the privacy
 * gate.
 */
#include "game/telemetry/AppMetricsReporter.h"

#include "engine/core/Engine.h"
#include "game/ads/PrivacyGate.h"
#include "services/CatchAll.h"
#include "services/ServiceHub.h"
#include "services/telemetry/ReportingClients.h"

eng::Handle<AppMetricsReporter> AppMetricsReporter::Instance;

namespace {

// Held until the player's answers are known (PrivacyGate), then sent in order.
void Send(eng::Engine& engine, const std::string& name, const svc::StringPairs& params) {
  // Name and params are copied because the send may run after the caller's strings are gone; the
  // engine is held by reference and must outlive the wait.
  PrivacyGate::Of(engine).Send([&engine, name, params] {
    auto& service = svc::ServiceHub::Of(engine).appMetrics();
    service.ReportEvent(name, params);
    service.SendEventsBuffer();
  });
}

}  // namespace

void AppMetricsReporter::OnCreate() {
  // A duplicate destroys itself, and OnDestroyed resets Instance only for its holder, so the first
  // one stays reachable.
  if (Instance && Instance.get() != this) {
    engine().Destroy(object());
    return;
  }
  Instance = this;
  engine().KeepAcrossLoads(object());
}

void AppMetricsReporter::OnDestroyed() {
  if (Instance.get() == this) Instance.Reset();
}

void AppMetricsReporter::Report(const std::string& name) { Send(engine(), name, {}); }

void AppMetricsReporter::Report(const std::string& name, const std::string& key) { Send(engine(), name, {{key, ""}}); }

void AppMetricsReporter::Report(const std::string& name, const std::string& key, const std::string& value) {
  eng::Debug::Log(name + " " + key + " " + value);
  Send(engine(), name, {{key, value}});
}
