#include "player/TextureCache.h"

namespace player {

const CachedTexture* TextureCache::Find(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  if (it->second.hasOwner && it->second.owner.expired()) {
    SDL_DestroyTexture(it->second.texture);
    entries_.erase(it);
    return nullptr;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

const CachedTexture& TextureCache::Put(const std::string& key, SDL_Texture* texture, std::weak_ptr<const void> owner,
                                       bool hasOwner) {
  auto& e = entries_[key];
  if (e.texture && e.texture != texture) SDL_DestroyTexture(e.texture);
  e.texture = texture;
  e.width = e.height = 0;
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &e.width, &e.height);
  e.owner = std::move(owner);
  e.hasOwner = hasOwner;
  e.lastUsed = frame_;
  return e;
}

SDL_Texture* TextureCache::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Emoji come at one bitmap size and are drawn at many: nearest pixels would show blocks.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  return t;
}

void TextureCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    bool stale = (it->second.hasOwner && it->second.owner.expired()) ||
                 frame_ - it->second.lastUsed > kUnusedFramesBeforeFree;
    if (stale) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::Clear() {
  for (auto& [k, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  entries_.clear();
}

}  // namespace player
