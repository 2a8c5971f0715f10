/*
 * Walks the object trees depth-first, gives each drawable component a sort key, and sorts the
 * resulting items into painting order. Canvas state travels down the recursion by value, so one
 * branch cannot affect its siblings. Queries that start below a root rebuild that state from the
 * parent chain through the same EnterCanvas step, which keeps their keys equal to those of the
 * full walk. Corners and colours are filled in only for the sorted list; visitors of the plain
 * walk see the defaults.
 */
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

// The outermost canvas settles the band and a nested one never changes it. With overrideSorting
// and order 5 inside an overlay canvas, the key becomes {kOverlayBand, 0, 5}. `hidden` is sticky:
// an enabled canvas below a disabled one stays hidden.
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

// The context `object`'s graphics draw with (its own canvas included).
CanvasContext ContextOf(const Object& object) {
  std::vector<const Canvas*> chain;
  for (const Object* o = &object; o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) chain.push_back(c);
  CanvasContext ctx;
  // The chain was gathered innermost first; it is applied in reverse because the outermost canvas
  // must choose the band.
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
      // Sprites take their key from their own fields and ignore `ctx`, so a disabled canvas above
      // does not hide them.
      if (sr->sprite) emit(DrawKind::Sprite, *c, DrawSortKey{kWorldBand, sr->sortingLayer, sr->sortingOrder});
    } else if (auto* g = dynamic_cast<Graphic*>(c)) {
      // FillGeometry dereferences rectTransform() without a test and relies on this check.
      if (!ctx.inCanvas || ctx.hidden || !g->rectTransform()) continue;
      emit(dynamic_cast<Text*>(g) ? DrawKind::Text : DrawKind::Image, *c, ctx.key);
    } else if (auto* cd = dynamic_cast<CustomDrawable*>(c)) {
      emit(DrawKind::Custom, *c, cd->drawSortKey());
    }
  }
}

// One Walker serves a whole traversal: `next_` runs on across roots and scenes, so tree indexes do
// not repeat. It keeps only a reference to the visitor, which must outlive it.
class Walker {
 public:
  explicit Walker(const std::function<void(const DrawItem&)>& visit) : visit_(visit) {}

  void Walk(const Object& object, const CanvasContext& outer) {
    // Skips the whole subtree, which then uses up no tree indexes.
    if (!object.activeSelf() || object.IsBeingDestroyed()) return;
    CanvasContext ctx = outer;
    if (auto* canvas = object.GetComponent<Canvas>()) ctx = EnterCanvas(outer, *canvas);
    // Taken before the children are visited, so a parent's index is below theirs; all drawables of
    // one object share it.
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
      // Corners lie half a size either side of the local origin: a 192 x 96 pixel sprite is 1 x
      // 0.5 units, so its bottom-left is (-0.5, -0.25) before the transform.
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

std::vector<const Object*> ChainFromRoot(const Object& o) {
  std::vector<const Object*> chain;
  for (const Object* p = &o; p; p = p->parent()) chain.push_back(p);
  std::reverse(chain.begin(), chain.end());
  return chain;
}

}  // namespace

void ForEachDrawableUnder(const Object& root, const std::function<void(const DrawItem&)>& visit) {
  Walker walker(visit);
  // Starts from the parent's context, since Walk enters the root's own canvas itself.
  walker.Walk(root, root.parent() ? ContextOf(*root.parent()) : CanvasContext{});
}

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
  BuildDrawList(engine, items);
  return items;
}

void BuildDrawList(Engine& engine, std::vector<DrawItem>& items) {
  items.clear();
  ForEachDrawable(engine, [&](const DrawItem& item) {
    items.push_back(item);
    items.back().walkIndex = static_cast<uint32_t>(items.size() - 1);
  });
  // Ties stay in walk (tree) order; sorted in place, as a stable sort would need a buffer.
  std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    // treeIndex could not break ties, as components of one object share it; walkIndex is unique,
    // so the order is total and repeatable.
    return a.key != b.key ? a.key < b.key : a.walkIndex < b.walkIndex;
  });
  for (auto& item : items) FillGeometry(item);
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
  Engine& e = a.engine();
  // Anything outside the active scene ranks second, matching the order in which ForEachDrawable
  // walks the scenes.
  int sceneA = a.scene() == e.activeScene() ? 0 : 1, sceneB = b.scene() == e.activeScene() ? 0 : 1;
  if (sceneA != sceneB) return sceneA < sceneB;
  // Only the two siblings where the paths part need their (linear) sibling index.
  auto ca = ChainFromRoot(a), cb = ChainFromRoot(b);
  size_t i = 0;
  while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
  if (i == ca.size()) return true;  // a is an ancestor of b: drawn before it
  if (i == cb.size()) return false;
  // Both chains still have an entry at `i`, the first place they differ: for R-A-B and R-A-C that
  // is B against C. Under different roots `i` is 0 and the roots are compared.
  return ca[i]->transform().GetSiblingIndex() < cb[i]->transform().GetSiblingIndex();
}

}  // namespace eng
