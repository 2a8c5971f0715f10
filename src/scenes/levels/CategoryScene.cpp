#include "scenes/levels/CategoryScene.h"

#include <algorithm>

namespace scenes::category_scene {

namespace {

// Keeps a dragged item's centre inside the play area, so that it never ends under the
// question card or the Hint bar, or half off the screen, where only a sliver of it is left
// to take. Added after the item's drag, it corrects each move of the drag as it is made.
class StaysInPlayArea : public eng::Component {
 public:
  void OnPointerHold() override {
    const eng::Vec3 at = transform().position();
    const eng::Vec3 inside{std::clamp(at.x, kPlayAreaMin.x, kPlayAreaMax.x), std::clamp(at.y, kPlayAreaMin.y, kPlayAreaMax.y),
                           at.z};
    if (inside.x != at.x || inside.y != at.y) transform().SetPosition(inside);
  }
};

}  // namespace

eng::Vec3 PlaceInFrame(int frame, int slot) {
  const eng::Vec3 centre = frame == 1 ? kFrame1 : kFrame2;
  constexpr eng::Vec3 kOffsets[] = {{-0.55f, 0.55f, 0}, {0.55f, 0.55f, 0}, {0, -0.6f, 0}};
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
  zone.isTrigger = true;
  return zone;
}

EventDrag& ItemObject(eng::Engine& engine, const Item& item, eng::Vec3 at) {
  auto& sprite = art::EmojiSprite(engine, item.name, item.glyph, at, kItemSize, 20);
  sprite.object().AddComponent<eng::CircleCollider2D>(kItemSize * 0.42f);
  sprite.object().AddComponent<CommonA::ItemTag>().tag = item.kind;
  auto& drag = sprite.object().AddComponent<EventDrag>();
  drag.is_allowed_to_return = false;  // an item stays where the player puts it
  sprite.object().AddComponent<StaysInPlayArea>();
  return drag;
}

SolveScript SortInto(const std::vector<Item>& items, const std::string& kindForFrame1) {
  SolveScript steps;
  int placed[2] = {0, 0};
  for (auto& item : items) {
    const int frame = item.kind == kindForFrame1 ? 1 : 2;
    steps.push_back(SolveStep::DragToPoint(item.name, PlaceInFrame(frame, placed[frame - 1]++)));
  }
  return steps;
}

}  // namespace scenes::category_scene
