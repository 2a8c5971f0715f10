#pragma once
// Steps every tween once a frame, after routines. Records live in a pool reused after they
// end, so starting a tween allocates nothing once the pool has grown.
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace eng {

enum class TweenKind : uint8_t {
  Position, LocalPosition, Jump, LocalJump, Rotation, LocalRotation, Scale, PunchPosition, PunchScale,
  GraphicColor, RendererColor, GraphicAlpha, RendererAlpha, Fill, Float
};

struct Record {
  uint32_t generation = 0;
  bool alive = false;
  TweenKind kind = TweenKind::Position;
  const void* target = nullptr;          // what Kill/Pause/Play match
  void* subject = nullptr;               // what is written (Transform*, Graphic*, ...)
  std::weak_ptr<LifeToken> token;        // the subject's owner; empty once it is freed
  uint8_t axisMask = 7;                  // x, y, z bits for single-axis moves
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  RotateMode rotateMode = RotateMode::Fast;
  bool speedBased = false, unscaled = false, relative = false, paused = false, started = false;
  bool killed = false, firstStepDone = false;
  int loops = 1, completedLoops = 0, vibrato = 10, numJumps = 1;
  float duration = 0, delay = 0, delayElapsed = 0, elapsed = 0, power = 0, elasticity = 1;
  Vec3 from, to, endValue;               // endValue: as given (before relative / loops)
  Color colorFrom, colorTo;
  float floatFrom = 0, floatTo = 0;
  std::function<void(float)> setFloat;
  std::function<void()> onComplete;
};

class TweenSystem : public EngineSystem {
 public:
  explicit TweenSystem(Engine& engine);
  int order() const override { return 0; }
  void AfterRoutines() override;

  Tween Create(TweenKind kind, const void* target, void* subject, std::weak_ptr<LifeToken> token, float duration);
  Record* Get(uint32_t index, uint32_t generation);
  int KillTarget(const void* target, bool complete);
  int PauseTarget(const void* target, bool pause);
  bool IsTweening(const void* target) const;
  void Complete(Record& r);
  size_t activeCount() const { return active_.size(); }
  size_t poolSize() const { return records_.size(); }

 private:
  bool Step(Record& r, float dt);  // true when the tween ended
  void ReadStart(Record& r);
  void Apply(Record& r, float progress);
  void Finish(Record& r);

  Engine& engine_;
  std::deque<Record> records_;  // deque: records keep their address while the pool grows
  std::vector<uint32_t> free_;
  std::vector<uint32_t> active_;  // in creation order
};

}  // namespace eng
