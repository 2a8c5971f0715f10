#pragma once
// Textures made once and reused: emoji glyphs, rasterised shapes and rendered text, and
// copies of them at the size they are shown at for renderers that scale slowly. An entry
// not used for a while is freed, so changing texts do not pile up.
#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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
  // `base` (a texture of this cache) scaled to w x h with linear filtering, or nullptr. A
  // size is made only when it was also asked for in the frame before, so that a size that
  // changes every frame (a scale tween) costs nothing and never fills the cache.
  SDL_Texture* Scaled(SDL_Renderer* renderer, SDL_Texture* base, int w, int h);
  void EndFrame();
  void Clear();
  size_t size() const { return entries_.size(); }
  size_t scaledCount() const;

 private:
  struct Variant {
    int w = 0, h = 0;
    SDL_Texture* texture = nullptr;
    uint64_t lastUsed = 0;
  };
  struct Variants {
    uint64_t askedFrame = 0;
    std::vector<std::pair<int, int>> askedNow, askedBefore;  // sizes asked this frame and the one before
    std::vector<Variant> made;
  };
  static constexpr size_t kVariantsPerTexture = 4;
  static constexpr int kLargestVariantPixels = 2048 * 2048;

  // Destroys a texture of an entry and every scaled copy of it.
  void Destroy(SDL_Texture* texture);
  static SDL_Texture* MakeScaled(SDL_Renderer* renderer, SDL_Texture* base, int w, int h);

  std::unordered_map<std::string, CachedTexture> entries_;
  std::unordered_map<SDL_Texture*, Variants> variants_;
  uint64_t frame_ = 0;
};

}  // namespace player
