#pragma once
// The drawing order: every visible thing of the running scene and the kept objects, back to
// front. The desktop player draws exactly this list and the input system's hit tests use the
// same keys, so what looks on top is what takes the press.
//
// Rules (docs/engine-input-ui.md):
//  - World sprites, camera (non-overlay) canvases and custom drawables sort by
//    (sortingLayer, sortingOrder); ties go by tree order: depth-first, siblings in order,
//    the running scene before the kept objects.
//  - Overlay canvases draw after all of them, by sortingOrder, then tree order.
//  - A nested canvas with overrideSorting uses its own keys for its subtree; otherwise a
//    nested canvas draws with its parent canvas.
//  - Inactive objects, disabled components, graphics outside a canvas or under a disabled
//    canvas, and sprite renderers without a sprite are not drawn.
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Component;
class Engine;
class Object;

// What decides who is drawn on top; compared as a tuple, greater is drawn later.
struct DrawSortKey {
  int band = 0;  // kWorldBand or kOverlayBand
  int sortingLayer = 0;
  int sortingOrder = 0;
  auto operator<=>(const DrawSortKey&) const = default;
};
constexpr int kWorldBand = 0;
constexpr int kOverlayBand = 1;

// Extension point for drawables the engine does not know (particle systems): a component
// that also derives from CustomDrawable is listed with the key it reports; the player asks
// the component itself what to draw.
class CustomDrawable {
 public:
  virtual ~CustomDrawable() = default;
  virtual DrawSortKey drawSortKey() const = 0;
};

enum class DrawKind { Sprite, Image, Text, Custom };

struct DrawItem {
  DrawKind kind = DrawKind::Sprite;
  // The SpriteRenderer, Image, Text or CustomDrawable component; read it for the details
  // (sprite, flips, fill, text, font size ...).
  const Component* component = nullptr;
  DrawSortKey key;
  uint32_t treeIndex = 0;  // depth-first position of the component's object
  uint32_t walkIndex = 0;  // position in the tree walk (ties of the sort keep it)
  // World corners: bottom-left, top-left, top-right, bottom-right (zero for Custom).
  Vec3 corners[4];
  Color color;
};

// Every drawable, back to front.
std::vector<DrawItem> BuildDrawList(Engine& engine);
// The same into `items` (cleared first), whose storage a caller drawing every frame keeps.
void BuildDrawList(Engine& engine, std::vector<DrawItem>& items);

// The same drawables in tree order, unsorted and without corners or colour: what hit tests
// walk. The visitor sees kind, component, key and treeIndex.
void ForEachDrawable(Engine& engine, const std::function<void(const DrawItem&)>& visit);

// The same for one subtree (its root must be active in the scene); tree indexes count from
// the subtree's root.
void ForEachDrawableUnder(const Object& root, const std::function<void(const DrawItem&)>& visit);

// Key of the topmost drawable on the object itself (not its children); empty when it has
// none. Uses the same rules as the list, so hit tests agree with the picture.
std::optional<DrawSortKey> ObjectDrawKey(const Object& object);

// True when `a` comes before `b` in the drawing walk (depth-first, running scene first).
bool TreeOrderLess(const Object& a, const Object& b);

}  // namespace eng
