#pragma once
// The first scene's long-lived telemetry objects: the remote-configuration manager and the
// app-metrics reporter.
#include "engine/core/Engine.h"

namespace scenes {

void BuildTelemetryObjects(eng::Engine& engine);

}  // namespace scenes
