#pragma once
// The player's drawing on the offscreen video, for tests that look at pixels.
#include <memory>
#include <string>

#include "player/CommandLine.h"
#include "player/FontLibrary.h"
#include "player/Painter.h"
#include "player/SceneDrawer.h"
#include "player/Video.h"

namespace test_pixels {

struct OffscreenDrawing {
  std::unique_ptr<player::Video> video;
  std::unique_ptr<player::FontLibrary> fonts;
  std::unique_ptr<player::Painter> painter;
  std::unique_ptr<player::SceneDrawer> drawer;
  std::string error;

  // False, with `error` set, when the offscreen video or a default font is missing.
  bool Open() {
    video = player::Video::OpenOffscreen(error);
    if (!video) return false;
    player::PlayerOptions o;
    fonts = player::FontLibrary::Open(o.fontPath, o.emojiFontPath, error);
    if (!fonts) return false;
    painter = std::make_unique<player::Painter>(video->renderer(), *fonts);
    drawer = std::make_unique<player::SceneDrawer>(*painter);
    return true;
  }
};

}  // namespace test_pixels
