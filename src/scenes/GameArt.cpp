/*
 * Builds the cameras, canvases, UI elements and world sprites that scenes are made of, each helper
 * creating an object, adding its components and returning a reference for the caller to adjust. UI
 * elements go through UiNode, which turns an anchor and an offset into a centred rectangle, or
 * through FullNode, which stretches over the parent. World sprites end in ShapeSprite, which sets
 * position, layer and order; sizes in world units pass through Pixels before a picture is drawn.
 * Nothing is kept between calls, and the click sound looks up the sound manager only when a button
 * is clicked.
 */
#include "scenes/GameArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "game/framework/SoundManager.h"
#include "scenes/sounds/GameSounds.h"

namespace scenes::art {

eng::Camera& MakeCamera(eng::Engine& engine, eng::Color background) {
  auto& o = engine.CreateObject("Main Camera");
  o.transform().SetPosition({0, 0, -10});
  auto& cam = o.AddComponent<eng::Camera>();
  // Half the visible height, so 5 shows 10 world units from top to bottom.
  cam.orthographicSize = 5;
  cam.backgroundColor = background;
  return cam;
}

eng::Canvas& MakeCanvas(eng::Engine& engine, const std::string& name, int sortingLayer, bool overlay) {
  auto& o = engine.CreateObject(name);
  o.AddComponent<eng::RectTransform>();
  auto& canvas = o.AddComponent<eng::Canvas>();
  canvas.overlay = overlay;
  canvas.sortingLayer = sortingLayer;
  return canvas;
}

// Shifts `pos` from the anchor's pivot to the middle of the element. With kTopRight, size 100 x
// 100 and pos {-20, -20}, the centre lands at {-70, -70}, so the element's corner sits 20 in from
// the parent's corner on both axes.
eng::Object& UiNode(eng::Object& parent, const std::string& name, eng::Vec2 size, eng::Vec2 pos, Anchor anchor) {
  auto& o = parent.engine().CreateObject(name, &parent);
  auto& rt = o.AddComponent<eng::RectTransform>();
  rt.anchorMin = rt.anchorMax = anchor.at;
  // Placed by the anchor's pivot, but kept with a centred pivot so the object's position is
  // the middle of what is drawn (where a tap lands).
  rt.pivot = {0.5f, 0.5f};
  rt.sizeDelta = size;
  rt.SetAnchoredPosition({pos.x + (0.5f - anchor.pivot.x) * size.x, pos.y + (0.5f - anchor.pivot.y) * size.y});
  return o;
}

eng::Object& FullNode(eng::Object& parent, const std::string& name, float inset) {
  auto& o = parent.engine().CreateObject(name, &parent);
  o.AddComponent<eng::RectTransform>().Stretch(inset, inset, inset, inset);
  return o;
}

eng::Object& Panel(eng::Object& parent, const std::string& name, const PanelStyle& style) {
  auto& o = UiNode(parent, name, style.size, style.pos, style.anchor);
  auto& img = o.AddComponent<eng::Image>();
  // The shape is drawn white and the fill goes into the image's colour, so a caller can recolour a
  // panel without making a new sprite. The outline is part of the sprite and is fixed here.
  img.sprite = style.radius > 0
                   ? eng::Sprite::MakeRoundedRect(style.size, style.radius, eng::Color::White(), style.outline,
                                                  style.outlineWidth, name)
                   : eng::Sprite::MakeRect(style.size, eng::Color::White(), style.outline, style.outlineWidth, name);
  img.color = style.fill;
  img.raycastTarget = style.takesTouches;
  return o;
}

eng::Object& Shade(eng::Object& parent, const std::string& name, eng::Color color) {
  auto& o = FullNode(parent, name);
  auto& img = o.AddComponent<eng::Image>();
  img.sprite = eng::Sprite::MakeRect({100, 100}, eng::Color::White(), eng::Color::Clear(), 0, name);
  img.color = color;
  return o;
}

eng::Text& Label(eng::Object& parent, const std::string& name, const LabelStyle& style) {
  auto& o = UiNode(parent, name, style.size, style.pos, style.anchor);
  auto& t = o.AddComponent<eng::Text>();
  t.text = style.text;
  t.fontSize = style.fontSize;
  t.color = style.color;
  t.alignment = style.align;
  t.bold = style.bold;
  t.bestFit = true;
  return t;
}

eng::Image& EmojiImage(eng::Object& parent, const std::string& name, const std::string& glyph, float size,
                       eng::Vec2 pos, Anchor anchor) {
  auto& o = UiNode(parent, name, {size, size}, pos, anchor);
  auto& img = o.AddComponent<eng::Image>();
  img.sprite = eng::Sprite::MakeEmoji(glyph, size, name);
  // An icon lies over its button's background; taking touches itself, it would stand between the
  // press and that background.
  img.raycastTarget = false;
  img.preserveAspect = true;
  return img;
}

namespace {
// The manager is fetched at click time, so a button may be built before one exists, and a click
// without one is silent.
void AddClickSound(eng::Button& button) {
  button.onClick.AddListener([] {
    if (auto* sounds = SoundManager::Instance.get()) sounds->PlayClickSoundFunc();
  });
}
}  // namespace

// The corner radius is half the height up to 48, so a button 80 high has fully round ends, while
// one 150 high keeps straight sides.
eng::Button& MakeButton(eng::Object& parent, const std::string& name, eng::Vec2 size, eng::Vec2 pos, eng::Color fill,
                        const std::string& label, const std::string& icon, Anchor anchor, float fontSize) {
  auto& o = Panel(parent, name,
                  {.size = size, .pos = pos, .fill = fill, .radius = std::min(size.y * 0.5f, 48.0f), .anchor = anchor});
  const float iconSize = std::min(size.y * 0.62f, 120.0f);
  if (!icon.empty()) {
    // Beside a label, the icon starts 28 from the left edge: on a 360 x 150 button it is 93 wide
    // and centred at x = -105.5.
    const float x = label.empty() ? 0 : -size.x * 0.5f + iconSize * 0.5f + 28;
    EmojiImage(o, "Icon", icon, iconSize, {x, 0});
  }
  if (!label.empty()) {
    // The label starts 8 past the icon (36 against 28) and stops 16 short of the right edge. For
    // 360 x 150 with an icon, left is 129, the width 215 and the centre 56.5, which spans -51 to
    // 164.
    const float left = icon.empty() ? 16 : iconSize + 36;
    Label(o, "Label",
          {.text = label,
           .fontSize = fontSize,
           .size = {size.x - left - 16, size.y - 16},
           .pos = {(left - 16) * 0.5f, 0},
           .color = eng::Color::White(),
           .bold = true});
  }
  auto& b = o.AddComponent<eng::Button>();
  AddClickSound(b);
  return b;
}

eng::Button& IconButton(eng::Object& parent, const std::string& name, const std::string& glyph, float diameter,
                        eng::Vec2 pos, eng::Color fill, Anchor anchor) {
  auto& o = UiNode(parent, name, {diameter, diameter}, pos, anchor);
  auto& disc = o.AddComponent<eng::Image>();
  disc.sprite = eng::Sprite::MakeCircle(diameter, eng::Color::White(), kCardEdge, 6, name);
  disc.color = fill;
  // At 0.6 of the diameter the square glyph's corners stay within the disc: for 120 the icon is
  // 72, its corners about 51 from the centre, inside the 6 wide edge that starts at 54.
  EmojiImage(o, "Icon", glyph, diameter * 0.6f, {0, 0});
  auto& b = o.AddComponent<eng::Button>();
  AddClickSound(b);
  return b;
}

eng::SpriteRenderer& EmojiSprite(eng::Engine& engine, const std::string& name, const std::string& glyph, eng::Vec3 pos,
                                 float size, int sortingOrder, eng::Object* parent) {
  return ShapeSprite(engine, name, eng::Sprite::MakeEmoji(glyph, Pixels(size), name), pos, sortingOrder, parent);
}

eng::Object& DashedRing(eng::Engine& engine, const std::string& name, eng::Vec3 pos, float diameter, eng::Color color,
                        float width, int sortingOrder, int dashes, eng::Object* parent) {
  auto& ring = engine.CreateObject(name, parent);
  if (parent)
    ring.transform().SetLocalPosition(pos);
  else
    ring.transform().SetPosition(pos);
  // Keeps the division below from meeting zero or a negative count.
  dashes = std::max(dashes, 2);
  const float box = Pixels(diameter);
  // Half of each step is dash, half gap; the dash's points lie on the ring, the line inside the box.
  const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(dashes);
  // Sprite points run from 0 to 1 across the box, so the radius is a fraction of it. Half the line
  // width is left outside the arc: for a box of 384 and a width of 12 the arc runs at 186 pixels
  // and its outer edge just reaches 192.
  const float radius = 0.5f * (box - width) / box;
  std::vector<eng::Vec2> arc;
  for (int i = 0; i <= 4; ++i) {
    // Five points from a quarter step before angle 0 to a quarter step after; with 20 dashes that
    // is -4.5 to 4.5 degrees, followed by a 9 degree gap.
    const float a = step * 0.25f * (static_cast<float>(i) / 2 - 1);
    arc.push_back({0.5f + radius * std::cos(a), 0.5f + radius * std::sin(a)});
  }
  auto dash = eng::Sprite::MakeLine({box, box}, std::move(arc), color, width, name + " dash");
  for (int i = 0; i < dashes; ++i) {
    // Each part sits at the ring's own centre and only its turn differs, so moving or turning the
    // returned object carries the whole ring.
    auto& part = ShapeSprite(engine, "Dash", dash, {}, sortingOrder, &ring);
    part.transform().SetLocalEulerAngles({0, 0, static_cast<float>(i) * 360.0f / static_cast<float>(dashes)});
  }
  return ring;
}

BasicDrag& DraggableEmoji(eng::Engine& engine, const std::string& name, const DraggableStyle& style) {
  auto& r = EmojiSprite(engine, name, style.glyph, style.pos, style.size, style.order);
  // No parent is passed, so `pos` is a world position; the default size of 1.2 gives a collider
  // radius of 0.6.
  r.object().AddComponent<eng::CircleCollider2D>(style.radius > 0 ? style.radius : style.size * 0.5f);
  auto& drag = r.object().AddComponent<BasicDrag>();
  if (!style.pickSound.empty()) drag.SetItemPickSound(sounds::Clip(engine, style.pickSound));
  drag.is_allowed_to_return = style.returns;
  drag.isChangeSortingOrder = style.raiseOnPick;
  return drag;
}

eng::SpriteRenderer& ShapeSprite(eng::Engine& engine, const std::string& name, eng::SpriteRef sprite, eng::Vec3 pos,
                                 int sortingOrder, eng::Object* parent) {
  auto& o = engine.CreateObject(name, parent);
  // `pos` is local under a parent and world without one, so a child's position must be given
  // relative to its parent.
  if (parent)
    o.transform().SetLocalPosition(pos);
  else
    o.transform().SetPosition(pos);
  auto& r = o.AddComponent<eng::SpriteRenderer>();
  r.sprite = std::move(sprite);
  r.sortingLayer = kLevelLayer;
  r.sortingOrder = sortingOrder;
  return r;
}

// Only adds room: an element 90 wide asked for 130 gains 20 on each side, and one already wider
// gains none. The size is read once, so call this again after resizing the element. Without a
// graphic or a rectangle it does nothing.
void TouchAreaAtLeast(eng::Object& ui, eng::Vec2 size) {
  auto* graphic = ui.GetComponent<eng::Graphic>();
  auto* rt = ui.GetComponent<eng::RectTransform>();
  if (!graphic || !rt) return;
  const eng::Vec2 has = rt->size();
  graphic->touchOutset = eng::Outset::Even({std::max(0.0f, (size.x - has.x) / 2), std::max(0.0f, (size.y - has.y) / 2)});
}

}  // namespace scenes::art
