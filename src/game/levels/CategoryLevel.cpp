#include "game/levels/CategoryLevel.h"

#include "engine/core/Object.h"
#include "engine/physics/Physics2D.h"

int CategoryLevel::CollectTags(const eng::Collider2D* frame, std::vector<eng::Collider2D*>& cols,
                               std::vector<eng::Handle<CommonA::ItemTag>>& list) {
  cols.clear();
  if (!frame) return 0;
  const eng::Vec3 at = frame->object().transform().position();
  const eng::Vec3 size = frame->bounds().size();
  const eng::Bounds area{{at.x, at.y, 0}, size * 0.5f};
  cols = eng::Physics2D::OverlapBoxAll({at.x, at.y}, {size.x, size.y}, 0);
  int count = 0;
  for (auto* col : cols) {
    if (!col) continue;
    auto* label = col->object().GetComponent<CommonA::ItemTag>();
    if (!label) continue;
    // An item lies in the frame that holds its centre: one touching both frames across the
    // gap between them, or only grazing one, counts in neither twice nor early.
    const eng::Vec3 centre = col->bounds().center;
    if (!area.Contains({centre.x, centre.y})) continue;
    bool counted = false;  // an item with more than one collider is still one item
    for (auto& seen : list) counted = counted || seen.get() == label;
    if (counted) continue;
    list.emplace_back(label);
    ++count;
  }
  return count;
}

bool CategoryLevel::EveryItemPlaced() const {
  for (auto& item : tags) {
    if (!item) continue;
    bool placed = false;
    for (auto* list : {&tagsList1, &tagsList2})
      for (auto& label : *list) placed = placed || label.get() == item.get();
    if (!placed) return false;
  }
  return true;
}

void CategoryLevel::CheckFrames() {
  if (isJudged) return;
  tagsList1.clear();
  tagsList2.clear();
  count1 = CollectTags(frame1Collider.get(), frame1Cols, tagsList1);
  count2 = CollectTags(frame2Collider.get(), frame2Cols, tagsList2);
  // The verdict waits for every item of the level, whatever else lies in the frames.
  if (count1 + count2 < static_cast<int>(tags.size()) || !EveryItemPlaced()) return;
  isJudged = true;
  CheckTags();
  for (auto& drag : drags)
    if (drag) drag->is_dragable = false;
}

// An empty list passes and leaves first unchanged, so an empty frame does not lose the level.
bool CategoryLevel::Uniform(const std::vector<eng::Handle<CommonA::ItemTag>>& list, std::string& first) {
  bool haveFirst = false;
  for (auto& label : list) {
    if (!label) continue;
    if (!haveFirst) {
      first = label->tag;
      haveFirst = true;
    } else if (label->tag != first) {
      return false;
    }
  }
  return true;
}

void CategoryLevel::CheckTags() {
  if (!Uniform(tagsList1, tag1) || !Uniform(tagsList2, tag2)) {
    CallLose();
    return;
  }
  CallWin();
}

void CategoryLevel::CallWin() {
  CallCorrect(0.75f);
  CallLevelComplete();
}

void CategoryLevel::CallLose() {
  CallWrong(0.5f);
  CallRestart(1.5f);
}
