#pragma once
// A curve drawn by a designer: keys of (time, value); linear between keys, held flat before
// the first key and after the last.
#include <algorithm>
#include <vector>

namespace eng {

struct CurveKey {
  float time;
  float value;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<CurveKey> keys) : keys_(keys) { Sort(); }
  static AnimationCurve Linear(float t0, float v0, float t1, float v1) { return {{t0, v0}, {t1, v1}}; }

  void AddKey(float time, float value) {
    keys_.push_back({time, value});
    Sort();
  }
  const std::vector<CurveKey>& keys() const { return keys_; }

  float Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    for (size_t i = 1; i < keys_.size(); ++i) {
      const CurveKey& a = keys_[i - 1];
      const CurveKey& b = keys_[i];
      if (time <= b.time) {
        float span = b.time - a.time;
        float f = span > 0 ? (time - a.time) / span : 1;
        return a.value + (b.value - a.value) * f;
      }
    }
    return keys_.back().value;
  }

 private:
  void Sort() {
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
  }
  std::vector<CurveKey> keys_;
};

}  // namespace eng
