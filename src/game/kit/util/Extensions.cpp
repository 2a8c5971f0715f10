/*
 * Implements the toolbox's non-template helpers: ranking and extremes of lists, random picks,
 * vector geometry, and sprite, child and UI queries. The class holds no state of its own. Random
 * results come from the current engine's shared generator, so those calls need a running engine,
 * and each draw moves on the sequence that other users of the generator see.
 */
#include "game/kit/util/Extensions.h"

#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"

int Extensions::RangeInt(int minInclusive, int maxExclusive) {
  return eng::Engine::Current()->random().Range(minInclusive, maxExclusive);
}

float Extensions::Value01() { return eng::Engine::Current()->random().Value(); }

// Selection by repeated passes, quadratic in the list's length. The strict comparison keeps the
// lower index on ties: {3, 7, 7} gives (1,7), (2,7), (0,3).
std::vector<std::pair<int, int>> Extensions::DescendingIndexAndValueArray(const std::vector<int>& values) {
  std::vector<std::pair<int, int>> work;
  for (size_t i = 0; i < values.size(); ++i) work.emplace_back(static_cast<int>(i), values[i]);
  std::vector<std::pair<int, int>> out;
  for (size_t k = 0; k < values.size(); ++k) {
    size_t best = 0;
    for (size_t i = 1; i < work.size(); ++i)
      if (work[i].second > work[best].second) best = i;
    out.push_back(work[best]);
    // The taken entry is overwritten, not erased, so work keeps its size and the loop bounds stay
    // valid.
    work[best] = {-1, std::numeric_limits<int>::min()};
  }
  return out;
}

// An empty list returns the largest double, the starting value.
double Extensions::SmallestValue(const std::vector<double>& values) {
  double best = std::numeric_limits<double>::max();
  for (double v : values) best = v < best ? v : best;
  return best;
}

double Extensions::LargestValue(const std::vector<double>& values) {
  // Starts from the negated maximum because numeric_limits<double>::min() is the smallest positive
  // normal value, which would beat negative inputs.
  double best = -std::numeric_limits<double>::max();
  for (double v : values) best = v > best ? v : best;
  return best;
}

bool Extensions::PercentChance(int percent) {
  // The draw below runs from 1 to 100, so 30 succeeds on 1 to 30 and 100 on every draw. A percent
  // of 0 or less counts as 1.
  int p = std::clamp(percent, 1, 100);
  return RangeInt(1, 101) <= p;
}

eng::Vec3 Extensions::GetRandomPointBetweenPoints(eng::Vec3 start, eng::Vec3 end) {
  float f = std::clamp(Value01(), 0.0f, 1.0f);
  return start + (end - start) * f;
}

eng::Vec3 Extensions::NearestPointOnFiniteLine(eng::Vec3 start, eng::Vec3 end, eng::Vec3 point) {
  eng::Vec3 d = end - start;
  float length = d.Length();
  // Ends that nearly coincide give a zero direction instead of a division by almost zero, and the
  // result is then start.
  eng::Vec3 u = length <= 0.00001f ? eng::Vec3{} : d / length;
  eng::Vec3 v = point - start;
  // Distance along the line, held within the segment: from (0,0,0) to (10,0,0), the point (12,3,0)
  // projects to 12, is cut to 10 and yields end.
  float t = std::clamp(v.x * u.x + v.y * u.y + v.z * u.z, 0.0f, length);
  return start + u * t;
}

eng::Vec3 Extensions::RotateVectorToAngle(eng::Vec3 vector, eng::Vec3 eulerDegrees) {
  return eng::Quat::FromEuler(eulerDegrees).Rotate(vector);
}

eng::Vec3 Extensions::Clamp(eng::Vec3 value, eng::Vec3 min, eng::Vec3 max) {
  auto one = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
  return {one(value.x, min.x, max.x), one(value.y, min.y, max.y), one(value.z, min.z, max.z)};
}

// Leaves out the square root, so compare the result with a squared limit.
float Extensions::Vector3SquaredDistance(eng::Vec3 a, eng::Vec3 b) {
  eng::Vec3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

// Needs at least one point, since the sum is divided by the count.
eng::Vec2 Extensions::Midpoint(const std::vector<eng::Vec2>& points) {
  eng::Vec2 sum;
  for (auto p : points) sum += p;
  return sum / static_cast<float>(points.size());
}

eng::Vec3 Extensions::Midpoint(const std::vector<eng::Vec3>& points) {
  eng::Vec3 sum;
  for (auto p : points) sum += p;
  return sum / static_cast<float>(points.size());
}

eng::Vec3 Extensions::GetRandomPoint(const eng::BoxCollider2D& box) {
  auto b = box.bounds();
  eng::Vec3 c = b.center, e = b.extents;
  float x = eng::Engine::Current()->random().Range(c.x - e.x, c.x + e.x);
  float y = eng::Engine::Current()->random().Range(c.y - e.y, c.y + e.y);
  return {x, y, 0};
}

void Extensions::SetSpriteFor(eng::Object& object, const std::vector<eng::SpriteRef>& sprites, int index) {
  // A bad index throws from at(), a negative one too, because the cast makes it huge; without a
  // SpriteRenderer the index is not looked at.
  if (auto* r = object.GetComponent<eng::SpriteRenderer>()) r->sprite = sprites.at(static_cast<size_t>(index));
}

void Extensions::SetSpriteFor(eng::Object& object, const eng::SpriteRef& sprite) {
  if (auto* r = object.GetComponent<eng::SpriteRenderer>()) r->sprite = sprite;
}

void Extensions::ChildrenState(eng::Transform& transform, bool stateOfChildren, const std::vector<int>& exceptions) {
  // With stateOfChildren true and exceptions {2}, child 2 is switched off and its siblings on.
  for (int i = 0; i < transform.childCount(); ++i)
    for (int e : exceptions) transform.GetChild(i).object().SetActive((i == e) != stateOfChildren);
}

bool Extensions::IsPointerOverUIObject(eng::Vec2 touchPosition) {
  auto* e = eng::Engine::Current();
  return e && e->system<eng::InputSystem>().RaycastUI(touchPosition) != nullptr;
}

float Extensions::GetWithDecimalPlaces(float number, int digits) {
  double scale = std::pow(10.0, digits);
  return static_cast<float>(std::trunc(static_cast<double>(number) * scale) / scale);
}
