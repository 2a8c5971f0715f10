/*
 * Works out which parts of the picture must be drawn again by comparing two lists of drawn items.
 * Find adds the areas of items that differ, and MergeAreas then joins them into fewer rectangles,
 * trading some extra pixels for fewer passes.
 */
#include "player/ChangedRegion.h"

#include <algorithm>
#include <limits>

namespace player {

namespace {

// Widened before multiplying, so a large area cannot overflow an int.
int64_t Pixels(const SDL_Rect& r) { return static_cast<int64_t>(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

void AddArea(const SDL_Rect& r, std::vector<SDL_Rect>& out) {
  if (r.w > 0 && r.h > 0) out.push_back(r);
}

// Past this many cells the common-run table costs more than drawing the middle again.
constexpr size_t kLargestTable = 1 << 16;

}  // namespace

// Appends to the output without clearing it. An item that changed adds both its old area, to be
// uncovered, and its new one.
void ChangeFinder::Find(const DrawnItems& beforeList, const DrawnItems& afterList, std::vector<SDL_Rect>& out) {
  const auto& before = beforeList.items();
  const auto& after = afterList.items();
  // The common head and tail: at rest nearly everything.
  size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  // The tail stops where the head ended, so no item is counted twice: from A, A to A the head is
  // 1, the tail 0, and one old item is left.
  size_t tail = 0;
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
    ++tail;
  const size_t n = before.size() - head - tail, m = after.size() - head - tail;
  if (n == 0 && m == 0) return;
  keptBefore_.assign(n, false);
  keptAfter_.assign(m, false);
  if (n == m) {
    // Things that move keep their place in the list: pair by place.
    for (size_t i = 0; i < n; ++i)
      if (before[head + i] == after[head + i]) keptBefore_[i] = keptAfter_[i] = true;
  } else if (n > 0 && m > 0 && (n + 1) * (m + 1) <= kLargestTable) {
    // Something came or went: keep the longest common run of the middles.
    table_.assign((n + 1) * (m + 1), 0);
    // The length of the longest common run, gaps allowed, from i and j onwards. The extra row and
    // column of zeros end it, so it is filled backwards.
    auto at = [&](size_t i, size_t j) -> uint16_t& { return table_[i * (m + 1) + j]; };
    for (size_t i = n; i-- > 0;)
      for (size_t j = m; j-- > 0;)
        at(i, j) = before[head + i] == after[head + j] ? static_cast<uint16_t>(at(i + 1, j + 1) + 1)
                                                       : std::max(at(i + 1, j), at(i, j + 1));
    // Walks the table from the front, keeping matches. From P, B, Q to R, B it keeps B and reports
    // P, Q and R. Middles too large for the table keep nothing and are reported whole.
    for (size_t i = 0, j = 0; i < n && j < m;) {
      if (before[head + i] == after[head + j]) {
        keptBefore_[i++] = keptAfter_[j++] = true;
      } else if (at(i + 1, j) >= at(i, j + 1)) {
        ++i;
      } else {
        ++j;
      }
    }
  }
  for (size_t i = 0; i < n; ++i)
    if (!keptBefore_[i]) AddArea(before[head + i].area, out);
  for (size_t j = 0; j < m; ++j)
    if (!keptAfter_[j]) AddArea(after[head + j].area, out);
}

void MergeAreas(std::vector<SDL_Rect>& areas, size_t maxAreas, int64_t slackPixels) {
  maxAreas = std::max<size_t>(maxAreas, 1);
  std::erase_if(areas, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
  // Many small ones (a shower of particles): one area around them all.
  constexpr size_t kMostToPair = 64;
  if (areas.size() > kMostToPair) {
    SDL_Rect all = areas.front();
    for (const SDL_Rect& r : areas) all = Union(all, r);
    areas.assign(1, all);
    return;
  }
  for (;;) {
    int64_t cheapest = std::numeric_limits<int64_t>::max();
    size_t a = 0, b = 0;
    for (size_t i = 0; i < areas.size(); ++i)
      for (size_t j = i + 1; j < areas.size(); ++j) {
        // Pixels the joined rectangle adds. Two 10 x 10 areas side by side add 0; with a 10-pixel
        // gap they add 100; overlapping ones can go below 0.
        int64_t extra = Pixels(Union(areas[i], areas[j])) - Pixels(areas[i]) - Pixels(areas[j]);
        if (extra < cheapest) cheapest = extra, a = i, b = j;
      }
    // Both indexes stay 0 when no pair is left. Otherwise joining goes on while it is cheap enough
    // or there are too many areas.
    if (a == b || (cheapest > slackPixels && areas.size() <= maxAreas)) return;
    areas[a] = Union(areas[a], areas[b]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(b));
  }
}

// Pixels shared by overlapping areas count once for each area.
int64_t PixelsOf(const std::vector<SDL_Rect>& areas) {
  int64_t n = 0;
  for (const SDL_Rect& r : areas) n += Pixels(r);
  return n;
}

}  // namespace player
