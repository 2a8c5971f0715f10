#include "player/Video.h"

#include <cstdlib>

#include "player/ImageLibrary.h"
#include "player/Letterbox.h"
#include "player/Version.h"
#include "player/WindowRenderer.h"

namespace player {

void Video::NameTheWindowAfterTheEntry() {
  // SDL 2.26 reads these from the environment; a value the user set stays.
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", kAppId, 0);
  setenv("SDL_VIDEO_X11_WMCLASS", kAppId, 0);
}

std::unique_ptr<Video> Video::OpenWindow(std::string& error) {
  NameTheWindowAfterTheEntry();
  // Each physical event arrives once: no mouse events made from touches, nor the reverse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<Video> v(new Video());
  v->subsystem_ = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
  SDL_Rect usable{0, 0, 1080, 1920};
  SDL_GetDisplayUsableBounds(0, &usable);
  // 9:16, as tall as the screen allows (minus room for the title bar).
  int h = std::max(480, usable.h - 80), w = h * 9 / 16;
  v->window_ = SDL_CreateWindow("Outwit", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!v->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(v->window_, 270, 480);
  v->renderer_ = CreateWindowRenderer(v->window_);
  if (!v->renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  return v;
}

std::unique_ptr<Video> Video::OpenOffscreen(std::string& error, int width, int height) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // The window's pixels stay in memory: presenting them through a GL texture (SDL's default
  // here) only adds an upload per frame and a pool of rasteriser threads.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start the offscreen video driver: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<Video> v(new Video());
  v->subsystem_ = SDL_INIT_VIDEO;
  v->window_ = SDL_CreateWindow("Outwit", 0, 0, width, height, SDL_WINDOW_HIDDEN);
  if (v->window_) v->renderer_ = SDL_CreateRenderer(v->window_, -1, SDL_RENDERER_SOFTWARE);
  // Also catches a failed window, as no renderer is tried then and SDL's error is still the
  // window's.
  if (!v->renderer_) {
    error = std::string("cannot make the software renderer: ") + SDL_GetError();
    return nullptr;
  }
  return v;
}

Video::~Video() {
  // Reverse order of creation: the renderer belongs to the window, and both need the video
  // subsystem.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (subsystem_) SDL_QuitSubSystem(subsystem_);
}

eng::Vec2 Video::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

eng::Vec2 Video::drawableSize() const {
  int w = 0, h = 0;
  // In pixels, which on a high-DPI screen can be more than the window units of windowSize.
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

SDL_Surface* Video::ReadPixels() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  // The surface's own pitch is passed, as its rows may be wider than the picture.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

bool Video::SavePng(const std::string& file, std::string& error) const {
  SDL_Surface* s = ReadPixels();
  if (!s) {
    error = std::string("cannot read the picture: ") + SDL_GetError();
    return false;
  }
  std::string missing;
  const ImageLibrary* image = ImageLibrary::Get(&missing);
  if (!image) {
    error = "cannot write '" + file + "': " + missing;
    SDL_FreeSurface(s);
    return false;
  }
  // The file is closed by hand: a full disk often shows only when the last bytes go out.
  SDL_RWops* out = SDL_RWFromFile(file.c_str(), "wb");
  bool ok = out && image->SavePNG_RW(s, out, 0) == 0;
  if (!ok) error = "cannot write '" + file + "': " + SDL_GetError();
  if (out && SDL_RWclose(out) != 0 && ok) {
    error = "cannot write '" + file + "': " + SDL_GetError();
    ok = false;
  }
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace player
