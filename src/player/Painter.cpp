#include "player/Painter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

#include "player/GlyphRuns.h"
#include "player/PainterPixels.h"
#include "player/ShapeRaster.h"

namespace player {

namespace {

using eng::Vec2;

SDL_Color ToSdl(eng::Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// A region of the picture in picture space (s right, t up, both 0..1), as a fan of points,
// held in place: drawing allocates nothing.
struct Region {
  static constexpr size_t kMaxPoints = 32;  // a radial fill needs at most 1 + 9 + 8
  std::array<Vec2, kMaxPoints> points;
  size_t count = 0;
  Region() = default;
  Region(std::initializer_list<Vec2> list) {
    for (Vec2 p : list) push_back(p);
  }
  void push_back(Vec2 p) {
    if (count < kMaxPoints) points[count++] = p;
  }
  size_t size() const { return count; }
  const Vec2& operator[](size_t i) const { return points[i]; }
  const Vec2* begin() const { return points.data(); }
  const Vec2* end() const { return points.data() + count; }
};

Region RectRegion(float s0, float t0, float s1, float t1) { return {{s0, t0}, {s0, t1}, {s1, t1}, {s1, t0}}; }

// The point of the unit square's border in the direction `deg` (0: right, counter-clockwise) from its centre.
Vec2 SquareBorder(float deg) {
  float r = deg * eng::kDegToRad;
  Vec2 d{std::cos(r), std::sin(r)};
  float k = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
  return {0.5f + d.x * k, 0.5f + d.y * k};
}

Region RadialRegion(float amount, int origin, bool clockwise) {
  static constexpr float kStartDeg[] = {270, 0, 90, 180};  // bottom, right, top, left
  float start = kStartDeg[std::clamp(origin, 0, 3)];
  float sweep = 360 * amount * (clockwise ? -1.0f : 1.0f);
  Region fan{{0.5f, 0.5f}};
  // Exact: the border is straight between corners, so the corners crossed are enough.
  int steps = 8;
  for (int i = 0; i <= steps; ++i) {
    float a = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
    fan.push_back(SquareBorder(a));
    // Add the corner between two samples when the sweep crosses one.
    if (i < steps) {
      float b = start + sweep * static_cast<float>(i + 1) / static_cast<float>(steps);
      for (float corner = 45; corner < 720; corner += 90) {
        for (float c : {corner, corner - 720}) {
          if ((c > std::min(a, b) && c < std::max(a, b))) fan.push_back(SquareBorder(c));
        }
      }
    }
  }
  return fan;
}

// The part of a picture a fill shows, or nothing when it shows none.
std::optional<Region> FillRegion(const Fill& f, bool& radial) {
  float amount = f.filled ? eng::Clamp01(f.amount) : 1;
  radial = false;
  if (amount <= 0) return std::nullopt;
  if (amount >= 1) return RectRegion(0, 0, 1, 1);
  if (f.method == eng::FillMethod::Horizontal)
    return f.origin == 1 ? RectRegion(1 - amount, 0, 1, 1) : RectRegion(0, 0, amount, 1);
  if (f.method == eng::FillMethod::Vertical)
    return f.origin == 1 ? RectRegion(0, 1 - amount, 1, 1) : RectRegion(0, 0, 1, amount);
  radial = true;
  return RadialRegion(amount, f.origin, f.clockwise);
}

// Appends a number to a cache key without a temporary string.
template <typename Number>
void AppendNumber(std::string& key, Number n) {
  char digits[32];
  auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  key.append(digits, end);
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Painter::BeginSignature(DrawnItems* items) {
  signing_ = true;
  frameSignature_.Reset();
  items_ = items;
  if (items_) items_->Clear();
  clipToCanvas_ = false;
}

uint64_t Painter::EndSignature() {
  signing_ = false;
  items_ = nullptr;
  return frameSignature_.value();
}

void Painter::BeginWarmUp(std::weak_ptr<const void> life) {
  if (signing_) return;
  warming_ = true;
  warmLife_ = std::move(life);
  // The sizes the next frame will draw at, before any frame was drawn.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  box_ = Letterbox::Fit({static_cast<float>(w), static_cast<float>(h)}, {kLogicalWidth, kLogicalHeight + reservedBottom_});
}

void Painter::EndWarmUp() {
  warming_ = false;
  warmLife_.reset();
}

void Painter::StartItem() {
  signature_.Reset();
  signature_.Add(clipToCanvas_);
}

void Painter::EndItem(SDL_Rect area) {
  frameSignature_.Mix(signature_.value());
  if (!items_) return;
  SDL_Rect target{0, 0, targetW_, targetH_}, shown{0, 0, 0, 0};
  if (SDL_IntersectRect(&area, &target, &shown) && clipToCanvas_) {
    SDL_Rect canvas = CanvasRect(), inside;
    shown = SDL_IntersectRect(&shown, &canvas, &inside) ? inside : SDL_Rect{0, 0, 0, 0};
  }
  items_->Add(signature_.value(), shown);
}

void Painter::EndItemAround(const Vec2* points, size_t count) {
  // Drawable pixels, with a margin for smoothed edges and a turned copy's whole-pixel placing.
  constexpr float kMargin = 3, kFar = 1e6f;
  float x0 = kFar, y0 = kFar, x1 = -kFar, y1 = -kFar;
  bool finite = count > 0;
  for (size_t i = 0; i < count; ++i) {
    Vec2 d = D(points[i]);
    finite = finite && std::isfinite(d.x) && std::isfinite(d.y);
    x0 = std::min(x0, d.x), y0 = std::min(y0, d.y), x1 = std::max(x1, d.x), y1 = std::max(y1, d.y);
  }
  if (!finite) {  // nowhere sure: anywhere
    EndItem({0, 0, targetW_, targetH_});
    return;
  }
  auto whole = [&](float v) { return static_cast<int>(std::clamp(v, -kFar, kFar)); };
  int left = whole(std::floor(x0 - kMargin)), top = whole(std::floor(y0 - kMargin));
  EndItem({left, top, whole(std::ceil(x1 + kMargin)) - left, whole(std::ceil(y1 + kMargin)) - top});
}

SDL_Rect Painter::CanvasRect() const {
  return {static_cast<int>(std::lround(box_.offsetX)), static_cast<int>(std::lround(box_.offsetY)),
          static_cast<int>(std::lround(kLogicalWidth * box_.scale)), static_cast<int>(std::lround(kLogicalHeight * box_.scale))};
}

void Painter::SetRedrawRegion(const SDL_Rect* region) {
  if (region) region_ = *region;
  else region_.reset();
  if (!signing_) ApplyClip();
}

void Painter::ApplyClip() {
  if (!clipToCanvas_ && !region_) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect clip = clipToCanvas_ ? CanvasRect() : *region_;
  if (clipToCanvas_ && region_ && !SDL_IntersectRect(&clip, &*region_, &clip))
    clip = {-2, -2, 1, 1};  // nothing of the canvas to draw: a clip off the target (an empty one would mean none)
  SDL_RenderSetClipRect(renderer_, &clip);
}

void Painter::Sign(eng::Color c) {
  for (float v : {c.r, c.g, c.b, c.a}) signature_.Add(v);
}

void Painter::Sign(const Quad& q) {
  for (Vec2 p : {q.bl, q.tl, q.tr, q.br}) {
    signature_.Add(p.x);
    signature_.Add(p.y);
  }
}

void Painter::Sign(const PictureStyle& s) {
  Sign(s.tint);
  signature_.Add(s.fill.filled);
  signature_.Add(static_cast<int>(s.fill.method));
  signature_.Add(s.fill.amount);
  signature_.Add(s.fill.origin);
  signature_.Add(s.fill.clockwise);
  signature_.Add(s.textureOffset.x);
  signature_.Add(s.textureOffset.y);
  signature_.Add(s.flipX);
  signature_.Add(s.flipY);
  signature_.Add(s.preserveAspect);
}

void Painter::BeginFrame(eng::Color background) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  box_ = Letterbox::Fit({static_cast<float>(w), static_cast<float>(h)}, {kLogicalWidth, kLogicalHeight + reservedBottom_});
  targetW_ = w, targetH_ = h;
  clipToCanvas_ = false;
  if (signing_) {
    StartItem();
    signature_.Mix(0xbe91ull);
    signature_.Add(w);
    signature_.Add(h);
    signature_.Add(reservedBottom_);
    Sign(background);
    EndItem({0, 0, w, h});
    return;
  }
  ApplyClip();
  // Inside a redraw region the clear is a fill: SDL's clear would ignore the clip.
  auto clear = [this] {
    if (!region_) {
      SDL_RenderClear(renderer_);
      return;
    }
    SDL_BlendMode was = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer_, &was);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, was);
  };
  SDL_Color bg = ToSdl(background);
  SDL_FRect canvas{box_.offsetX, box_.offsetY, kLogicalWidth * box_.scale, kLogicalHeight * box_.scale};
  if (canvas.x <= 0 && canvas.y <= 0 && canvas.x + canvas.w >= static_cast<float>(w) &&
      canvas.y + canvas.h >= static_cast<float>(h)) {
    // No bars: one clear in the background colour is the whole of it.
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    clear();
    return;
  }
  // Opaque, so no blending: on the software renderer a blended full-canvas fill costs ten times more.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (software_) {
    // The bars black and the canvas in its colour, each pixel written once (a clear of the
    // whole window under the canvas would write most of them twice).
    // On the whole pixels SDL's software fill takes for the canvas (it truncates), so that
    // the bars meet it without a gap.
    SDL_Rect c{static_cast<int>(canvas.x), static_cast<int>(canvas.y), static_cast<int>(canvas.w),
               static_cast<int>(canvas.h)};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    const SDL_Rect bars[] = {{0, 0, w, c.y},
                             {0, c.y + c.h, w, h - c.y - c.h},
                             {0, c.y, c.x, c.h},
                             {c.x + c.w, c.y, w - c.x - c.w, c.h}};
    for (const SDL_Rect& bar : bars)
      if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
  } else {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    clear();
  }
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderFillRectF(renderer_, &canvas);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // The scene stays on its canvas; the bars (and a banner strip) are for overlays.
  ClipToCanvas(true);
}

