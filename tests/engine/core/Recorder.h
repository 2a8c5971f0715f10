#pragma once
// A component that writes each step it gets as "label.Step" into a shared list, and can run
// a hook after a step, so tests compare whole step sequences.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace testing_support {

using StepLog = std::vector<std::string>;

class Recorder : public eng::Component {
 public:
  Recorder(std::shared_ptr<StepLog> log, std::string label, bool recordUpdates = true)
      : log_(std::move(log)), label_(std::move(label)), recordUpdates_(recordUpdates) {}

  // Runs after the named step ("Create", "Show", "Start", "Update", "Hide", "Destroy").
  std::map<std::string, std::function<void(Recorder&)>> after;
  int updates = 0;
  int fixedUpdates = 0;

 protected:
  void OnCreate() override { Step("Create"); }
  void OnShow() override { Step("Show"); }
  void OnStart() override { Step("Start"); }
  void OnFixedUpdate() override { ++fixedUpdates; }
  void OnUpdate() override {
    ++updates;
    if (recordUpdates_) Step("Update");
    else Hook("Update");
  }
  void OnHide() override { Step("Hide"); }
  void OnDestroyed() override { Step("Destroy"); }

 private:
  void Step(const std::string& step) {
    log_->push_back(label_ + "." + step);
    Hook(step);
  }
  void Hook(const std::string& step) {
    if (auto it = after.find(step); it != after.end() && it->second) it->second(*this);
  }
  std::shared_ptr<StepLog> log_;
  std::string label_;
  bool recordUpdates_;
};

}  // namespace testing_support
