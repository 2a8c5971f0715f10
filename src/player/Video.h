#pragma once
// The SDL window and renderer: a resizable high-DPI portrait window for play, or a hidden
// window of the offscreen driver with the software renderer for screenshots and benchmarks,
// which needs no display.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace player {

class Video {
 public:
  static std::unique_ptr<Video> OpenWindow(std::string& error);
  // The window's app id (Wayland) and class (X11) become the desktop entry's id, so a dock
  // matches the window to the entry. OpenWindow calls it.
  static void NameTheWindowAfterTheEntry();
  static std::unique_ptr<Video> OpenOffscreen(std::string& error, int width = 1080, int height = 1920);
  ~Video();
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  eng::Vec2 windowSize() const;
  eng::Vec2 drawableSize() const;
  // What has been drawn since the last present, as an ARGB surface (caller frees).
  SDL_Surface* ReadPixels() const;
  // Writes what has been drawn to a PNG file.
  bool SavePng(const std::string& file, std::string& error) const;

 private:
  Video() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  Uint32 subsystem_ = 0;
};

}  // namespace player
