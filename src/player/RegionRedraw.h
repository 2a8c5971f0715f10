#pragma once
// Draws a frame by what changed since the one on screen. Signing a frame (Painter's
// BeginSignature) keeps the list of what it draws; the next drawn frame's list is compared
// with it (ChangedRegion), and only the areas of the items that changed are drawn again,
// each as a pass over the whole frame clipped to it, then presented alone where the renderer
// draws into the window's own pixels (SDL's software renderer: the window surface's update
// rectangles). The pixels are those of a whole redraw: every item is still drawn in order,
// the clip only keeps its pixels outside the areas untouched, and those are the pixels of the
// items both frames share. Everything else draws and presents the whole frame: the first
// one, a window whose picture was spoiled, a renderer that presents only whole frames, or a
// change that covers most of the picture.
//
// One thing changes a picture without changing what is drawn: a scaled or turned picture is
// drawn unposed on its first frame in a pose and from its posed copy after (TextureCache::
// Posed), with slightly other pixels. So when a frame drew something unposed, what changed in
// it is drawn once more on the next frame, which then settles on the posed pixels.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "player/ChangedRegion.h"
#include "player/Painter.h"
#include "player/WindowRenderer.h"

namespace player {

class RegionRedraw {
 public:
  // At most this many passes a frame; nearer areas are merged (each pass walks the frame:
  // on level 1, two or four passes cost the least, one a tenth more, twelve a fifth more).
  static constexpr size_t kMostPasses = 4;
  // Two areas whose union costs this many more pixels than they do apart are one pass.
  static constexpr int64_t kPassSlackPixels = 96 * 96;
  // Past this share of the picture, one whole redraw is cheaper than the passes.
  static constexpr double kMostOfThePicture = 0.6;

  // Draws the whole frame through the painter (BeginFrame onwards, no EndFrame).
  using Paint = std::function<void()>;

  // `window`: where the renderer presents (PresentKindOf says how).
  RegionRedraw(Painter& painter, SDL_Window* window);

  // The signature of the frame `paint` would draw (nothing is drawn); its items are kept
  // for the next DrawAndPresent.
  uint64_t Sign(const Paint& paint);
  // The painter's textures were freed (low memory, the background): the next frame is drawn
  // whole, and once more as its pictures settle on their posed copies.
  void Forget() { hasShown_ = false; }
  // True when the picture on screen is to be drawn again even with an unchanged signature.
  bool unsettled() const { return !settle_.empty() || !hasShown_; }
  // Draws the frame last signed and presents it: only what changed since the last one drawn,
  // or all of it when `whole` (or wherever a part cannot be drawn alone).
  void DrawAndPresent(const Paint& paint, bool whole);

  // What the last DrawAndPresent drew: the whole picture, or these areas (none: nothing).
  bool drewWhole() const { return drewWhole_; }
  const std::vector<SDL_Rect>& drawnAreas() const { return areas_; }

 private:
  void DrawWhole(const Paint& paint);
  void DrawAreas(const Paint& paint);

  Painter& painter_;
  SDL_Window* window_;
  PresentKind present_;
  DrawnItems shown_, signed_;
  bool hasShown_ = false;
  ChangeFinder finder_;
  std::vector<SDL_Rect> areas_, changed_, settle_;
  bool drewWhole_ = false;
};

}  // namespace player