void Painter::ClipToCanvas(bool clip) {
  // While signing, the clip is part of each item's look (and bounds its pixels).
  clipToCanvas_ = clip;
  if (!signing_) ApplyClip();
}

void Painter::FillConvex(const std::vector<Vec2>& points, eng::Color color) {
  FillConvex(points.data(), points.size(), color);
}

void Painter::FillConvex(const Vec2* points, size_t count, eng::Color color) {
  if (warming_) return;  // nothing to make
  if (count < 3 || color.a <= 0) return;
  if (signing_) {
    StartItem();
    signature_.Mix(0xc0ecull);
    signature_.Mix(count);
    for (size_t i = 0; i < count; ++i) {
      signature_.Add(points[i].x);
      signature_.Add(points[i].y);
    }
    Sign(color);
    EndItemAround(points, count);
    return;
  }
  SDL_Color c = ToSdl(color);
  if (SDL_Surface* target = WindowPixels()) {
    // One pass over the rows the polygon covers; SDL's software triangles each scan their
    // whole bounding box.
    drawablePoints_.clear();
    for (size_t i = 0; i < count; ++i) drawablePoints_.push_back(D(points[i]));
    if (FillConvexOn(target, ClipOn(target), drawablePoints_.data(), count, c)) return;
  }
  vertices_.clear();
  for (size_t i = 1; i + 1 < count; ++i)
    for (const Vec2& p : {points[0], points[i], points[i + 1]}) {
      Vec2 d = D(p);
      vertices_.push_back({{d.x, d.y}, c, {0, 0}});
    }
  if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);  // opaque: no blending needed
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::FillRect(eng::Rect r, eng::Color color) {
  if (warming_) return;  // nothing to make
  if (color.a <= 0 || r.width <= 0 || r.height <= 0) return;
  if (signing_) {
    StartItem();
    signature_.Mix(0xf111ull);
    for (float v : {r.x, r.y, r.width, r.height}) signature_.Add(v);
    Sign(color);
    EndItemAround({{r.x, r.y}, {r.x + r.width, r.y + r.height}});
    return;
  }
  SDL_Color c = ToSdl(color);
  Vec2 a = D({r.x, r.y}), b = D({r.x + r.width, r.y + r.height});
  SDL_FRect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  if (c.a < 255 && BlendFillOnTarget(rect, c)) return;
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);  // opaque: no blending needed
  SDL_RenderFillRectF(renderer_, &rect);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool Painter::BlendFillOnTarget(const SDL_FRect& rect, SDL_Color c) {
  if (!software_) return false;
  SDL_Surface* target = WindowPixels();
  if (!target) return false;
  // The rectangle as SDL's software renderer rounds it.
  SDL_Rect want{static_cast<int>(rect.x), static_cast<int>(rect.y), std::max(static_cast<int>(rect.w), 1),
                std::max(static_cast<int>(rect.h), 1)};
  // Inside the clip, as SDL's own fill keeps to it (the canvas, a redraw region).
  SDL_Rect clip = ClipOn(target), area;
  if (!SDL_IntersectRect(&want, &clip, &area)) return true;
  return BlendFillOn(target, area, c);
}

