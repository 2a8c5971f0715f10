#pragma once
// The tweening library: moves, rotations, scales, colours, fades, fills, jumps and punches
// of engine objects over time. Tweens are records in the running engine's TweenSystem;
// a Tween is a small handle to one, read-only once the record is gone.
//
//   eng::Tweens::LocalMove(obj.transform(), {1, 2, 0}, 0.5f).SetEase(eng::Ease::InOutSine).OnComplete([]{ ... });
//
// Timing: a tween created during a frame is first stepped in that frame's tween step, where it
// reads its start values (after its delay, if any) and applies progress 0; later frames add
// their delta time (game time, or real time with SetUpdate(true)). Zero-length tweens apply
// their end value and complete in their first step. Completions within one step run in the
// order the tweens were created. Kill never runs the completion callback.
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace eng {

class Engine;
class Object;
class Transform;
class Component;
class Graphic;
class Image;
class SpriteRenderer;
class TweenSystem;

enum class LoopType { Restart, Yoyo, Incremental };
enum class RotateMode { Fast, FastBeyond360 };

class Tween {
 public:
  Tween() = default;
  Tween(TweenSystem* system, uint32_t index, uint32_t generation) : system_(system), index_(index), generation_(generation) {}

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // count: total number of plays; -1 plays forever (and never completes).
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // The duration given is a speed in units per second.
  Tween& SetSpeedBased(bool on = true);
  // Unscaled: steps on real time, ignoring the time scale.
  Tween& SetUpdate(bool unscaledTime);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool on = true);
  Tween& OnComplete(std::function<void()> fn);

  void Kill(bool complete = false);
  void Pause();
  void Play();
  // Jumps to the end of the last loop and runs the completion callback.
  void Complete();
  bool IsActive() const;
  bool IsPlaying() const;
  int CompletedLoops() const;
  uint32_t index() const { return index_; }
  uint32_t generation() const { return generation_; }

 private:
  struct Record* Get() const;
  TweenSystem* system_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

// Tween factories on the running engine (Engine::Current()).
namespace Tweens {
Tween Move(Transform& t, Vec3 to, float duration);
Tween LocalMove(Transform& t, Vec3 to, float duration);
Tween MoveX(Transform& t, float to, float duration);
Tween MoveY(Transform& t, float to, float duration);
Tween LocalMoveX(Transform& t, float to, float duration);
Tween LocalMoveY(Transform& t, float to, float duration);
// Arcs from the current position to `to` with `numJumps` hops of height `power`.
Tween Jump(Transform& t, Vec3 to, float power, int numJumps, float duration);
Tween LocalJump(Transform& t, Vec3 to, float power, int numJumps, float duration);
Tween Rotate(Transform& t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween Scale(Transform& t, Vec3 to, float duration);
Tween Scale(Transform& t, float to, float duration);
// Shakes the local position around where it is; ends exactly where it started.
Tween PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween Color(Graphic& g, eng::Color to, float duration);
Tween Color(SpriteRenderer& r, eng::Color to, float duration);
Tween Fade(Graphic& g, float alpha, float duration);
Tween Fade(SpriteRenderer& r, float alpha, float duration);
Tween Fill(Image& image, float amount, float duration);
// Any float: `set` receives the value each step. Target is what Kill/Pause/Play match.
Tween To(const Component& target, std::function<void(float)> set, float from, float to, float duration);

// Per target. For transform tweens the target is the object; for colour, fade and fill the
// graphic or sprite renderer.
int Kill(const Object& target, bool complete = false);
int Kill(const Transform& target, bool complete = false);
int Kill(const Component& target, bool complete = false);
int Pause(const Object& target);
int Pause(const Component& target);
int Play(const Object& target);
int Play(const Component& target);
bool IsTweening(const Object& target);
bool IsTweening(const Transform& target);
bool IsTweening(const Component& target);
}  // namespace Tweens

}  // namespace eng
