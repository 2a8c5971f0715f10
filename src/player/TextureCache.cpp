#include "player/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "player/PainterPixels.h"

namespace player {

const CachedTexture* TextureCache::Find(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  // An entry whose owner has died counts as a miss at once, without waiting for EndFrame to sweep
  // it.
  if (it->second.hasOwner && it->second.owner.expired()) {
    Destroy(it->second.texture);
    entries_.erase(it);
    return nullptr;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

const CachedTexture& TextureCache::Put(const std::string& key, SDL_Texture* texture, std::weak_ptr<const void> owner,
                                       bool hasOwner) {
  auto& e = entries_[key];
  if (e.texture && e.texture != texture) Destroy(e.texture);
  e.texture = texture;
  e.width = e.height = 0;
  e.inkX = e.inkY = 0;
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &e.width, &e.height);
  e.owner = std::move(owner);
  e.hasOwner = hasOwner;
  e.lastUsed = frame_;
  return e;
}

const CachedTexture& TextureCache::PutPart(const std::string& key, SDL_Texture* texture, int pictureWidth,
                                           int pictureHeight, int inkX, int inkY) {
  Put(key, texture);
  CachedTexture& e = entries_[key];
  if (texture) {
    e.width = pictureWidth;
    e.height = pictureHeight;
    e.inkX = inkX;
    e.inkY = inkY;
  }
  return e;
}

void TextureCache::Keep(const std::string& key, std::weak_ptr<const void> life) {
  if (auto it = entries_.find(key); it != entries_.end()) it->second.keptWhile = std::move(life);
}

SDL_Texture* TextureCache::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface, bool readable) {
  if (!surface) return nullptr;
  SDL_Texture* t = nullptr;
  if (readable && surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
    t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (t && SDL_UpdateTexture(t, nullptr, surface->pixels, surface->pitch) != 0) {
      SDL_DestroyTexture(t);
      t = nullptr;
    }
  }
  if (!t) t = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Emoji come at one bitmap size and are drawn at many: nearest pixels would show blocks.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  return t;
}

namespace {

// The pixel size of the bounding box of a w x h picture turned by `angle` degrees.
SDL_Point TurnedSize(const TextureCache::Pose& pose) {
  // An upright picture, flipped or not, fills its box exactly and needs no margin.
  if (pose.angle == 0) return {pose.w, pose.h};
  double r = pose.angle * 3.14159265358979323846 / 180, c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
  // A pixel of margin on each side for the smoothed edge, and as much more as puts the
  // picture on whole pixels in the middle.
  auto side = [](double needed, int picture) {
    int n = static_cast<int>(std::ceil(needed)) + 2;
    // Makes the box differ from the picture by an even number. A side of 10 that needs 14.1 gives
    // 15 + 2 = 17, then 18, which leaves 4 whole pixels on each side.
    return n + (n - picture) % 2;
  };
  return {side(pose.w * c + pose.h * s, pose.w), side(pose.w * s + pose.h * c, pose.h)};
}

// A posed copy once made: drawn blended and smoothed like the picture it came from; a failed
// one is let go.
SDL_Texture* Finished(SDL_Texture* t, bool ok) {
  if (!ok) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

}  // namespace

SDL_Texture* TextureCache::Posed(SDL_Renderer* renderer, SDL_Texture* base, const Pose& pose) {
  if (!base || pose.w <= 0 || pose.h <= 0) return nullptr;
  SDL_Point box = TurnedSize(pose);
  if (static_cast<int64_t>(box.x) * box.y > kLargestVariantPixels) return nullptr;
  PoseKey key{pose.w, pose.h, static_cast<int>(std::lround(pose.angle * 100)), pose.flip};
  Variants& v = variants_[base];
  for (Variant& made : v.made)
    if (made.key == key) {
      made.lastUsed = frame_;
      return made.texture;
    }
  if (v.askedFrame != frame_) {
    // Swapped rather than moved, so both lists keep their storage from frame to frame.
    std::swap(v.askedBefore, v.askedNow);
    if (v.askedFrame + 1 != frame_) v.askedBefore.clear();
    v.askedNow.clear();
    v.askedFrame = frame_;
  }
  if (std::find(v.askedNow.begin(), v.askedNow.end(), key) == v.askedNow.end()) v.askedNow.push_back(key);
  auto oldest = std::min_element(v.made.begin(), v.made.end(),
                                 [](const Variant& a, const Variant& b) { return a.lastUsed < b.lastUsed; });
  // A picture shown in more poses at once than it keeps copies of (a ring of one shape at
  // twenty angles) is drawn directly in the others, for good: making a copy to throw out one
  // drawn this same frame would remake every copy every frame.
  bool full = v.made.size() >= kVariantsPerTexture;
  if (full && oldest->lastUsed == frame_) return nullptr;
  if (std::find(v.askedBefore.begin(), v.askedBefore.end(), key) == v.askedBefore.end()) {
    ++posesPutOff_;
    return nullptr;
  }
  SDL_Texture* t = MakePosed(renderer, base, pose);
  if (!t) return nullptr;
  if (full) {
    SDL_DestroyTexture(oldest->texture);
    v.made.erase(oldest);
  }
  v.made.push_back({key, t, frame_});
  return t;
}

SDL_Texture* TextureCache::MakePosedInPlace(SDL_Renderer* renderer, SDL_Texture* base, const Pose& pose) {
  // Only the software renderer's lock is the texture's own pixels.
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) return nullptr;
  Uint32 format = 0;
  int access = 0, bw = 0, bh = 0;
  if (SDL_QueryTexture(base, &format, &access, &bw, &bh) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
      access != SDL_TEXTUREACCESS_STREAMING)
    return nullptr;
  SDL_Point box = TurnedSize(pose);
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, box.x, box.y);
  if (!t) return nullptr;
  void* from = nullptr;
  void* to = nullptr;
  int fromPitch = 0, toPitch = 0;
  bool ok = false;
  if (SDL_LockTexture(base, nullptr, &from, &fromPitch) == 0) {
    if (SDL_LockTexture(t, nullptr, &to, &toPitch) == 0) {
      for (int y = 0; y < box.y; ++y) std::memset(static_cast<Uint8*>(to) + y * toPitch, 0, static_cast<size_t>(box.x) * 4);
      SDL_Surface* target = SDL_CreateRGBSurfaceWithFormatFrom(to, box.x, box.y, 32, toPitch, SDL_PIXELFORMAT_ARGB8888);
      if (target) {
        SDL_FRect dst{static_cast<float>((box.x - pose.w) / 2), static_cast<float>((box.y - pose.h) / 2),
                      static_cast<float>(pose.w), static_cast<float>(pose.h)};
        ok = AffineCopy(target, {0, 0, box.x, box.y}, {from, fromPitch, bw, bh}, {{0, 0, bw, bh}, dst, pose.angle, pose.flip},
                        {255, 255, 255, 255}, CopyMode::Replace);
        SDL_FreeSurface(target);
      }
      SDL_UnlockTexture(t);
    }
    SDL_UnlockTexture(base);
  }
  return Finished(t, ok);
}

