#pragma once
// The tweening library: moves, rotations, scales, colours, fades, fills, jumps, punches and
// free values of engine objects over time. Tweens are records in the running engine's
// TweenSystem; a Tween is a small handle to one and does nothing once the record is gone.
//
//   eng::Tweens::LocalMove(obj.transform(), {1, 2, 0}, 0.5f).SetEase(eng::Ease::InOutSine).OnComplete([] { ... });
//
// Timing (docs/engine-tweens.md has the whole set of rules): a tween created during a frame
// is first stepped in that frame's tween step, after routines; that step reads its start
// values (or, with a delay, starts the delay) and counts no time, so the tween's clock runs
// from the next frame on. Zero-length tweens apply their end value and complete in their
// first step. Completions within one step run in the order the tweens were created. Kill
// never runs the completion callback (Kill(true) completes first).
#include <cstdint>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/InlineFunction.h"

namespace eng {

class Object;
class Transform;
class Component;
class Graphic;
class Image;
class SpriteRenderer;
class TweenSystem;
struct TweenRecord;

enum class LoopType { Restart, Yoyo, Incremental };
// Fast: each angle takes the shortest way (at most half a turn). FastBeyond360: the angles run
// exactly from the start value to the given value, so 0 -> 720 is two full turns.
enum class RotateMode { Fast, FastBeyond360 };

using TweenCallback = InlineFunction<void()>;
using FloatGetter = InlineFunction<float()>;
using FloatSetter = InlineFunction<void(float)>;
using VectorGetter = InlineFunction<Vec3()>;
using VectorSetter = InlineFunction<void(Vec3)>;

class Tween {
 public:
  Tween() = default;

  // Options. They take effect when set before the tween starts (all of them, when chained on
  // the factory call); on an ended tween they do nothing.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // count: total number of plays (0 counts as 1); -1 plays forever and never completes.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // The duration given to the factory is a speed in units (or degrees) per second.
  Tween& SetSpeedBased(bool on = true);
  // true: steps on real time, ignoring the time scale (and a time scale of 0).
  Tween& SetUpdate(bool unscaledTime);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool on = true);
  // Runs once after the last loop; never for endless loops or killed tweens.
  Tween& OnComplete(TweenCallback fn);

  // Ends the tween where it is; with complete, first jumps to the end and completes.
  void Kill(bool complete = false);
  void Pause();
  void Play();
  // Jumps to the end of the last loop and runs the completion callback.
  void Complete();
  // Running or paused, with its target still there.
  bool IsActive() const;
  bool IsPlaying() const;
  int CompletedLoops() const;
  explicit operator bool() const { return IsActive(); }

 private:
  friend class TweenSystem;
  Tween(TweenSystem* system, std::weak_ptr<LifeToken> systemLife, uint32_t index, uint32_t generation)
      : system_(system), systemLife_(std::move(systemLife)), index_(index), generation_(generation) {}
  TweenRecord* Get() const;

  TweenSystem* system_ = nullptr;
  std::weak_ptr<LifeToken> systemLife_;  // the system may go before the handle does
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

// Tween factories on the running engine (Engine::Current()). With no engine running they
// return an empty handle and change nothing.
namespace Tweens {
Tween Move(Transform& t, Vec3 to, float duration);
Tween LocalMove(Transform& t, Vec3 to, float duration);
Tween MoveX(Transform& t, float to, float duration);
Tween MoveY(Transform& t, float to, float duration);
Tween LocalMoveX(Transform& t, float to, float duration);
Tween LocalMoveY(Transform& t, float to, float duration);
// Arcs from the current position to `to` in `numJumps` hops, each `power` units high (on y).
Tween Jump(Transform& t, Vec3 to, float power, int numJumps, float duration);
Tween LocalJump(Transform& t, Vec3 to, float power, int numJumps, float duration);
Tween Rotate(Transform& t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
// The local scale.
Tween Scale(Transform& t, Vec3 to, float duration);
Tween Scale(Transform& t, float to, float duration);
// Shakes the local position (scale) around where it is, `vibrato` swings that die away;
// elasticity 0..1 is how far the swings go back past the start. Ends exactly where it started.
Tween PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
// Graphic covers Image and Text.
Tween Color(Graphic& g, eng::Color to, float duration);
Tween Color(SpriteRenderer& r, eng::Color to, float duration);
Tween Fade(Graphic& g, float alpha, float duration);
Tween Fade(SpriteRenderer& r, float alpha, float duration);
// The image's fill amount, kept in 0..1.
Tween Fill(Image& image, float amount, float duration);
// Any value: `get` is read when the tween starts, `set` receives the value each step. The
// target is what Kill/Pause/Play match, and the tween stops when the target is freed.
Tween To(const Component& target, FloatGetter get, FloatSetter set, float to, float duration);
Tween To(const Object& target, FloatGetter get, FloatSetter set, float to, float duration);
Tween ToVector(const Component& target, VectorGetter get, VectorSetter set, Vec3 to, float duration);
Tween ToVector(const Object& target, VectorGetter get, VectorSetter set, Vec3 to, float duration);

// Per target; each returns how many tweens it touched. For transform tweens the target is the
// transform's object; for colour, fade and fill the graphic or sprite renderer; for To the
// target given. The pointer forms take the address of that Object or Component.
int Kill(const void* target, bool complete = false);
int Kill(const Object& target, bool complete = false);
int Kill(const Transform& target, bool complete = false);
int Kill(const Component& target, bool complete = false);
int Pause(const void* target);
int Pause(const Object& target);
int Pause(const Transform& target);
int Pause(const Component& target);
int Play(const void* target);
int Play(const Object& target);
int Play(const Transform& target);
int Play(const Component& target);
// Has running or paused tweens.
bool IsTweening(const void* target);
bool IsTweening(const Object& target);
bool IsTweening(const Transform& target);
bool IsTweening(const Component& target);
}  // namespace Tweens

}  // namespace eng
