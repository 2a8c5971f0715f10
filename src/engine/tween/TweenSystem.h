#pragma once
// Steps every tween once a frame, after routines. Records live in a pool reused after they
// end, so starting a tween allocates nothing once the pool has grown.
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRecord.h"

namespace eng {

class Engine;

class TweenSystem : public EngineSystem {
 public:
  explicit TweenSystem(Engine& engine);
  void AfterRoutines() override;

  // A new record (options at their defaults) and its handle. `life` is the subject's owner.
  Tween Create(TweenKind kind, const void* target, void* subject, std::weak_ptr<LifeToken> life, float duration);
  // The live record behind a handle, or nullptr once it has ended.
  TweenRecord* Get(uint32_t index, uint32_t generation);
  TweenRecord* Get(const Tween& t) { return Get(t.index_, t.generation_); }
  int KillTarget(const void* target, bool complete);
  int PauseTarget(const void* target, bool pause);
  bool IsTweening(const void* target) const;
  // Jumps to the end of the last loop, applies it and runs the completion.
  void Complete(TweenRecord& r);
  void Kill(TweenRecord& r) { r.ended = true; }

  // Completions that start tweens which complete at once (zero length) could chain forever
  // within one step; past this depth the chain goes on in the next frame's step.
  static constexpr uint16_t kMaxChainDepth = 64;

  size_t activeCount() const { return active_.size(); }
  size_t poolSize() const { return records_.size(); }

 private:
  // Advances one tween by dt seconds of its clock.
  void Step(TweenRecord& r, float dt);
  void Start(TweenRecord& r);
  void EndLoop(TweenRecord& r);
  void Finish(TweenRecord& r);
  void Recycle();

  Engine& engine_;
  std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();  // handles see when we are gone
  std::deque<TweenRecord> records_;  // a deque keeps records in place while the pool grows
  std::vector<uint32_t> free_;
  std::vector<uint32_t> active_;  // in creation order
  bool stepping_ = false;
  uint16_t completionDepth_ = 0;  // chain depth of the completion running now, plus one
};

}  // namespace eng
