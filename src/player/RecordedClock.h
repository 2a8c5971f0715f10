#pragma once
// While a run is recorded or replayed, the local clock the game reads is the recorded start
// plus the run's real time so far, so both see the same date and time at the same frame.
#include <chrono>
#include <cstdint>

#include "engine/core/Engine.h"

namespace player {

inline void PinRecordedClock(eng::Engine& engine, int64_t startMicros, double runSeconds) {
  using namespace std::chrono;
  auto start = system_clock::time_point(duration_cast<system_clock::duration>(microseconds(startMicros)));
  auto since = duration_cast<system_clock::duration>(duration<double>(runSeconds));
  engine.platform().clock.SetFixed(start + since);
}

}  // namespace player
