/*
 * Judges a sorting puzzle from physics overlaps. Each CheckFrames call recounts the labelled items
 * in both frames and waits until the counts add up to the size of tags. It then gives a single
 * verdict through CheckTags, which leads to CallWin or CallLose, and stops further dragging.
 */
#include "game/levels/CategoryLevel.h"

#include "engine/core/Object.h"
#include "engine/physics/Physics2D.h"

int CategoryLevel::CollectTags(const eng::Collider2D* frame, std::vector<eng::Collider2D*>& cols,
                               std::vector<eng::Handle<CommonA::ItemTag>>& list) {
  cols.clear();
  if (!frame) return 0;
  const eng::Vec3 at = frame->object().transform().position();
  const eng::Vec3 size = frame->bounds().size();
  // The query is an unrotated box of the frame's bounds size, centred on the object's position.
  cols = eng::Physics2D::OverlapBoxAll({at.x, at.y}, {size.x, size.y}, 0);
  int count = 0;
  for (auto* col : cols) {
    if (!col) continue;
    if (auto* label = col->object().GetComponent<CommonA::ItemTag>()) {
      // Appends without clearing, so the caller must empty the list first.
      list.emplace_back(label);
      ++count;
    }
  }
  return count;
}

void CategoryLevel::CheckFrames() {
  if (isJudged) return;
  tagsList1.clear();
  tagsList2.clear();
  count1 = CollectTags(frame1Collider.get(), frame1Cols, tagsList1);
  count2 = CollectTags(frame2Collider.get(), frame2Cols, tagsList2);
  // With six tags, counts of 4 and 1 return here and leave the level open.
  if (count1 + count2 != static_cast<int>(tags.size())) return;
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
