#pragma once
// Frame timing. Game time is scaled by timeScale and stands still while anyone holds a
// pause (engine/core/PauseHolds.h); real time is neither.
#include <cstdint>

namespace eng {

struct Time {
  double time = 0;               // game seconds since start (scaled)
  double realtime = 0;           // real seconds since start
  float deltaTime = 0;           // this frame's game seconds (fixed step inside fixed updates)
  float unscaledDeltaTime = 0;   // this frame's real seconds
  float timeScale = 1;          // the game's pace; pauses are holds, not a scale of 0
  float fixedDeltaTime = 0.02f;  // physics step
  float maximumDeltaTime = 1.0f / 3.0f;  // frames longer than this count as this long
  uint64_t frameCount = 0;
  double fixedTime = 0;          // game time of the last fixed step
  bool inFixedStep = false;
};

}  // namespace eng
