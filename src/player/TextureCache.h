#pragma once
// Textures made once and reused: emoji glyphs, rasterised shapes and rendered text. An
// entry not used for a while is freed, so changing texts do not pile up.
#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace player {

struct CachedTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  std::weak_ptr<const void> owner;  // when set and expired, the entry is stale
  bool hasOwner = false;
  uint64_t lastUsed = 0;
};

class TextureCache {
 public:
  static constexpr uint64_t kUnusedFramesBeforeFree = 120;

  TextureCache() = default;
  ~TextureCache() { Clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The live entry for `key`, or nullptr.
  const CachedTexture* Find(const std::string& key);
  // Takes the texture over (it is destroyed with the entry).
  const CachedTexture& Put(const std::string& key, SDL_Texture* texture, std::weak_ptr<const void> owner = {},
                           bool hasOwner = false);
  // Makes a texture of a 32-bit ARGB surface; the surface is freed.
  static SDL_Texture* FromSurface(SDL_Renderer* renderer, SDL_Surface* surface);
  void EndFrame();
  void Clear();
  size_t size() const { return entries_.size(); }

 private:
  std::unordered_map<std::string, CachedTexture> entries_;
  uint64_t frame_ = 0;
};

}  // namespace player
