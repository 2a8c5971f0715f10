/*
 * Builds keyframed clips and samples them. The typed key methods convert their keys with ToValues
 * to the common AnimationValue form and hand them to AddTrack, which sorts them and stores times
 * and values as parallel arrays for AnimationTrack::Sample to search. Events go into a separate
 * list that is kept sorted on insertion. Animator stores indices into tracks(), so a clip's tracks
 * should be complete before a controller that uses it is set.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace eng {

namespace {

template <class T, class F>
std::vector<std::pair<float, AnimationValue>> ToValues(std::vector<Keyframe<T>> keys, F convert) {
  std::vector<std::pair<float, AnimationValue>> out;
  out.reserve(keys.size());
  for (auto& k : keys) out.emplace_back(k.time, convert(k.value));
  return out;
}

AnimationValue FromVec3(Vec3 v) { return {{v.x, v.y, v.z, 0}, {}}; }
AnimationValue FromFloat(float f) { return {{f, 0, 0, 0}, {}}; }

}  // namespace

AnimationValue AnimationTrack::Sample(float time) const {
  // A track without keys yields the default value: zeros and no sprite.
  if (times.empty()) return {};
  // These two returns also guarantee that the search below finds a key with another one before it.
  if (time <= times.front()) return values.front();
  if (time >= times.back()) return values.back();
  // First key after `time`; the one before it is where the segment starts.
  size_t hi = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
  // Now times[lo] <= time < times[hi]. When several keys share a time, lo is the last of them,
  // which lets a value jump at that point.
  size_t lo = hi - 1;
  if (IsSteppedProperty(property)) return values[lo];
  float span = times[hi] - times[lo];
  float w = span > 0 ? (time - times[lo]) / span : 1.0f;
  AnimationValue out;
  // Linear in each number, angles included: keys of 350 and 10 pass through 180 halfway, while
  // BlendValues takes the short way. Between keys at 0 and 2, time 0.5 gives w = 0.25.
  for (size_t i = 0; i < 4; ++i) out.v[i] = values[lo].v[i] + (values[hi].v[i] - values[lo].v[i]) * w;
  return out;
}

// A negative duration becomes 0, and Animator::Advance then holds the playhead at 0.
AnimationClip::AnimationClip(std::string name, float duration, bool loop)
    : name_(std::move(name)), duration_(std::max(0.0f, duration)), loop_(loop) {}

AnimationClip& AnimationClip::AddTrack(const std::string& path, AnimatedProperty property,
                                       std::vector<std::pair<float, AnimationValue>> keys) {
  // Sample's binary search needs ascending times. The sort is stable so that keys sharing a time
  // keep the caller's order, which decides the value before and after a jump.
  std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
  AnimationTrack track;
  track.path = path;
  track.property = property;
  for (auto& [t, v] : keys) {
    track.times.push_back(t);
    track.values.push_back(std::move(v));
  }
  // A second track for the same target and property replaces the first.
  std::erase_if(tracks_, [&](const AnimationTrack& t) { return t.path == path && t.property == property; });
  tracks_.push_back(std::move(track));
  return *this;
}

AnimationClip& AnimationClip::PositionKeys(const std::string& path, std::vector<Keyframe<Vec3>> keys) {
  return AddTrack(path, AnimatedProperty::LocalPosition, ToValues(std::move(keys), FromVec3));
}
AnimationClip& AnimationClip::RotationZKeys(const std::string& path, std::vector<Keyframe<float>> keys) {
  return AddTrack(path, AnimatedProperty::LocalRotationZ, ToValues(std::move(keys), FromFloat));
}
AnimationClip& AnimationClip::EulerKeys(const std::string& path, std::vector<Keyframe<Vec3>> keys) {
  return AddTrack(path, AnimatedProperty::LocalEulerAngles, ToValues(std::move(keys), FromVec3));
}
AnimationClip& AnimationClip::ScaleKeys(const std::string& path, std::vector<Keyframe<Vec3>> keys) {
  return AddTrack(path, AnimatedProperty::LocalScale, ToValues(std::move(keys), FromVec3));
}
AnimationClip& AnimationClip::ColorKeys(const std::string& path, std::vector<Keyframe<Color>> keys) {
  return AddTrack(path, AnimatedProperty::Color, ToValues(std::move(keys), [](Color c) {
                    return AnimationValue{{c.r, c.g, c.b, c.a}, {}};
                  }));
}
AnimationClip& AnimationClip::AlphaKeys(const std::string& path, std::vector<Keyframe<float>> keys) {
  return AddTrack(path, AnimatedProperty::Alpha, ToValues(std::move(keys), FromFloat));
}
AnimationClip& AnimationClip::ActiveKeys(const std::string& path, std::vector<Keyframe<bool>> keys) {
  return AddTrack(path, AnimatedProperty::Active,
                  ToValues(std::move(keys), [](bool b) { return FromFloat(b ? 1.0f : 0.0f); }));
}
AnimationClip& AnimationClip::SpriteKeys(const std::string& path, std::vector<Keyframe<SpriteRef>> keys) {
  return AddTrack(path, AnimatedProperty::Sprite, ToValues(std::move(keys), [](const SpriteRef& s) {
                    return AnimationValue{{}, s};
                  }));
}

AnimationClip& AnimationClip::AddEvent(float time, std::string operation) {
  AnimationEvent e{time, std::move(operation), std::nullopt};
  // Inserting after equal times keeps the order of adding. Animator::Collect stops at the first
  // event past its range, so the list must stay sorted.
  auto at = std::upper_bound(events_.begin(), events_.end(), time,
                             [](float t, const AnimationEvent& ev) { return t < ev.time; });
  events_.insert(at, std::move(e));
  return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string operation, int value) {
  AddEvent(time, std::move(operation));
  // The new event is the last one at its time.
  auto it = std::upper_bound(events_.begin(), events_.end(), time,
                             [](float t, const AnimationEvent& ev) { return t < ev.time; });
  // With events at 1, 1 and 2, a new one at 1 goes to index 2; the search then returns index 3,
  // and the one before it is the new event.
  std::prev(it)->intValue = value;
  return *this;
}

}  // namespace eng
