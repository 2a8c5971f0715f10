#pragma once
// The drawing primitives of the player, in logical canvas pixels (1080 x 1920, origin
// top-left), mapped through the letterbox to the renderer's pixels. Pictures are drawn as
// textured quads so that rotation, flips, fills and scrolling all take the same path.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "player/ChangedRegion.h"
#include "player/FontLibrary.h"
#include "player/Letterbox.h"
#include "player/PictureSignature.h"
#include "player/TextureCache.h"

namespace player {

// A quad by its logical corners: bottom-left, top-left, top-right, bottom-right.
struct Quad {
  eng::Vec2 bl, tl, tr, br;
  static Quad FromRect(eng::Rect r) {  // logical rect, origin top-left
    return {{r.x, r.y + r.height}, {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}};
  }
};

// How much of a picture is shown (UI image fill).
struct Fill {
  bool filled = false;
  eng::FillMethod method = eng::FillMethod::Horizontal;
  float amount = 1;
  int origin = 0;
  bool clockwise = true;
};

struct PictureStyle {
  eng::Color tint = eng::Color::White();
  Fill fill;
  eng::Vec2 textureOffset{0, 0};
  bool flipX = false, flipY = false;
  bool preserveAspect = false;
};

struct TextStyle {
  float size = 48;  // logical pixels
  eng::Color color = eng::Color::Black();
  eng::TextAlign align = eng::TextAlign::MiddleCenter;
  bool bold = false;
  bool bestFit = false;
};

class Painter {
 public:
  Painter(SDL_Renderer* renderer, FontLibrary& fonts);

  // Clears the target (bars black) and the canvas to `background`.
  void BeginFrame(eng::Color background);
  void EndFrame();
  // Until EndSignature, the drawing calls draw nothing: each only mixes what it would draw
  // from (the target's size, the pictures, texts, places, colours) into a signature, so a
  // frame whose signature is the one on screen need not be drawn. Pictures are taken by
  // what they show (an emoji's text, a shape's content), so a new sprite object with the
  // same look signs the same. With `items`, each drawing call is also kept there as an item:
  // what it draws and the drawable pixels it may touch, to find what changed (ChangedRegion).
  void BeginSignature(DrawnItems* items = nullptr);
  uint64_t EndSignature();
  // Until EndWarmUp, the drawing calls draw nothing: each makes the texture it would draw
  // from (a shape rasterised, an emoji or a text rendered), however faint, and keeps it while
  // `life` lives (TextureCache::Keep). Not while signing.
  void BeginWarmUp(std::weak_ptr<const void> life);
  void EndWarmUp();
  // Until called with nullptr, draws only inside `region` (drawable pixels), the frame's
  // clear included: the pixels outside keep what they show.
  void SetRedrawRegion(const SDL_Rect* region);
  const Letterbox& letterbox() const { return box_; }
  // Logical pixels kept below the canvas for a banner strip; the canvas shrinks to make room.
  void SetReservedBottom(float logicalPixels) { reservedBottom_ = logicalPixels; }
  float reservedBottom() const { return reservedBottom_; }
  // Keeps drawing inside the canvas (the scene), or lets it reach the bars (overlays).
  void ClipToCanvas(bool clip);
  SDL_Renderer* renderer() const { return renderer_; }
  TextureCache& cache() { return cache_; }

  void FillRect(eng::Rect rect, eng::Color color);
  void FillRoundedRect(eng::Rect rect, float radius, eng::Color color);
  void FillCircle(eng::Vec2 centre, float radius, eng::Color color);
  // A convex polygon (or a fan around its first point) in logical pixels.
  void FillConvex(const std::vector<eng::Vec2>& points, eng::Color color);
  void FillConvex(const eng::Vec2* points, size_t count, eng::Color color);
  void Text(const std::string& text, eng::Rect rect, const TextStyle& style) { Text(text, Quad::FromRect(rect), style); }
  void Text(const std::string& text, const Quad& quad, const TextStyle& style);
  void Picture(const eng::SpriteRef& sprite, const Quad& quad, const PictureStyle& style);
  // The quad (or the part its fill shows) in the plain colour `style.tint`.
  void Plain(const Quad& quad, const PictureStyle& style);

