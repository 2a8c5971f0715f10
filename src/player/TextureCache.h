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
  // The texture may hold only a part of the width x height picture, the rest transparent:
  // this part's top left corner in the picture (a text cropped to its ink).
  int inkX = 0, inkY = 0;
  std::weak_ptr<const void> owner;  // when set and expired, the entry is stale
  bool hasOwner = false;
  uint64_t lastUsed = 0;
  std::weak_ptr<const void> keptWhile;  // while it lives, the entry stays however long unused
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
  // As Put, for a texture that is the part of a `pictureWidth` x `pictureHeight` picture at
  // (inkX, inkY).
  const CachedTexture& PutPart(const std::string& key, SDL_Texture* texture, int pictureWidth, int pictureHeight,
                               int inkX, int inkY);
  // Keeps the entry for `key` (if any) however long it goes unused, while `life` lives: the
  // textures of a scene, some of which show only late in it.
  void Keep(const std::string& key, std::weak_ptr<const void> life);
  // Makes a texture of a 32-bit ARGB surface; the surface is freed. `readable`: a streaming
  // texture, whose pixels the painter reads in place (SDL_LockTexture) on the software
  // renderer for its own copies.
  static SDL_Texture* FromSurface(SDL_Renderer* renderer, SDL_Surface* surface, bool readable = false);
  // How a picture is shown: its size in pixels, turned by `angle` degrees (clockwise, about
  // its centre) and flipped (SDL_RendererFlip bits).
  struct Pose {
    int w = 0, h = 0;
    double angle = 0;
    int flip = 0;
    bool turned() const { return angle != 0 || flip != 0; }
  };
  // `base` (a texture of this cache) drawn in `pose` with linear filtering, or nullptr; a
  // turned pose yields its bounding box, to be drawn unturned about the same centre. A pose
  // is made only when it was also asked for in the frame before, so that one that changes
  // every frame (a scale or rotation tween) costs nothing and never fills the cache.
  SDL_Texture* Posed(SDL_Renderer* renderer, SDL_Texture* base, const Pose& pose);
  void EndFrame();
  void Clear();
  // How many times Posed put a pose off to a later frame: what was drawn unposed meanwhile
  // shows slightly other pixels once drawn from its pose.
  uint64_t posesPutOff() const { return posesPutOff_; }
  size_t size() const { return entries_.size(); }
  size_t scaledCount() const;

 private:
  // A pose as compared: the angle in hundredths of a degree.
  struct PoseKey {
    int w, h, angle, flip;
    bool operator==(const PoseKey&) const = default;
  };
  struct Variant {
    PoseKey key;
    SDL_Texture* texture = nullptr;
    uint64_t lastUsed = 0;
  };
  struct Variants {
    uint64_t askedFrame = 0;
    std::vector<PoseKey> askedNow, askedBefore;  // poses asked this frame and the one before
    std::vector<Variant> made;
  };
  static constexpr size_t kVariantsPerTexture = 4;
  static constexpr int kLargestVariantPixels = 2048 * 2048;

  // Destroys a texture of an entry and every scaled copy of it.
  void Destroy(SDL_Texture* texture);
  static SDL_Texture* MakePosed(SDL_Renderer* renderer, SDL_Texture* base, const Pose& pose);
  // The same by the painter's own copy, on the software renderer from a readable picture
  // (the copy readable in turn); nullptr where that does not apply.
  static SDL_Texture* MakePosedInPlace(SDL_Renderer* renderer, SDL_Texture* base, const Pose& pose);

  std::unordered_map<std::string, CachedTexture> entries_;
  std::unordered_map<SDL_Texture*, Variants> variants_;
  uint64_t frame_ = 0;
  uint64_t posesPutOff_ = 0;
};

}  // namespace player
