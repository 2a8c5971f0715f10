#pragma once
// A toolbox of small static operations on arrays, lists, random picks, vectors and scene
// objects. Arrays are std::vector<T>; lists are List<T>, so the two shuffles stay apart.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
class BoxCollider2D;
}

template <class T>
struct List : std::vector<T> {
  using std::vector<T>::vector;
  List() = default;
  List(std::vector<T> v) : std::vector<T>(std::move(v)) {}
};

class Extensions {
 public:
  // --- arrays and lists ---
  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>* array) {
    return array == nullptr || array->empty();
  }
  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>& array) {
    return array.empty();
  }

  template <class T>
  static std::vector<T> RemoveArrayElementAt(const std::vector<T>& array, int RemoveAt) {
    if (array.empty()) {
      eng::Debug::Log("Array is null or no elements found");
      return array;
    }
    if (RemoveAt < 0 || RemoveAt >= static_cast<int>(array.size())) {
      eng::Debug::Log("Remove index is greater then array given");
      return array;
    }
    std::vector<T> out = array;
    out.erase(out.begin() + RemoveAt);
    return out;
  }

  template <class T>
  static std::vector<T> AddArrayElementAt(const std::vector<T>& array, int AddAt, const T& element) {
    if (array.empty()) {
      eng::Debug::Log("Array is null or no elements found");
      return array;
    }
    if (AddAt < 0 || AddAt > static_cast<int>(array.size())) {
      eng::Debug::Log("Add index " + std::to_string(AddAt) + " is outside 0.." + std::to_string(array.size()));
      return array;
    }
    std::vector<T> out = array;
    out.insert(out.begin() + AddAt, element);
    return out;
  }

  template <class T>
  static std::vector<T>& SetAllValues(std::vector<T>& array, const T& value) {
    for (auto& e : array) e = value;
    return array;
  }

  // Element i becomes the old element at position positions[i] (counted from 1).
  template <class T>
  static std::vector<T>& ReorderArray(std::vector<T>& array, const std::vector<int>& positions) {
    std::vector<T> old = array;
    for (size_t i = 0; i < array.size() && i < positions.size(); ++i) array[i] = old.at(static_cast<size_t>(positions[i] - 1));
    return array;
  }

  template <class T>
  static void MoveItem(List<T>& list, int oldIndex, int newIndex) {
    int n = static_cast<int>(list.size());
    if (oldIndex < 0 || newIndex < 0 || oldIndex >= n || newIndex >= n || oldIndex == newIndex) return;
    T item = std::move(list[static_cast<size_t>(oldIndex)]);
    list.erase(list.begin() + oldIndex);
    list.insert(list.begin() + newIndex, std::move(item));
  }

  template <class T>
  static std::pair<int, T> SmallestIndexAndValueList(const List<T>& list) {
    return Smallest(static_cast<const std::vector<T>&>(list));
  }
  template <class T>
  static std::pair<int, T> SmallestIndexAndValueArray(const std::vector<T>& array) {
    return Smallest(array);
  }
  template <class T>
  static std::pair<int, T> LargestIndexAndValueArray(const std::vector<T>& array) {
    return Largest(array);
  }
  template <class T>
  static std::pair<int, T> LargestIndexAndValueArray(const List<T>& list) {
    return Largest(static_cast<const std::vector<T>&>(list));
  }

  // All (index, value) pairs, largest value first, the first index winning ties.
  static std::vector<std::pair<int, int>> DescendingIndexAndValueArray(const std::vector<int>& values);

  static double SmallestValue(const std::vector<double>& values);
  static double LargestValue(const std::vector<double>& values);

  // --- random picks (the engine's shared generator) ---
  static bool PercentChance(int percent);

  template <class T>
  static const T& RandomElement(const std::vector<T>& array) {
    return array.at(static_cast<size_t>(RangeInt(0, static_cast<int>(array.size()))));
  }
  template <class T>
  static const T& GetRandom(const std::vector<T>& array) {
    return RandomElement(array);
  }
  template <class T>
  static T RandomElementAndRemove(List<T>& list) {
    int i = RangeInt(0, static_cast<int>(list.size()));
    T item = list.at(static_cast<size_t>(i));
    list.erase(list.begin() + i);
    return item;
  }
  template <class T>
  static std::vector<T> RandomElementsArray(const std::vector<T>& source, int count) {
    std::vector<T> out;
    if (static_cast<int>(source.size()) >= count) {
      std::vector<T> pool = source;
      for (int k = 0; k < count; ++k) {
        int i = RangeInt(0, static_cast<int>(pool.size()));
        out.push_back(pool[static_cast<size_t>(i)]);
        pool.erase(pool.begin() + i);
      }
    } else {
      for (int k = 0; k < count; ++k) out.push_back(RandomElement(source));
    }
    return out;
  }
  template <class T>
  static List<T> RandomElementsOnce(const List<T>& list, int count) {
    if (count >= static_cast<int>(list.size())) {
      eng::Debug::Log("list count is same or less");
      return list;
    }
    List<T> pool = list;
    List<T> out;
    while (static_cast<int>(out.size()) < count) {
      int i = RangeInt(0, static_cast<int>(pool.size()));
      out.push_back(pool[static_cast<size_t>(i)]);
      pool.erase(pool.begin() + i);
    }
    return out;
  }
  // Forward swap shuffle on the shared generator.
  template <class T>
  static void Reshuffle(std::vector<T>& array) {
    ForwardShuffle(array);
  }
  template <class T>
  static List<T>& Shuffle(List<T>& list) {
    ForwardShuffle(list);
    return list;
  }
  // Array shuffle with its own clock-seeded generator, kept exactly as levels expect it. The
  // clock is the engine's (the machine's unless pinned), so a recorded run replays it.
  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& array) {
    if (array.size() < 2) return array;
    auto* engine = eng::Engine::Current();
    auto now = engine ? engine->platform().clock.Now() : std::chrono::system_clock::now();
    auto ticks = now.time_since_epoch().count();
    std::mt19937 gen(static_cast<uint32_t>(ticks));
    for (size_t i = array.size() - 1; i >= 1; --i) {
      int upper = static_cast<int>(i) - 1;
      size_t j = 0;
      if (upper > 0) j = std::uniform_int_distribution<size_t>(0, static_cast<size_t>(upper - 1))(gen);
      std::swap(array[i], array[j]);
    }
    return array;
  }
  // One of the first `count` values of an enumeration whose values run 0..count-1.
  template <class E>
  static E GetRandomEnum(int count) {
    return static_cast<E>(RangeInt(0, count));
  }

  // --- vectors and geometry ---
  static eng::Vec3 GetRandomPointBetweenPoints(eng::Vec3 start, eng::Vec3 end);
  static eng::Vec3 NearestPointOnFiniteLine(eng::Vec3 start, eng::Vec3 end, eng::Vec3 point);
  static eng::Vec3 RotateVectorToAngle(eng::Vec3 vector, eng::Vec3 eulerDegrees);
  static eng::Vec3 Clamp(eng::Vec3 value, eng::Vec3 min, eng::Vec3 max);
  static float Vector3SquaredDistance(eng::Vec3 a, eng::Vec3 b);
  static eng::Vec2 Midpoint(const std::vector<eng::Vec2>& points);
  static eng::Vec3 Midpoint(const std::vector<eng::Vec3>& points);
  static eng::Vec2 MidpointDirect(const std::vector<eng::Vec2>& points) { return Midpoint(points); }
  static eng::Vec3 MidpointDirect(const std::vector<eng::Vec3>& points) { return Midpoint(points); }
  static eng::Vec3 GetRandomPoint(const eng::BoxCollider2D& box);

  // --- scene objects ---
  static void SetSpriteFor(eng::Object& object, const std::vector<eng::SpriteRef>& sprites, int index);
  static void SetSpriteFor(eng::Object& object, const eng::SpriteRef& sprite);
  // For every child, one activation per entry of `exceptions`: active when (the child's index
  // equals the entry) differs from stateOfChildren. The last entry therefore decides, and an
  // empty `exceptions` changes nothing.
  static void ChildrenState(eng::Transform& transform, bool stateOfChildren, const std::vector<int>& exceptions);
  template <class T>
  static T& GetorAdd(eng::Object& object) {
    if (auto* c = object.GetComponent<T>()) return *c;
    return object.AddComponent<T>();
  }
  // Does a UI ray cast at the touch's position hit anything?
  static bool IsPointerOverUIObject(eng::Vec2 touchPosition);
  // An independent copy through JSON text (T needs to_json / from_json).
  template <class T>
  static T DeepCopy(const T& value) {
    nlohmann::json j = value;
    return nlohmann::json::parse(j.dump()).get<T>();
  }

  // --- numbers ---
  // Cut toward zero to `digits` decimal places: 2.789 -> 2.78, -2.789 -> -2.78.
  static float GetWithDecimalPlaces(float number, int digits);

 private:
  static int RangeInt(int minInclusive, int maxExclusive);
  static float Value01();
  template <class V>
  static void ForwardShuffle(V& v) {
    int n = static_cast<int>(v.size());
    for (int i = 0; i < n; ++i) {
      int j = RangeInt(i, n);
      std::swap(v[static_cast<size_t>(i)], v[static_cast<size_t>(j)]);
    }
  }
  template <class T>
  static std::pair<int, T> Smallest(const std::vector<T>& v) {
    std::pair<int, T> best{-1, std::numeric_limits<T>::max()};
    for (size_t i = 0; i < v.size(); ++i)
      if (best.first < 0 || v[i] < best.second) best = {static_cast<int>(i), v[i]};
    return best;
  }
  template <class T>
  static std::pair<int, T> Largest(const std::vector<T>& v) {
    std::pair<int, T> best{-1, std::numeric_limits<T>::lowest()};
    for (size_t i = 0; i < v.size(); ++i)
      if (best.first < 0 || v[i] > best.second) best = {static_cast<int>(i), v[i]};
    return best;
  }
};
