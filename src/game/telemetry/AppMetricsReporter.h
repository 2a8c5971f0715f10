#pragma once
// The app-metrics reporter: a long-lived component over the app-metrics service. Each report
// sends one event and flushes the service's buffer at once, so a report is not lost when the
// game is killed. Every sender checks that Instance exists and skips the report otherwise.
#include <string>

#include "engine/core/Component.h"

class AppMetricsReporter : public eng::Component {
 public:
  static eng::Handle<AppMetricsReporter> Instance;

  void Report(const std::string& name);
  // A one-entry map keyed by `key` (its value is empty: the key is what is reported).
  void Report(const std::string& name, const std::string& key);
  void Report(const std::string& name, const std::string& key, const std::string& value);

 protected:
  void OnCreate() override;
  void OnDestroyed() override;
};
