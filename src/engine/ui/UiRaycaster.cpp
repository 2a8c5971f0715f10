#include "engine/ui/UiRaycaster.h"

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"

namespace eng {

Graphic* RaycastGraphic(Engine& engine, Vec2 world) {
  Graphic* top = nullptr;
  DrawSortKey topKey;
  auto* canvases = engine.findSystem<CanvasRegistry>();
  if (!canvases) return nullptr;
  // Root canvases in tree order, each walked in tree order: the global tree order of the
  // drawing list, without walking the world objects.
  auto visit = [&](const DrawItem& item) {
    if (item.kind != DrawKind::Image && item.kind != DrawKind::Text) return;
    auto* g = const_cast<Graphic*>(static_cast<const Graphic*>(item.component));
    if (!g->raycastTarget) return;
    // Items come in tree order: on equal keys the later one is drawn on top.
    if (top && item.key < topKey) return;
    if (!g->rectTransform()->ContainsWorldPoint(world, g->touchOutset)) return;
    top = g;
    topKey = item.key;
  };
  for (Canvas* root : canvases->RootCanvasesInTreeOrder()) ForEachDrawableUnder(root->object(), visit);
  return top;
}

Object& UiEventHandlerOf(Object& hit) {
  for (Object* o = &hit; o; o = o->parent())
    for (auto* b : o->GetComponents<UiBehaviour>())
      if (b->enabled()) return *o;
  return hit;
}

}  // namespace eng
