#include "player/WindowRenderer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>


namespace player {

namespace {

bool UserChose(const char* variable) {
  const char* v = std::getenv(variable);
  return v && *v;
}

// The GL_RENDERER string of the renderer's current GL context, or "" when it has none.
std::string GlRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "";
  std::string name = info.name;
  if (name.rfind("opengl", 0) != 0) return "";
  constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* s = getString ? getString(kGlRenderer) : nullptr;
  return s ? std::string(reinterpret_cast<const char*>(s)) : "";
}

}  // namespace

bool IsSoftwareRasteriser(const std::string& glRenderer) {
  std::string s = glRenderer;
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swr ", "lavapipe"})
    if (s.find(soft) != std::string::npos) return true;
  return false;
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window) {
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (r && !UserChose("SDL_RENDER_DRIVER") && IsSoftwareRasteriser(GlRendererName(r))) {
    SDL_DestroyRenderer(r);
    r = nullptr;
    // The window's own pixels go straight to the display: a GL texture in between would
    // bring the software rasteriser back for every present.
    if (!UserChose("SDL_FRAMEBUFFER_ACCELERATION")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return r;
}

PresentKind PresentKindOf(SDL_Renderer* renderer, SDL_Window* window) {
#ifdef __EMSCRIPTEN__
  // The page's WebGL canvas shows whole frames (see docs/web.md for why keeping its pixels
  // between frames does not pay in a browser that composites in software).
  (void)renderer, (void)window;
  return PresentKind::WholeFrames;
#else
  SDL_RendererInfo info;
  if (!renderer || !window || SDL_GetRenderTarget(renderer) || SDL_GetRendererInfo(renderer, &info) != 0)
    return PresentKind::WholeFrames;
  // Asked only of the software renderer: for another, making the surface would undo it.
  if ((info.flags & SDL_RENDERER_SOFTWARE) == 0) return PresentKind::WholeFrames;
  return SDL_GetWindowSurface(window) ? PresentKind::SurfaceRects : PresentKind::WholeFrames;
#endif
}

}  // namespace player
