#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// The canvas an object's graphics draw with, as the walk carries it down the tree.
struct CanvasContext {
  bool inCanvas = false;
  bool hidden = false;  // a canvas on the way down is disabled
  DrawSortKey key;
};

CanvasContext EnterCanvas(const CanvasContext& outer, const Canvas& canvas) {
  CanvasContext ctx = outer;
  ctx.hidden = outer.hidden || !canvas.enabled();
  if (!outer.inCanvas) {
    ctx.key.band = canvas.overlay ? kOverlayBand : kWorldBand;
    // Overlay canvases sort among themselves by order only.
    ctx.key.sortingLayer = canvas.overlay ? 0 : canvas.sortingLayer;
    ctx.key.sortingOrder = canvas.sortingOrder;
  } else if (canvas.overrideSorting) {
    ctx.key.sortingLayer = ctx.key.band == kOverlayBand ? 0 : canvas.sortingLayer;
    ctx.key.sortingOrder = canvas.sortingOrder;
  }
  ctx.inCanvas = true;
  return ctx;
}

CanvasContext ContextOf(const Object& object) {
  std::vector<const Canvas*> chain;
  for (const Object* o = &object; o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) chain.push_back(c);
  CanvasContext ctx;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) ctx = EnterCanvas(ctx, **it);
  return ctx;
}

// Calls `emit` for each drawable component of one object, in component order.
template <class Emit>
void VisitOwnDrawables(const Object& object, const CanvasContext& ctx, Emit&& emit) {
  for (auto& up : object.components()) {
    Component* c = up.get();
    if (!c->enabled()) continue;
    if (auto* sr = dynamic_cast<SpriteRenderer*>(c)) {
      if (sr->sprite) emit(DrawKind::Sprite, *c, DrawSortKey{kWorldBand, sr->sortingLayer, sr->sortingOrder});
    } else if (auto* g = dynamic_cast<Graphic*>(c)) {
      if (!ctx.inCanvas || ctx.hidden || !g->rectTransform()) continue;
      emit(dynamic_cast<Text*>(g) ? DrawKind::Text : DrawKind::Image, *c, ctx.key);
    } else if (auto* cd = dynamic_cast<CustomDrawable*>(c)) {
      emit(DrawKind::Custom, *c, cd->drawSortKey());
    }
  }
}

class Walker {
 public:
  explicit Walker(const std::function<void(const DrawItem&)>& visit) : visit_(visit) {}

  void Walk(const Object& object, const CanvasContext& outer) {
    if (!object.activeSelf() || object.IsBeingDestroyed()) return;
    CanvasContext ctx = outer;
    if (auto* canvas = object.GetComponent<Canvas>()) ctx = EnterCanvas(outer, *canvas);
    uint32_t index = next_++;
    VisitOwnDrawables(object, ctx, [&](DrawKind kind, const Component& c, DrawSortKey key) {
      DrawItem item;
      item.kind = kind;
      item.component = &c;
      item.key = key;
      item.treeIndex = index;
      visit_(item);
    });
    for (auto& child : object.children()) Walk(*child, ctx);
  }

 private:
  const std::function<void(const DrawItem&)>& visit_;
  uint32_t next_ = 0;
};

void FillGeometry(DrawItem& item) {
  const Transform& t = item.component->transform();
  switch (item.kind) {
    case DrawKind::Sprite: {
      auto& sr = static_cast<const SpriteRenderer&>(*item.component);
      Vec2 h = sr.LocalSize() * 0.5f;
      item.corners[0] = t.TransformPoint({-h.x, -h.y, 0});
      item.corners[1] = t.TransformPoint({-h.x, h.y, 0});
      item.corners[2] = t.TransformPoint({h.x, h.y, 0});
      item.corners[3] = t.TransformPoint({h.x, -h.y, 0});
      item.color = sr.color;
      break;
    }
    case DrawKind::Image:
    case DrawKind::Text: {
      auto& g = static_cast<const Graphic&>(*item.component);
      g.rectTransform()->GetWorldCorners(item.corners);
      item.color = g.color;
      break;
    }
    case DrawKind::Custom:
      break;
  }
}

// Sibling positions from the root down, led by the scene: 0 running, 1 kept.
std::vector<int> TreePath(const Object& o) {
  std::vector<int> path;
  for (const Object* p = &o; p; p = p->parent()) path.push_back(p->transform().GetSiblingIndex());
  Engine& e = o.engine();
  path.push_back(o.scene() == e.activeScene() ? 0 : 1);
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

void ForEachDrawable(Engine& engine, const std::function<void(const DrawItem&)>& visit) {
  Walker walker(visit);
  auto walkScene = [&](const Scene* s) {
    if (!s) return;
    for (auto& root : s->roots()) walker.Walk(*root, CanvasContext{});
  };
  walkScene(engine.activeScene());
  walkScene(&engine.persistentScene());
}

std::vector<DrawItem> BuildDrawList(Engine& engine) {
  std::vector<DrawItem> items;
  ForEachDrawable(engine, [&](const DrawItem& item) { items.push_back(item); });
  // The walk is in tree order already, so a stable sort by key leaves ties in tree order.
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
  for (auto& item : items) FillGeometry(item);
  return items;
}

std::optional<DrawSortKey> ObjectDrawKey(const Object& object) {
  std::optional<DrawSortKey> top;
  std::optional<CanvasContext> ctx;
  for (auto& up : object.components()) {
    // The canvas chain is only worth walking when the object carries a graphic.
    if (!ctx && dynamic_cast<const Graphic*>(up.get())) ctx = ContextOf(object);
  }
  VisitOwnDrawables(object, ctx.value_or(CanvasContext{}), [&](DrawKind, const Component&, DrawSortKey key) {
    if (!top || *top <= key) top = key;
  });
  return top;
}

bool TreeOrderLess(const Object& a, const Object& b) {
  if (&a == &b) return false;
  return TreePath(a) < TreePath(b);
}

}  // namespace eng
