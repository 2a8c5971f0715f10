/*
 * Keeps one handle per shown canvas in order of showing, and builds a freshly sorted list of roots
 * on each request.
 */
#include "engine/ui/CanvasRegistry.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"

namespace eng {

void CanvasRegistry::Add(Canvas& canvas) {
  // Removing first keeps a canvas that is added twice from being listed twice.
  Remove(canvas);
  shown_.emplace_back(&canvas);
}

void CanvasRegistry::Remove(Canvas& canvas) {
  // Handles whose canvas is gone are dropped here too.
  std::erase_if(shown_, [&](const Handle<Canvas>& h) { return !h || h.get() == &canvas; });
}

std::vector<Canvas*> CanvasRegistry::RootCanvasesInTreeOrder() const {
  std::vector<Canvas*> roots;
  for (auto& h : shown_)
    if (Canvas* c = h.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
  std::sort(roots.begin(), roots.end(),
            [](const Canvas* a, const Canvas* b) { return TreeOrderLess(a->object(), b->object()); });
  return roots;
}

}  // namespace eng
