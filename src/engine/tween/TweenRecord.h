#pragma once
// One tween's state, as the TweenSystem keeps it in its pool.
#include <cstdint>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace eng {

enum class TweenKind : uint8_t {
  Position, LocalPosition, Jump, LocalJump, Rotation, LocalRotation, Scale, PunchPosition, PunchScale,
  GraphicColor, RendererColor, GraphicAlpha, RendererAlpha, Fill, Float, Vector
};

struct TweenRecord {
  uint32_t generation = 0;
  bool alive = false;   // holds a tween (else it sits in the free list)
  bool ended = false;   // finished or killed; recycled at the end of the step
  TweenKind kind = TweenKind::Position;
  const void* target = nullptr;    // what Kill/Pause/Play match
  void* subject = nullptr;         // what is written (Transform*, Graphic*, SpriteRenderer*, Image*)
  std::weak_ptr<LifeToken> life;   // the subject's owner; expired once it is freed
  uint8_t axisMask = 7;            // x, y, z bits that a move changes
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  RotateMode rotateMode = RotateMode::Fast;
  bool speedBased = false, unscaled = false, relative = false, paused = false;
  bool seen = false;     // has had its first step
  bool started = false;  // delay over, start values read
  uint16_t chainDepth = 0;  // started by a completion in this step: how many completions deep
  int loops = 1, completedLoops = 0, vibrato = 10, numJumps = 1;
  float duration = 0, delay = 0, delayElapsed = 0, elapsed = 0, power = 0, elasticity = 1;
  Vec3 endValue;   // as given (before relative, axes and loops); colours: r, g, b
  float endW = 0;  // as given: alpha, fill amount, float value, colour alpha
  Vec3 from, to;   // of the current loop
  float fromW = 0, toW = 0;
  FloatGetter getFloat;
  FloatSetter setFloat;
  VectorGetter getVector;
  VectorSetter setVector;
  TweenCallback onComplete;
};

// Start values and per-step writes of each kind (TweenValues.cpp).
void ReadStartValues(TweenRecord& r);
void ApplyProgress(TweenRecord& r, float progress);
// The size of one play's change, for speed-based durations.
float ChangeSize(const TweenRecord& r);

}  // namespace eng
