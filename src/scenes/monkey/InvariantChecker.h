#pragma once
// What must hold after every frame, whatever the input: coins never negative and only ever
// credited by a completion (once per play) or a shop grant, the stored level numbers valid, the store on disk
// parsing to what the game holds, no data problem reported, and stored values surviving a
// restart unchanged. Each breach is a finding.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace monkey {

struct Finding {
  uint64_t event = 0;  // the event after which it was seen
  std::string scene;   // the scene that was running
  std::string what;
};

class InvariantChecker {
 public:
  explicit InvariantChecker(int levelCount) : levelCount_(levelCount) {}

  // A (re)started engine: its stored values are the baseline. `before`, when given, holds the
  // stored values the previous engine ended with: they must have come back unchanged.
  void Start(eng::Engine& engine, uint64_t event, const eng::SettingsValues* before = nullptr);
  void AfterFrame(eng::Engine& engine, uint64_t event);
  // A finding of the monkey's own (a soft-locked level).
  void Add(eng::Engine& engine, uint64_t event, std::string what);

  const std::vector<Finding>& findings() const { return findings_; }

 private:
  struct Progress {
    long long coins = 50, credited = 0, level = 1, shown = 1, finished = 0;
  };
  static Progress Read(const eng::SettingsStore& store);
  void CheckStoreOnDisk(eng::Engine& engine, uint64_t event);

  int levelCount_;
  Progress last_;
  size_t problemsSeen_ = 0;
  size_t writesSeen_ = 0;
  std::vector<Finding> findings_;
};

}  // namespace monkey