void Painter::FillRoundedRect(eng::Rect r, float radius, eng::Color color) {
  if (warming_) return;  // nothing to make
  if (signing_) {
    StartItem();
    signature_.Mix(0x20edull);
    for (float v : {r.x, r.y, r.width, r.height, radius}) signature_.Add(v);
    Sign(color);
    EndItemAround({{r.x, r.y}, {r.x + r.width, r.y + r.height}});
    return;
  }
  radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
  std::vector<Vec2> pts;
  const Vec2 centres[] = {{r.x + r.width - radius, r.y + radius}, {r.x + radius, r.y + radius},
                          {r.x + radius, r.y + r.height - radius}, {r.x + r.width - radius, r.y + r.height - radius}};
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i <= 6; ++i) {
      float a = (static_cast<float>(corner) * 90 + static_cast<float>(i) * 15) * eng::kDegToRad;
      pts.push_back({centres[corner].x + std::cos(a) * radius, centres[corner].y - std::sin(a) * radius});
    }
  FillConvex(pts, color);
}

void Painter::FillCircle(Vec2 centre, float radius, eng::Color color) {
  if (warming_) return;  // nothing to make
  if (signing_) {
    StartItem();
    signature_.Mix(0xc1cull);
    for (float v : {centre.x, centre.y, radius}) signature_.Add(v);
    Sign(color);
    EndItemAround({{centre.x - radius, centre.y - radius}, {centre.x + radius, centre.y + radius}});
    return;
  }
  std::vector<Vec2> pts;
  for (int i = 0; i < 48; ++i) {
    float a = static_cast<float>(i) / 48 * 2 * std::numbers::pi_v<float>;
    pts.push_back({centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius});
  }
  FillConvex(pts, color);
}

