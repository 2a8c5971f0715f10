#pragma once
// Shared art helpers for scene builders: the palette, the sorting layers, the camera and
// canvases, UI panels, labels, emoji pictures and buttons, and world sprites. Every
// picture of the game is an emoji or a drawn shape.
//
//   auto& canvas = art::MakeCanvas(engine, "LevelCanvas");
//   auto& card = art::Panel(canvas.object(), "Card", {.size = {800, 400}});
//   art::Label(card, "Title", {.text = "Which is heavier?", .fontSize = 64, .size = {760, 120}, .pos = {0, 100}});
//   auto& ok = art::MakeButton(card, "OkBtn", {360, 150}, {0, -100}, art::kGreen, "OK");
//   ok.onClick.AddListener([] { ... });
//   art::EmojiSprite(engine, "Apple", "🍎", {1.5f, 0, 0}, 1.2f);
//   auto& drag = art::DraggableEmoji(engine, "Key", {.glyph = "🔑", .pos = {1.5f, -2, 0}});
//   eng::Sprite::MakeRect({art::Pixels(2.0f), art::Pixels(1.0f)}, art::kBlue);   // world units to pixels
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/kit/drag/BasicDrag.h"

namespace scenes::art {

// --- Palette ---
inline constexpr eng::Color kPaper{0.957f, 0.937f, 0.902f, 1};      // page background
inline constexpr eng::Color kInk{0.16f, 0.17f, 0.23f, 1};           // main text
inline constexpr eng::Color kInkSoft{0.38f, 0.40f, 0.48f, 1};       // secondary text
inline constexpr eng::Color kCard{1, 1, 1, 1};
inline constexpr eng::Color kCardEdge{0.85f, 0.82f, 0.76f, 1};
inline constexpr eng::Color kShade{0.08f, 0.09f, 0.14f, 0.62f};     // dims what is behind a panel
inline constexpr eng::Color kBlue{0.26f, 0.52f, 0.96f, 1};
inline constexpr eng::Color kGreen{0.22f, 0.74f, 0.42f, 1};
inline constexpr eng::Color kOrange{1.0f, 0.62f, 0.18f, 1};
inline constexpr eng::Color kPurple{0.55f, 0.38f, 0.92f, 1};
inline constexpr eng::Color kRed{0.93f, 0.30f, 0.32f, 1};
inline constexpr eng::Color kGold{1.0f, 0.80f, 0.20f, 1};
inline constexpr eng::Color kPill{0.16f, 0.17f, 0.23f, 0.86f};      // HUD counters

// --- Sorting layers (world sprites and camera canvases sort by layer, then order) ---
inline constexpr int kLevelLayer = 0;      // level sprites use 0 .. 99
inline constexpr int kHudLayer = 100;      // the HUD canvas, with the level's own UI inside it
inline constexpr int kEffectsLayer = 110;  // confetti over everything

// Where a UI element hangs inside its parent: anchor point and pivot (0..1 each).
struct Anchor {
  eng::Vec2 at{0.5f, 0.5f};
  eng::Vec2 pivot{0.5f, 0.5f};
};
inline constexpr Anchor kCenter{{0.5f, 0.5f}, {0.5f, 0.5f}};
inline constexpr Anchor kTop{{0.5f, 1}, {0.5f, 1}};
inline constexpr Anchor kTopLeft{{0, 1}, {0, 1}};
inline constexpr Anchor kTopRight{{1, 1}, {1, 1}};
inline constexpr Anchor kBottom{{0.5f, 0}, {0.5f, 0}};
inline constexpr Anchor kBottomLeft{{0, 0}, {0, 0}};
inline constexpr Anchor kBottomRight{{1, 0}, {1, 0}};
inline constexpr Anchor kLeft{{0, 0.5f}, {0, 0.5f}};
inline constexpr Anchor kRight{{1, 0.5f}, {1, 0.5f}};

// The scene camera: orthographic, 10 world units high, paper background.
eng::Camera& MakeCamera(eng::Engine& engine, eng::Color background = kPaper);
// A root canvas covering the screen. Camera canvases (overlay false) sort with sprites.
eng::Canvas& MakeCanvas(eng::Engine& engine, const std::string& name, int sortingLayer = kHudLayer,
                        bool overlay = false);

// A bare UI element (rectangle only): size and anchored position in reference pixels. The
// anchor's pivot says which point of the element `pos` places; the element itself keeps a
// centred pivot, so its transform position is its middle.
eng::Object& UiNode(eng::Object& parent, const std::string& name, eng::Vec2 size, eng::Vec2 pos,
                    Anchor anchor = kCenter);
// A UI element stretched over its parent, with insets.
eng::Object& FullNode(eng::Object& parent, const std::string& name, float inset = 0);
// A rounded, filled panel (radius 0: square corners), in reference pixels.
struct PanelStyle {
  eng::Vec2 size{};
  eng::Vec2 pos{};
  eng::Color fill = kCard;
  float radius = 36;
  Anchor anchor = kCenter;
  eng::Color outline = eng::Color::Clear();
  float outlineWidth = 0;
  bool takesTouches = true;  // false: presses go through it (to a collider or what is behind)
};
eng::Object& Panel(eng::Object& parent, const std::string& name, const PanelStyle& style);
// A full-parent shade that dims and blocks what is behind it.
eng::Object& Shade(eng::Object& parent, const std::string& name, eng::Color color = kShade);
// A line of text that shrinks to fit its box, in reference pixels.
struct LabelStyle {
  std::string text{};
  float fontSize = 56;
  eng::Vec2 size{};
  eng::Vec2 pos{};
  eng::Color color = kInk;
  eng::TextAlign align = eng::TextAlign::MiddleCenter;
  bool bold = false;
  Anchor anchor = kCenter;
};
eng::Text& Label(eng::Object& parent, const std::string& name, const LabelStyle& style);
// An emoji picture as a UI image, `size` reference pixels square; it does not take touches.
eng::Image& EmojiImage(eng::Object& parent, const std::string& name, const std::string& glyph, float size,
                       eng::Vec2 pos, Anchor anchor = kCenter);
// A rounded button with an optional emoji icon (left of the label, or centred alone) and
// an optional label. It plays the scene's click sound when pressed.
eng::Button& MakeButton(eng::Object& parent, const std::string& name, eng::Vec2 size, eng::Vec2 pos,
                        eng::Color fill, const std::string& label = {}, const std::string& icon = {},
                        Anchor anchor = kCenter, float fontSize = 56);
// A round icon button (a disc with an emoji), `diameter` reference pixels.
eng::Button& IconButton(eng::Object& parent, const std::string& name, const std::string& glyph, float diameter,
                        eng::Vec2 pos, eng::Color fill = kCard, Anchor anchor = kCenter);

// --- World sprites (world units: the screen is 10 units high, 5.625 wide) ---
// An emoji sprite `size` world units square.
eng::SpriteRenderer& EmojiSprite(eng::Engine& engine, const std::string& name, const std::string& glyph,
                                 eng::Vec3 pos, float size, int sortingOrder = 0, eng::Object* parent = nullptr);
// A dashed ring `diameter` world units across, its line `width` reference pixels: `dashes`
// short arcs (one shared sprite, turned), children of the returned object at `pos`.
eng::Object& DashedRing(eng::Engine& engine, const std::string& name, eng::Vec3 pos, float diameter, eng::Color color,
                        float width, int sortingOrder = 0, int dashes = 20, eng::Object* parent = nullptr);
// An emoji the player picks up and drags: the sprite, a circle collider and a BasicDrag.
struct DraggableStyle {
  std::string glyph{};
  eng::Vec3 pos{};
  float size = 1.2f;                  // world units square
  float radius = 0;                   // of the collider; 0: half the size
  int order = 20;                     // sorting order
  std::string pickSound = "pickup";   // played when picked up; empty: none
  bool returns = true;                // glides back when dropped where nothing takes it
  bool raiseOnPick = false;           // drawn above its siblings once picked up
};
BasicDrag& DraggableEmoji(eng::Engine& engine, const std::string& name, const DraggableStyle& style);
// A drawn shape sprite (from eng::Sprite::Make...), placed at `pos`.
eng::SpriteRenderer& ShapeSprite(eng::Engine& engine, const std::string& name, eng::SpriteRef sprite,
                                 eng::Vec3 pos, int sortingOrder = 0, eng::Object* parent = nullptr);
// Reference pixels for a world size (sprites are drawn at native size / 192 units): the one
// conversion from world units to pixels.
inline constexpr float Pixels(float worldUnits) { return worldUnits * eng::kPixelsPerUnit; }
// World units for a length in reference pixels.
inline constexpr float WorldUnits(float pixels) { return pixels / eng::kPixelsPerUnit; }

// Room for a fingertip, in reference pixels: 48 CSS px (about 9 mm) on a 412 CSS px wide
// phone, which shows the 1080 px wide canvas at 412 / 1080, with a little to spare.
inline constexpr float kFingerPixels = 130;
// Widens where a UI element takes touches to at least `size` (its own units), evenly about
// its rectangle; its picture keeps its size.
void TouchAreaAtLeast(eng::Object& ui, eng::Vec2 size);

}  // namespace scenes::art
