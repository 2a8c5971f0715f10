#include "player/RegionRedraw.h"

#include <algorithm>

namespace player {

RegionRedraw::RegionRedraw(Painter& painter, SDL_Window* window)
    : painter_(painter), window_(window), present_(PresentKindOf(painter.renderer(), window)) {}

uint64_t RegionRedraw::Sign(const Paint& paint) {
  painter_.BeginSignature(&signed_);
  paint();
  return painter_.EndSignature();
}

void RegionRedraw::DrawAndPresent(const Paint& paint, bool whole) {
  areas_.clear();
  changed_.clear();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(painter_.renderer(), &w, &h);
  // What changed is found even for a whole redraw: it is what settles on the next frame.
  if (hasShown_) finder_.Find(shown_, signed_, changed_);
  bool all = whole || !hasShown_ || present_ == PresentKind::WholeFrames;
  if (!all) {
    areas_ = changed_;
    areas_.insert(areas_.end(), settle_.begin(), settle_.end());
    // Inside the picture: what lay beyond it (a window that shrank) is not there to draw.
    const SDL_Rect target{0, 0, w, h};
    for (SDL_Rect& r : areas_)
      if (!SDL_IntersectRect(&r, &target, &r)) r = {0, 0, 0, 0};
    MergeAreas(areas_, kMostPasses, kPassSlackPixels);
    all = static_cast<double>(PixelsOf(areas_)) > kMostOfThePicture * w * h;
  }
  const uint64_t putOff = painter_.cache().posesPutOff();
  if (all) DrawWhole(paint);
  else DrawAreas(paint);
  drewWhole_ = all;
  settle_.clear();
  if (painter_.cache().posesPutOff() != putOff) {
    // Drawn unposed this time: its posed pixels come next frame.
    if (hasShown_) settle_ = changed_;
    else settle_.push_back({0, 0, w, h});
  }
  shown_.swap(signed_);
  hasShown_ = true;
}

void RegionRedraw::DrawWhole(const Paint& paint) {
  areas_.clear();
  painter_.SetRedrawRegion(nullptr);
  paint();
  painter_.EndFrame();
  SDL_RenderPresent(painter_.renderer());
}

void RegionRedraw::DrawAreas(const Paint& paint) {
  // Nothing changed that shows (an item outside the picture): the screen is right as it is.
  if (areas_.empty()) return;
  for (const SDL_Rect& area : areas_) {
    painter_.SetRedrawRegion(&area);
    paint();
  }
  painter_.SetRedrawRegion(nullptr);
  painter_.EndFrame();
  SDL_RenderFlush(painter_.renderer());
  SDL_UpdateWindowSurfaceRects(window_, areas_.data(), static_cast<int>(areas_.size()));
}

}  // namespace player