const CachedTexture* Painter::SpriteTexture(const eng::SpriteRef& sprite, float quadPixels) {
  if (sprite->kind == eng::SpriteKind::Emoji) {
    std::string& key = key_;
    key.assign("emoji:").append(sprite->emoji);
    if (auto* t = cache_.Find(key)) return t;
    if (!fonts_.Emoji() || sprite->emoji.empty()) return nullptr;
    SDL_Surface* s =
        fonts_.ttf().RenderUTF8_Blended(fonts_.Emoji(), sprite->emoji.c_str(), SDL_Color{255, 255, 255, 255});
    return &PutSurface(key, s);
  }
  // Shapes are rasterised near the size they are shown at, in half-octave steps.
  float wanted = quadPixels / std::max(1.0f, sprite->nativeSize.y);
  float ppr = std::clamp(std::exp2(std::round(std::log2(std::max(wanted, 1e-3f)) * 2) / 2), 0.125f, 4.0f);
  std::string& key = key_;
  key.assign(ShapeKey(sprite));
  AppendNumber(key, ppr);
  if (auto* t = cache_.Find(key)) return t;
  ShapeSize size = ShapeRasterSize(*sprite, ppr);
  SDL_Texture* tex = nullptr;
  if (software_) {
    // Streaming, so that the painter's own copies read it in place, and rasterised straight
    // into the texture's pixels (the software renderer's lock is the texture itself).
    tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size.width, size.height);
    void* pixels = nullptr;
    int pitch = 0;
    if (tex && SDL_LockTexture(tex, nullptr, &pixels, &pitch) == 0) {
      RasteriseShapeInto(*sprite, ppr, static_cast<uint32_t*>(pixels), pitch / 4);
      SDL_UnlockTexture(tex);
    } else if (tex) {
      SDL_DestroyTexture(tex);
      tex = nullptr;
    }
  }
  if (!tex) {
    RgbaImage img = RasteriseShape(*sprite, ppr);
    tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
    if (tex) SDL_UpdateTexture(tex, nullptr, img.pixels.data(), img.width * 4);
  }
  if (tex) {
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  }
  return &cache_.Put(key, tex);
}

const CachedTexture& Painter::PutSurface(const std::string& key, SDL_Surface* s) {
  return cache_.Put(key, TextureCache::FromSurface(renderer_, s, software_));
}

SDL_Surface* Painter::WindowPixels() {
  if (!software_ || SDL_GetRenderTarget(renderer_)) return nullptr;
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  SDL_Surface* target = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!target) return nullptr;
  Uint32 format = target->format->format;
  if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return nullptr;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w != target->w || h != target->h) return nullptr;
  if (SDL_MUSTLOCK(target)) return nullptr;
  SDL_RenderFlush(renderer_);  // what is queued lies underneath
  return target;
}

SDL_Rect Painter::ClipOn(const SDL_Surface* target) const {
  SDL_Rect clip{0, 0, target->w, target->h};
  if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
  return clip;
}

const std::string& Painter::ShapeKey(const eng::SpriteRef& sprite) {
  auto it = shapeKeys_.find(sprite.get());
  if (it != shapeKeys_.end() && !it->second.sprite.expired()) return it->second.key;
  // Everything the rasteriser reads, byte for byte: equal shapes share one texture, so the
  // HUD that every level builds anew is rasterised once.
  std::string key = "shape:";
  auto add = [&key](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
  add(sprite->kind);
  add(sprite->fill);
  add(sprite->outline);
  add(sprite->outlineWidth);
  add(sprite->cornerRadius);
  add(sprite->nativeSize);
  for (const Vec2& p : sprite->points) add(p);
  key += ':';
  ShapeKeyEntry& entry = shapeKeys_[sprite.get()];
  entry = {std::weak_ptr<const eng::Sprite>(sprite), std::move(key)};
  return entry.key;
}

void Painter::EndFrame() {
  if (signing_) return;
  ClipToCanvas(false);
  cache_.EndFrame();
  if (shapeKeys_.size() > 2 * shapeKeysKept_ + 64) {
    std::erase_if(shapeKeys_, [](const auto& entry) { return entry.second.sprite.expired(); });
    shapeKeysKept_ = shapeKeys_.size();
  }
}

void Painter::Picture(const eng::SpriteRef& sprite, const Quad& q, const PictureStyle& style) {
  if (!sprite || (style.tint.a <= 0 && !warming_)) return;
  if (signing_) {
    StartItem();
    signature_.Mix(0x9c7ull);
    if (sprite->kind == eng::SpriteKind::Emoji) signature_.Add(std::string_view(sprite->emoji));
    else signature_.Add(std::string_view(ShapeKey(sprite)));
    Sign(q);
    Sign(style);
    EndItemAround({q.bl, q.tl, q.tr, q.br});
    return;
  }
  bool solid = sprite->kind == eng::SpriteKind::Rectangle && (sprite->outline.a <= 0 || sprite->outlineWidth <= 0);
  if (solid && !style.preserveAspect) {
    if (warming_) return;  // drawn as a fill: no texture
    // One colour all over, so a tinted fill shows the same as the picture, and costs far
    // less than a scaled, tinted copy (a full-screen dim would take tens of milliseconds).
    PictureStyle plain = style;
    const eng::Color& f = sprite->fill;
    plain.tint = {style.tint.r * f.r, style.tint.g * f.g, style.tint.b * f.b, style.tint.a * f.a};
    Plain(q, plain);
    return;
  }
  float quadH = Vec2::Distance(D(q.tl), D(q.bl));
  float quadW = Vec2::Distance(D(q.br), D(q.bl));
  const CachedTexture* t = SpriteTexture(sprite, quadH);
  if (warming_) {
    if (t) cache_.Keep(key_, warmLife_);  // key_ holds the texture's key
    return;
  }
  if (!t || !t->texture) return;
  eng::Rect area{0, 0, 1, 1};
  bool fit = sprite->kind == eng::SpriteKind::Emoji || style.preserveAspect;
  if (fit && quadW > 0 && quadH > 0 && t->width > 0 && t->height > 0) {
    float texAspect = static_cast<float>(t->width) / static_cast<float>(t->height);
    float quadAspect = quadW / quadH;
    if (texAspect > quadAspect) {
      area.height = quadAspect / texAspect;
      area.y = (1 - area.height) / 2;
    } else {
      area.width = texAspect / quadAspect;
      area.x = (1 - area.width) / 2;
    }
  }
  TexturedQuad(t->texture, q, area, style);
}

void Painter::Plain(const Quad& q, const PictureStyle& style) {
  if (warming_) return;  // nothing to make
  if (style.tint.a <= 0) return;
  if (signing_) {
    StartItem();
    signature_.Mix(0x91a1ull);
    Sign(q);
    Sign(style);
    EndItemAround({q.bl, q.tl, q.tr, q.br});
    return;
  }
  bool radial = false;
  std::optional<Region> region = FillRegion(style.fill, radial);
  if (!region) return;
  auto logical = [&](Vec2 st) { return q.bl + (q.br - q.bl) * st.x + (q.tl - q.bl) * st.y; };
  Vec2 x = D(q.br) - D(q.bl), y = D(q.tl) - D(q.bl);
  bool upright = std::fabs(x.y) < 1e-3f && std::fabs(y.x) < 1e-3f;
  if (!radial && upright) {
    // The renderer's rectangle fill: far cheaper than triangles on the software renderer.
    Vec2 a = logical((*region)[0]), b = logical((*region)[2]);
    FillRect({std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)}, style.tint);
    return;
  }
  Region points;
  for (Vec2 st : *region) points.push_back(logical(st));
  FillConvex(points.begin(), points.size(), style.tint);
}

