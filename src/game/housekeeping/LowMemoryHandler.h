#pragma once
// Answers the system's low-memory warning while enabled: logs it, reports it to app metrics,
// drops to the lowest quality level and, a frame later, releases what nothing uses any more.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

class LowMemoryHandler : public eng::Component {
 public:
  void OnLowMemory();

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  eng::Routine CleanUp();
  eng::Connection subscription_;
};
