#pragma once
// Animation clips built in code: keyframed tracks on the animator's object or on a child
// path ("Arm/Hand"), and events that call named operations at given times.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {

// What a track drives. Colour and alpha act on the target's SpriteRenderer, or failing
// that its Image / Text; sprite on its SpriteRenderer or Image; visibility is SetActive.
enum class AnimatedProperty { LocalPosition, LocalRotationZ, LocalEulerAngles, LocalScale, Color, Alpha, Active, Sprite };

// Continuous properties interpolate linearly between keys; Active and Sprite step (a key
// holds until the next one).
inline bool IsSteppedProperty(AnimatedProperty p) {
  return p == AnimatedProperty::Active || p == AnimatedProperty::Sprite;
}

// A sampled value. Numbers: position / Euler / scale in x y z, z angle and alpha in [0],
// colour as r g b a, visibility as [0] != 0. Sprites in `sprite`.
struct AnimationValue {
  std::array<float, 4> v{0, 0, 0, 0};
  SpriteRef sprite;
};

template <class T>
struct Keyframe {
  float time = 0;
  T value{};
};

struct AnimationTrack {
  std::string path;  // empty: the animator's own object
  AnimatedProperty property = AnimatedProperty::LocalPosition;
  std::vector<float> times;            // ascending
  std::vector<AnimationValue> values;  // one per time

  // The value at `time`: clamped to the first and last keys outside them.
  AnimationValue Sample(float time) const;
};

struct AnimationEvent {
  float time = 0;
  std::string operation;
  std::optional<int> intValue;
};

class AnimationClip {
 public:
  AnimationClip() = default;
  AnimationClip(std::string name, float duration, bool loop = false);

  const std::string& name() const { return name_; }
  float duration() const { return duration_; }
  bool loop() const { return loop_; }

  // Keys may come in any order; they are sorted by time.
  AnimationClip& PositionKeys(const std::string& path, std::vector<Keyframe<Vec3>> keys);
  AnimationClip& RotationZKeys(const std::string& path, std::vector<Keyframe<float>> keys);
  AnimationClip& EulerKeys(const std::string& path, std::vector<Keyframe<Vec3>> keys);
  AnimationClip& ScaleKeys(const std::string& path, std::vector<Keyframe<Vec3>> keys);
  AnimationClip& ColorKeys(const std::string& path, std::vector<Keyframe<Color>> keys);
  AnimationClip& AlphaKeys(const std::string& path, std::vector<Keyframe<float>> keys);
  AnimationClip& ActiveKeys(const std::string& path, std::vector<Keyframe<bool>> keys);
  AnimationClip& SpriteKeys(const std::string& path, std::vector<Keyframe<SpriteRef>> keys);

  // Calls the operation `operation` on the animator object's components when playback
  // passes `time` (see docs/engine-anim-particles.md).
  AnimationClip& AddEvent(float time, std::string operation);
  AnimationClip& AddEvent(float time, std::string operation, int value);

  const std::vector<AnimationTrack>& tracks() const { return tracks_; }
  // Sorted by time; events at the same time keep the order they were added in.
  const std::vector<AnimationEvent>& events() const { return events_; }

 private:
  AnimationClip& AddTrack(const std::string& path, AnimatedProperty property,
                          std::vector<std::pair<float, AnimationValue>> keys);

  std::string name_;
  float duration_ = 0;
  bool loop_ = false;
  std::vector<AnimationTrack> tracks_;
  std::vector<AnimationEvent> events_;
};

}  // namespace eng
