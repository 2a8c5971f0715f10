#pragma once
// The game drawn on the offscreen video with the player's default fonts: what the pixel tests
// and the drawn-frame benchmarks draw with.
#include <memory>
#include <string>

#include "player/FontLibrary.h"
#include "player/Painter.h"
#include "player/SceneDrawer.h"
#include "player/SceneWarmUp.h"
#include "player/Video.h"

namespace player {

struct OffscreenDrawing {
  std::unique_ptr<Video> video;
  std::unique_ptr<FontLibrary> fonts;
  std::unique_ptr<Painter> painter;
  std::unique_ptr<SceneDrawer> drawer;
  std::unique_ptr<SceneWarmUp> warmUp;  // follows no engine until asked to (warmUp->Follow)
  std::string error;

  // False, with `error` set, when the offscreen video or a default font is missing.
  bool Open();
};

}  // namespace player
