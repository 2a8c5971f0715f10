/*
 * Turns a drag's release into a test of its object's position against a zone, by listening to
 * mouseUpEvent. The callback may then call StayWhereDropped to stop the glide back, which works
 * once that glide has started.
 */
#include "scenes/DropOnto.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace scenes {

void OnDropOnto(DragComponent& drag, eng::Collider2D& zone, std::function<void(eng::Object&)> then) {
  drag.mouseUpEvent.AddListener(
      [dragged = eng::Handle<DragComponent>(drag), area = eng::Handle<eng::Collider2D>(zone), then = std::move(then)] {
        if (!dragged || !area || !area->simulated()) return;
        auto& object = dragged->object();
        if (!object.activeInHierarchy()) return;
        eng::Vec3 p = object.transform().position();
        if (area->OverlapPoint({p.x, p.y})) then(area->object());
      });
}

void StayWhereDropped(DragComponent& drag) {
  eng::Tweens::Kill(drag.transform());
  if (auto* c = drag.object().GetComponent<eng::Collider2D>()) c->SetEnabled(true);
}

}  // namespace scenes
