#pragma once
// What changed between two frames, found from what each drew. A frame is a list of drawn
// items in drawing order, each with what it looks like (a hash of everything its pixels
// depend on apart from what lies under it) and the drawable pixels it may touch. A pixel
// whose ordered list of covering items is the same in both frames is the same pixel; so the
// pixels to draw again are those of the items the two lists do not share, in their old and
// their new places.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace player {

struct DrawnItem {
  uint64_t look = 0;
  SDL_Rect area{0, 0, 0, 0};  // drawable pixels; empty when the item touches none
  bool operator==(const DrawnItem& o) const {
    return look == o.look && area.x == o.area.x && area.y == o.area.y && area.w == o.area.w && area.h == o.area.h;
  }
};

class DrawnItems {
 public:
  void Clear() { items_.clear(); }
  void Add(uint64_t look, SDL_Rect area) { items_.push_back({look, area}); }
  const std::vector<DrawnItem>& items() const { return items_; }
  void swap(DrawnItems& other) noexcept { items_.swap(other.items_); }

 private:
  std::vector<DrawnItem> items_;  // kept from frame to frame: signing allocates nothing at rest
};

class ChangeFinder {
 public:
  // Appends to `out` the areas to draw again so that a picture drawn from `before` becomes
  // the one drawn from `after`: the old and new areas of the items that are not in both
  // lists in the same order (the longest such common run is kept where the lists differ in
  // length; where they do not, items are paired by place).
  void Find(const DrawnItems& before, const DrawnItems& after, std::vector<SDL_Rect>& out);

 private:
  std::vector<uint16_t> table_;  // the common-run table, kept so that a frame allocates nothing
  std::vector<bool> keptBefore_, keptAfter_;
};

// Merges `areas` in place until at most `maxAreas` remain: first every pair whose union
// costs at most `slackPixels` more than the two apart (each area is a pass over the whole
// frame, so near ones are cheaper drawn as one), then the cheapest pairs.
void MergeAreas(std::vector<SDL_Rect>& areas, size_t maxAreas, int64_t slackPixels);

// The pixels the areas cover, overlaps counted once per area.
int64_t PixelsOf(const std::vector<SDL_Rect>& areas);

}  // namespace player