SDL_Texture* TextureCache::MakePosed(SDL_Renderer* renderer, SDL_Texture* base, const Pose& pose) {
  // The painter's own one-pass copy where it can read the picture; SDL's turned copy (scale,
  // then rotate, a few milliseconds for a large picture) elsewhere.
  if (SDL_Texture* t = MakePosedInPlace(renderer, base, pose)) return t;
  SDL_Point box = TurnedSize(pose);
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, box.x, box.y);
  if (!t) return nullptr;
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  SDL_BlendMode baseBlend = SDL_BLENDMODE_BLEND, drawBlend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(base, &baseBlend);
  SDL_GetRenderDrawBlendMode(renderer, &drawBlend);
  Uint8 r = 255, g = 255, b = 255, a = 255, dr = 0, dg = 0, db = 0, da = 0;
  SDL_GetTextureColorMod(base, &r, &g, &b);
  SDL_GetTextureAlphaMod(base, &a);
  SDL_GetRenderDrawColor(renderer, &dr, &dg, &db, &da);
  // A straight copy of the pixels, alpha included: no blending, no tint.
  bool ok = SDL_SetRenderTarget(renderer, t) == 0;
  if (ok) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(base, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(base, 255, 255, 255);
    SDL_SetTextureAlphaMod(base, 255);
    SDL_Rect dst{(box.x - pose.w) / 2, (box.y - pose.h) / 2, pose.w, pose.h};
    ok = SDL_RenderCopyEx(renderer, base, nullptr, &dst, pose.angle, nullptr, static_cast<SDL_RendererFlip>(pose.flip)) == 0;
    SDL_SetRenderTarget(renderer, target);
  }
  SDL_SetTextureBlendMode(base, baseBlend);
  SDL_SetTextureColorMod(base, r, g, b);
  SDL_SetTextureAlphaMod(base, a);
  SDL_SetRenderDrawBlendMode(renderer, drawBlend);
  SDL_SetRenderDrawColor(renderer, dr, dg, db, da);
  return Finished(t, ok);
}

void TextureCache::Destroy(SDL_Texture* texture) {
  if (!texture) return;
  // The record must go with its base: a later texture could get the same address and would inherit
  // copies of another picture.
  if (auto it = variants_.find(texture); it != variants_.end()) {
    for (Variant& v : it->second.made) SDL_DestroyTexture(v.texture);
    variants_.erase(it);
  }
  SDL_DestroyTexture(texture);
}

size_t TextureCache::scaledCount() const {
  size_t n = 0;
  for (auto& [base, v] : variants_) n += v.made.size();
  return n;
}

void TextureCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    bool stale = (it->second.hasOwner && it->second.owner.expired()) ||
                 (frame_ - it->second.lastUsed > kUnusedFramesBeforeFree && it->second.keptWhile.expired());
    if (stale) {
      Destroy(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& [base, v] : variants_)
    std::erase_if(v.made, [this](const Variant& made) {
      bool stale = frame_ - made.lastUsed > kUnusedFramesBeforeFree;
      if (stale) SDL_DestroyTexture(made.texture);
      return stale;
    });
}

// Has to run while the renderer still exists, because destroying an SDL renderer frees its
// textures too. Destroy removes the copies of each entry's texture, and the second loop frees
// those of any base that has no entry.
void TextureCache::Clear() {
  for (auto& [k, e] : entries_) Destroy(e.texture);
  entries_.clear();
  for (auto& [base, v] : variants_)
    for (Variant& made : v.made) SDL_DestroyTexture(made.texture);
  variants_.clear();
}

}  // namespace player