void Painter::TexturedQuad(SDL_Texture* texture, const Quad& q, eng::Rect area, const PictureStyle& style) {
  bool radial = false;
  std::optional<Region> shown = FillRegion(style.fill, radial);
  if (!shown) return;

  // A whole picture, or a straight fill of one, on a (possibly turned or mirrored) rectangle
  // takes the renderer's copy path, much cheaper than triangles on the software renderer.
  if (!radial && style.textureOffset.x == 0 && style.textureOffset.y == 0) {
    const Region& r = *shown;
    if (CopyQuad(texture, q, area, {r[0].x, r[0].y, r[2].x - r[0].x, r[2].y - r[0].y}, style)) return;
  }

  // Scrolling: split rectangles where the shifted texture wraps around.
  Vec2 off = style.textureOffset;
  off = {off.x - std::floor(off.x), off.y - std::floor(off.y)};
  struct Piece {
    Region region;
    Vec2 texShift;  // texture coordinate = picture coordinate + shift
  };
  std::array<Piece, 4> pieces;
  size_t pieceCount = 0;
  const Region& r = *shown;
  if (radial || (off.x == 0 && off.y == 0)) {
    pieces[pieceCount++] = {r, {0, 0}};
  } else {
    float s0 = r[0].x, t0 = r[0].y, s1 = r[2].x, t1 = r[2].y;
    struct Span {
      float from, to;
    };
    struct Spans {
      std::array<Span, 2> at;
      size_t count;
    };
    auto splits = [](float a0, float a1, float o) {
      float cut = 1 - o;
      if (cut > a0 && cut < a1) return Spans{{Span{a0, cut}, Span{cut, a1}}, 2};
      return Spans{{Span{a0, a1}, Span{}}, 1};
    };
    Spans ss = splits(s0, s1, off.x), ts = splits(t0, t1, off.y);
    for (size_t i = 0; i < ss.count; ++i)
      for (size_t j = 0; j < ts.count; ++j) {
        auto [sa, sb] = ss.at[i];
        auto [ta, tb] = ts.at[j];
        Vec2 shift{off.x - (sa + off.x >= 1 - 1e-6f ? 1.0f : 0.0f), off.y - (ta + off.y >= 1 - 1e-6f ? 1.0f : 0.0f)};
        pieces[pieceCount++] = {RectRegion(sa, ta, sb, tb), shift};
      }
  }

  // A scrolling picture on a rectangle: each piece is a copy of its part of the texture, far
  // cheaper than triangles on the software renderer (a sheared quad fails at the first
  // piece, before anything is drawn, and takes the triangles).
  if (!radial) {
    bool copied = true;
    for (size_t k = 0; k < pieceCount && copied; ++k) {
      const Region& pr = pieces[k].region;
      copied = CopyQuad(texture, q, area, {pr[0].x, pr[0].y, pr[2].x - pr[0].x, pr[2].y - pr[0].y}, style,
                        pieces[k].texShift);
    }
    if (copied) return;
  }

  SDL_Color c = ToSdl(style.tint);
  vertices_.clear();
  auto vertex = [&](Vec2 st, Vec2 shift) {
    float u = area.x + st.x * area.width, v = area.y + st.y * area.height;
    Vec2 logical = q.bl + (q.br - q.bl) * u + (q.tl - q.bl) * v;
    Vec2 d = D(logical);
    float tx = st.x + shift.x, ty = 1 - (st.y + shift.y);
    if (style.flipX) tx = 1 - tx;
    if (style.flipY) ty = 1 - ty;
    vertices_.push_back({{d.x, d.y}, c, {tx, ty}});
  };
  for (size_t k = 0; k < pieceCount; ++k) {
    const Piece& p = pieces[k];
    for (size_t i = 1; i + 1 < p.region.size(); ++i) {
      vertex(p.region[0], p.texShift);
      vertex(p.region[i], p.texShift);
      vertex(p.region[i + 1], p.texShift);
    }
  }
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

bool Painter::CopyQuad(SDL_Texture* texture, const Quad& q, eng::Rect area, eng::Rect region, const PictureStyle& style,
                       Vec2 shift) {
  Vec2 o = D(q.bl), x = D(q.br) - o, y = D(q.tl) - o;  // drawable pixels, y down
  float w = x.Length(), h = y.Length();
  if (w < 0.5f || h < 0.5f) return true;  // nothing to see
  if (std::fabs(x.x * y.x + x.y * y.y) > 1e-3f * w * h) return false;  // sheared: triangles
  SDL_Rect src{0, 0, 0, 0};
  if (SDL_QueryTexture(texture, nullptr, nullptr, &src.w, &src.h) != 0 || src.w <= 0 || src.h <= 0) return true;
  const CachedTexture* part = part_ && part_->texture == texture ? part_ : nullptr;
  SDL_Rect ink = src;
  if (part) src = {0, 0, part->width, part->height};  // placed as the whole picture
  bool shifted = shift.x != 0 || shift.y != 0;
  bool whole = !shifted && region.x <= 0 && region.y <= 0 && region.width >= 1 && region.height >= 1;
  if (!whole) {
    // The region on whole texels (the copy takes an integer source rectangle), and the part
    // of the quad it is shown on taken from those same texels so that nothing stretches. A
    // scrolled piece shows the texture `shift` further on than its place in the picture.
    float W = static_cast<float>(src.w), H = static_cast<float>(src.h);
    float ts = region.x + shift.x, tt = region.y + shift.y;
    float s0 = style.flipX ? 1 - ts - region.width : ts;
    float t0 = style.flipY ? tt : 1 - tt - region.height;  // texture rows run down
    int x0 = static_cast<int>(std::lround(s0 * W)), x1 = static_cast<int>(std::lround((s0 + region.width) * W));
    int y0 = static_cast<int>(std::lround(t0 * H)), y1 = static_cast<int>(std::lround((t0 + region.height) * H));
    if (x1 <= x0 || y1 <= y0) return true;
    float rs0 = static_cast<float>(style.flipX ? src.w - x1 : x0) / W - shift.x;
    float rt0 = static_cast<float>(style.flipY ? y0 : src.h - y1) / H - shift.y;
    area = {area.x + rs0 * area.width, area.y + rt0 * area.height, area.width * static_cast<float>(x1 - x0) / W,
            area.height * static_cast<float>(y1 - y0) / H};
    src = {x0, y0, x1 - x0, y1 - y0};
  }
  bool mirrored = x.x * y.y - x.y * y.x > 0;  // y should point up the screen from x
  Vec2 centre = o + x * (area.x + area.width / 2) + y * (area.y + area.height / 2);
  float dw = w * area.width, dh = h * area.height;
  SDL_FRect dst{centre.x - dw / 2, centre.y - dh / 2, dw, dh};
  double angle = std::atan2(x.y, x.x) * eng::kRadToDeg;
  int flip = SDL_FLIP_NONE;
  if (style.flipX) flip ^= SDL_FLIP_HORIZONTAL;
  if (style.flipY != mirrored) flip ^= SDL_FLIP_VERTICAL;
  if (std::fabs(angle) < 1e-3) angle = 0;
  if (software_ && whole) {
    // The software renderer scales and turns on every copy, slowly: a picture that keeps its
    // size and angle is drawn from a copy made in that pose.
    TextureCache::Pose pose{static_cast<int>(std::lround(dw)), static_cast<int>(std::lround(dh)), angle, flip};
    if (!pose.turned() && pose.w == src.w && pose.h == src.h) {
      // Shown at its own size but for a fraction of a pixel (a shape rasterised a pixel off
      // the size it is shown at): copied as it is on whole pixels, not resampled each frame.
      dst = {std::round(centre.x - static_cast<float>(src.w) / 2), std::round(centre.y - static_cast<float>(src.h) / 2),
             static_cast<float>(src.w), static_cast<float>(src.h)};
      if (part) {
        dst = {dst.x + static_cast<float>(part->inkX), dst.y + static_cast<float>(part->inkY),
               static_cast<float>(ink.w), static_cast<float>(ink.h)};
        src = ink;
        part = nullptr;
      }
    } else if (pose.turned() || pose.w != src.w || pose.h != src.h)
      if (SDL_Texture* posed = cache_.Posed(renderer_, texture, pose)) {
        int pw = 0, ph = 0;
        SDL_QueryTexture(posed, nullptr, nullptr, &pw, &ph);
        texture = posed;
        src = {0, 0, pw, ph};
        // On whole pixels, so that the copy is not resampled again.
        dst = {std::round(centre.x - static_cast<float>(pw) / 2), std::round(centre.y - static_cast<float>(ph) / 2),
               static_cast<float>(pw), static_cast<float>(ph)};
        angle = 0;
        flip = SDL_FLIP_NONE;
      }
  }
  if (part) return true;  // not at its own size after all: nothing drawn rather than the wrong part
  SDL_Color c = ToSdl(style.tint);
  // On the software renderer's window, the painter's own copy: scaled, turned or mirrored,
  // bilinear in one pass where SDL takes three; at its own size, a plain loop (SDL's blended
  // copy with a tint or a fade is a generic per-pixel one, several times slower).
  bool resampled = angle != 0 || flip != SDL_FLIP_NONE || std::fabs(dst.w - static_cast<float>(src.w)) > 1e-3f ||
                   std::fabs(dst.h - static_cast<float>(src.h)) > 1e-3f;
  if (software_) {
    SDL_Surface* target = WindowPixels();
    Texels pixels;
    int lockedPitch = 0;
    void* locked = nullptr;
    // A streaming texture of this painter: read in place (the software renderer's lock is the
    // texture's own pixels, no copy).
    if (target && SDL_LockTexture(texture, nullptr, &locked, &lockedPitch) == 0) {
      int tw = 0, th = 0;
      SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
      pixels = {locked, lockedPitch, tw, th};
    }
    // From a whole pixel, as SDL's software renderer places a copy (it truncates), so that a
    // picture lands where SDL's own copy put it; an upright one at SDL's whole-pixel size too.
    auto truncated = [](float v) { return static_cast<float>(static_cast<int>(v)); };
    SDL_FRect placed{truncated(dst.x), truncated(dst.y), dst.w, dst.h};
    if (angle == 0) placed = {truncated(dst.x), truncated(dst.y), truncated(dst.w), truncated(dst.h)};
    if (!resampled) placed = {truncated(dst.x), truncated(dst.y), static_cast<float>(src.w), static_cast<float>(src.h)};
    bool drawn = pixels.pixels && AffineCopy(target, ClipOn(target), pixels, {src, placed, angle, flip}, c);
    if (locked) SDL_UnlockTexture(texture);
    if (drawn) return true;
  }
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  const SDL_Rect* from = whole ? nullptr : &src;
  SDL_RenderCopyExF(renderer_, texture, from, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

void Painter::SignText(const std::string& text, const Quad& q, const TextStyle& style) {
  signature_.Mix(0x7e47ull);
  signature_.Add(std::string_view(text));
  Sign(q);
  signature_.Add(style.size);
  Sign(style.color);
  signature_.Add(static_cast<int>(style.align));
  signature_.Add(style.bold);
  signature_.Add(style.bestFit);
}

const CachedTexture* Painter::TextTexture(const std::string& text, int pixelSize, bool bold, int wrapWidth, int align,
                                          SDL_Color rgb) {
  std::string& key = key_;
  key.assign("text:");
  for (int n : {pixelSize, bold ? 1 : 0, wrapWidth, align, int{rgb.r}, int{rgb.g}, int{rgb.b}}) {
    AppendNumber(key, n);
    key += ':';
  }
  key += text;
  if (auto* t = cache_.Find(key)) return t;
  TTF_Font* font = fonts_.Text(pixelSize, bold);
  if (!font) return nullptr;
  // What the text font lacks (emoji) is drawn from the emoji font, glyph run by glyph run.
  SDL_Surface* s = RenderTextWithFallback(font, fonts_.Emoji(), text, SDL_Color{rgb.r, rgb.g, rgb.b, 255}, wrapWidth, align);
  // On the software renderer, only the text's ink becomes a texture (the rest of a wrapped
  // text's surface, as wide as its wrap width, is transparent): less to copy and to fault in.
  const SDL_Rect ink = software_ ? InkBounds(s, 1) : SDL_Rect{0, 0, 0, 0};
  if (ink.w <= 0 || (ink.w == s->w && ink.h == s->h)) return &PutSurface(key, s);
  SDL_Surface* part = SDL_CreateRGBSurfaceWithFormatFrom(static_cast<Uint8*>(s->pixels) + ink.y * s->pitch + ink.x * 4,
                                                         ink.w, ink.h, 32, s->pitch, SDL_PIXELFORMAT_ARGB8888);
  if (!part) return &PutSurface(key, s);
  SDL_Texture* tex = TextureCache::FromSurface(renderer_, part, true);
  const CachedTexture& put = cache_.PutPart(key, tex, s->w, s->h, ink.x, ink.y);
  SDL_FreeSurface(s);
  return &put;
}

SDL_Texture* Painter::WholeText(const CachedTexture& t) {
  std::string key = key_;
  key += "\x01whole";
  if (auto* w = cache_.Find(key)) return w->texture;
  int iw = 0, ih = 0, pitch = 0;
  void* pixels = nullptr;
  if (SDL_QueryTexture(t.texture, nullptr, nullptr, &iw, &ih) != 0) return nullptr;
  SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, t.width, t.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!whole) return nullptr;
  if (SDL_LockTexture(t.texture, nullptr, &pixels, &pitch) != 0) {
    SDL_FreeSurface(whole);
    return nullptr;
  }
  for (int y = 0; y < ih; ++y)
    std::memcpy(static_cast<Uint8*>(whole->pixels) + (t.inkY + y) * whole->pitch + t.inkX * 4,
                static_cast<const Uint8*>(pixels) + y * pitch, static_cast<size_t>(iw) * 4);
  SDL_UnlockTexture(t.texture);
  return PutSurface(key, whole).texture;
}

bool Painter::CopiedAtOwnSize(const Quad& q, eng::Rect area, int w, int h) const {
  Vec2 o = D(q.bl), x = D(q.br) - o, y = D(q.tl) - o;
  float qw = x.Length(), qh = y.Length();
  if (qw < 0.5f || qh < 0.5f || std::fabs(x.x * y.x + x.y * y.y) > 1e-3f * qw * qh) return false;
  if (x.x * y.y - x.y * y.x > 0 || std::fabs(std::atan2(x.y, x.x) * eng::kRadToDeg) >= 1e-3) return false;
  return std::lround(qw * area.width) == w && std::lround(qh * area.height) == h;
}

void Painter::Text(const std::string& text, const Quad& q, const TextStyle& style) {
  if (text.empty() || (style.color.a <= 0 && !warming_)) return;
  eng::Rect area;
  if (signing_) {
    StartItem();
    SignText(text, q, style);
    // A text that does not fit its rectangle shows beyond it: its pixels are where its
    // texture lands.
    if (TextLayout(text, q, style, area)) {
      auto at = [&](float u, float v) { return q.bl + (q.br - q.bl) * u + (q.tl - q.bl) * v; };
      float u0 = area.x, u1 = area.x + area.width, v0 = area.y, v1 = area.y + area.height;
      EndItemAround({q.bl, q.tl, q.tr, q.br, at(u0, v0), at(u0, v1), at(u1, v1), at(u1, v0)});
    } else {
      EndItemAround({q.bl, q.tl, q.tr, q.br});
    }
    return;
  }
  const CachedTexture* t = TextLayout(text, q, style, area);
  if (warming_) {
    if (t) cache_.Keep(key_, warmLife_);  // key_ holds the size it fitted at
    return;
  }
  if (!t) return;
  PictureStyle ps;
  ps.tint = {1, 1, 1, style.color.a};
  int tw = 0, th = 0;
  SDL_QueryTexture(t->texture, nullptr, nullptr, &tw, &th);
  if (tw == t->width && th == t->height) {
    TexturedQuad(t->texture, q, area, ps);
  } else if (CopiedAtOwnSize(q, area, t->width, t->height)) {
    // Placed as the whole text would be, its ink copied where it lies in it.
    part_ = t;
    TexturedQuad(t->texture, q, area, ps);
    part_ = nullptr;
  } else if (SDL_Texture* whole = WholeText(*t)) {
    TexturedQuad(whole, q, area, ps);  // scaled or turned: resampled from the whole picture, as ever
  }
}

const CachedTexture* Painter::TextLayout(const std::string& text, const Quad& q, const TextStyle& style,
                                         eng::Rect& area) {
  float W = Vec2::Distance(D(q.br), D(q.bl)), H = Vec2::Distance(D(q.tl), D(q.bl));
  if (W < 1 || H < 1) return nullptr;
  int column = static_cast<int>(style.align) % 3;  // left, centre, right
  int row = static_cast<int>(style.align) / 3;     // upper, middle, lower
  int wrapAlign = column == 0 ? TTF_WRAPPED_ALIGN_LEFT : column == 1 ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_RIGHT;
  int px = std::max(4, static_cast<int>(std::lround(style.size * box_.scale)));
  // Rasterised in its colour, so that drawing it needs no colour modulation (three times
  // slower on the software renderer); only a fade's alpha is applied at draw time.
  SDL_Color rgb = ToSdl(style.color);
  const CachedTexture* t = TextTexture(text, px, style.bold, static_cast<int>(W), wrapAlign, rgb);
  while (style.bestFit && t && t->height > H && px > 8) {
    px = std::max(8, px * 9 / 10);
    t = TextTexture(text, px, style.bold, static_cast<int>(W), wrapAlign, rgb);
  }
  if (!t || !t->texture) return nullptr;
  float fw = static_cast<float>(t->width) / W, fh = static_cast<float>(t->height) / H;
  area = {column == 0 ? 0 : column == 1 ? (1 - fw) / 2 : 1 - fw, row == 0 ? 1 - fh : row == 1 ? (1 - fh) / 2 : 0, fw, fh};
  return t;
}

}  // namespace player
