/*
 * Makes the frames and draggable items of a sorting level, and the solve script that sorts them.
 * An item's kind is used twice: as the tag on its object and in SortInto to choose the frame, so
 * both work from the same strings.
 */
#include "scenes/levels/CategoryScene.h"

#include "scenes/levels/PlayArea.h"

namespace scenes::category_scene {

eng::Vec3 PlaceInFrame(int frame, int slot) {
  const eng::Vec3 centre = frame == 1 ? kFrame1 : kFrame2;
  constexpr eng::Vec3 kOffsets[] = {{-0.55f, 0.55f, 0}, {0.55f, 0.55f, 0}, {0, -0.6f, 0}};
  // Slots repeat after three, so slot 3 shares the place of slot 0. Frame 1, slot 1 gives (-0.85,
  // -1.4).
  return centre + kOffsets[slot % 3];
}

eng::Collider2D& Frame(eng::Engine& engine, const std::string& name, eng::Vec3 at, const std::string& glyph) {
  auto& box = art::ShapeSprite(engine, name,
                               eng::Sprite::MakeRoundedRect({art::Pixels(kFrameSize.x), art::Pixels(kFrameSize.y)}, 40,
                                                            {1, 0.97f, 0.9f, 1}, {0.62f, 0.45f, 0.28f, 1}, 12, name),
                               at, 2);
  // The mark sits on the top edge, where the Hint bar never covers it.
  art::EmojiSprite(engine, name + "Mark", glyph, {0, kFrameSize.y * 0.5f, 0}, 0.6f, 3, &box.object());
  auto& zone = box.object().AddComponent<eng::BoxCollider2D>(kFrameSize);
  // A trigger only reports overlap, so items can be dragged into the frame without being pushed
  // out.
  zone.isTrigger = true;
  return zone;
}

EventDrag& ItemObject(eng::Engine& engine, const Item& item, eng::Vec3 at) {
  auto& sprite = art::EmojiSprite(engine, item.name, item.glyph, at, kItemSize, 20);
  sprite.object().AddComponent<eng::CircleCollider2D>(kItemSize * 0.42f);
  sprite.object().AddComponent<CommonA::ItemTag>().tag = item.kind;
  auto& drag = sprite.object().AddComponent<EventDrag>();
  drag.is_allowed_to_return = false;  // an item stays where the player puts it
  KeepInPlayArea(sprite.object(), kPlayAreaMin, kPlayAreaMax);
  return drag;
}

SolveScript SortInto(const std::vector<Item>& items, const std::string& kindForFrame1) {
  SolveScript steps;
  // Each frame counts its own slots, so its first item takes slot 0 whatever went into the other
  // frame.
  int placed[2] = {0, 0};
  for (auto& item : items) {
    const int frame = item.kind == kindForFrame1 ? 1 : 2;
    steps.push_back(SolveStep::DragToPoint(item.name, PlaceInFrame(frame, placed[frame - 1]++)));
  }
  return steps;
}

}  // namespace scenes::category_scene
