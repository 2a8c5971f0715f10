/*
 * Builds the drawing objects in dependency order: the painter needs the renderer and fonts, the
 * drawer needs the painter, the warm-up needs both. The first failure stops the building.
 */
#include "player/OffscreenDrawing.h"

#include "player/CommandLine.h"

namespace player {

bool OffscreenDrawing::Open() {
  video = Video::OpenOffscreen(error);
  if (!video) return false;
  const PlayerOptions defaults;
  fonts = FontLibrary::Open(defaults.fontPath, defaults.emojiFontPath, error);
  if (!fonts) return false;
  painter = std::make_unique<Painter>(video->renderer(), *fonts);
  drawer = std::make_unique<SceneDrawer>(*painter);
  warmUp = std::make_unique<SceneWarmUp>(*painter, *drawer);
  return true;
}

}  // namespace player