 private:
  // A texture and the part of the quad (0..1, v up) it covers after aspect fitting.
  void TexturedQuad(SDL_Texture* texture, const Quad& quad, eng::Rect uvArea, const PictureStyle& style);
  // The same through SDL_RenderCopyEx when the quad is a rectangle; false when it is not.
  // `region` is the part of the picture shown (picture space, t up), for straight fills.
  // `shift` is how much further on the texture the region shows (scrolling).
  bool CopyQuad(SDL_Texture* texture, const Quad& quad, eng::Rect uvArea, eng::Rect region, const PictureStyle& style,
                eng::Vec2 shift = {0, 0});
  // A blended fill written straight into the software renderer's window pixels, with SDL's
  // own arithmetic (SDL's blended fill costs most of a frame for a full-screen dim); false
  // where that does not apply (another renderer, a texture target).
  bool BlendFillOnTarget(const SDL_FRect& rect, SDL_Color color);
  const CachedTexture* SpriteTexture(const eng::SpriteRef& sprite, float quadPixels);
  // A texture of `surface` (freed) under `key`; readable in place on the software renderer.
  const CachedTexture& PutSurface(const std::string& key, SDL_Surface* surface);
  // The software renderer's window pixels, what is queued drawn into them, to draw on
  // directly; nullptr on another renderer or a texture target.
  SDL_Surface* WindowPixels();
  // The renderer's clip rectangle on `target`.
  SDL_Rect ClipOn(const SDL_Surface* target) const;
  // The cache key of a drawn shape by its content, remembered per sprite.
  const std::string& ShapeKey(const eng::SpriteRef& sprite);
  const CachedTexture* TextTexture(const std::string& text, int pixelSize, bool bold, int wrapWidth, int align,
                                   SDL_Color rgb);
  // A text texture that holds only its ink, made whole (cached beside it), for a scaled or
  // turned copy; nullptr if it cannot be read.
  SDL_Texture* WholeText(const CachedTexture& text);
  // Whether CopyQuad shows a w x h texture on `area` of `quad` as it is, upright at its own size.
  bool CopiedAtOwnSize(const Quad& quad, eng::Rect area, int w, int h) const;
  // A text's texture and the part of its quad (0..1, v up) it covers; nullptr when none shows.
  const CachedTexture* TextLayout(const std::string& text, const Quad& quad, const TextStyle& style, eng::Rect& area);
  // While signing: an item starts, and ends touching at most the drawable pixels around
  // these logical points.
  void StartItem();
  void EndItem(SDL_Rect drawableArea);
  void EndItemAround(const eng::Vec2* logicalPoints, size_t count);
  void EndItemAround(std::initializer_list<eng::Vec2> logicalPoints) { EndItemAround(logicalPoints.begin(), logicalPoints.size()); }
  // The canvas on whole drawable pixels.
  SDL_Rect CanvasRect() const;
  // The renderer's clip: the canvas when asked for, within the redraw region.
  void ApplyClip();
  eng::Vec2 D(eng::Vec2 logical) const { return box_.ToDrawable(logical); }
  void Sign(const Quad& quad);
  void Sign(const PictureStyle& style);
  void Sign(eng::Color color);
  void SignText(const std::string& text, const Quad& quad, const TextStyle& style);

  SDL_Renderer* renderer_;
  bool software_ = false;  // the software renderer, where scaling a copy is slow
  FontLibrary& fonts_;
  TextureCache cache_;
  const CachedTexture* part_ = nullptr;  // while Text copies a texture holding only its ink
  Letterbox box_;
  float reservedBottom_ = 0;
  bool signing_ = false;
  bool warming_ = false;
  std::weak_ptr<const void> warmLife_;
  PictureSignature signature_;       // of the item being signed
  PictureSignature frameSignature_;  // of all of them
  DrawnItems* items_ = nullptr;
  bool clipToCanvas_ = false;
  int targetW_ = 0, targetH_ = 0;
  std::optional<SDL_Rect> region_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<eng::Vec2> drawablePoints_;
  std::string key_;  // cache keys are built here, in kept storage, so a look-up allocates nothing
  struct ShapeKeyEntry {
    std::weak_ptr<const eng::Sprite> sprite;  // a new sprite at the same address gets its own key
    std::string key;
  };
  std::unordered_map<const eng::Sprite*, ShapeKeyEntry> shapeKeys_;
  size_t shapeKeysKept_ = 0;
};

}  // namespace player
