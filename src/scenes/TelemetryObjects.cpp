/*
 * Creates two telemetry objects in the given engine, one component each; calling it twice creates
 * a second pair.
 */
#include "scenes/TelemetryObjects.h"

#include "game/telemetry/AppMetricsReporter.h"
#include "game/telemetry/FirebaseManager.h"

namespace scenes {

void BuildTelemetryObjects(eng::Engine& engine) {
  engine.CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
  engine.CreateObject("AppMetricsReporter").AddComponent<AppMetricsReporter>();
}

}  // namespace scenes
