#include "game/housekeeping/LowMemoryHandler.h"

#include "engine/core/Engine.h"
#include "game/telemetry/AppMetricsReporter.h"
#include "services/CatchAll.h"

void LowMemoryHandler::OnShow() {
  subscription_ = engine().platform().lowMemory.Connect([self = eng::Handle<LowMemoryHandler>(this)] {
    if (auto* h = self.get()) h->OnLowMemory();
  });
}

void LowMemoryHandler::OnHide() { subscription_.Disconnect(); }

void LowMemoryHandler::OnLowMemory() {
  eng::Debug::LogWarning("LOW MEMORY WARNING RECEIVED");
  if (auto* metrics = AppMetricsReporter::Instance.get())
    svc::CatchAll([&] { metrics->Report("LowMemoryCallback"); });
  // The lowest quality for the rest of the run, applied at once.
  engine().platform().qualityLevel = 0;
  StartRoutine(CleanUp());
}

eng::Routine LowMemoryHandler::CleanUp() {
  co_await eng::NextFrame{};
  // Releasing unreferenced assets is the whole clean-up: C++ has no collector to force.
  engine().platform().UnloadUnusedAssets();
}
