#pragma once
// The window's renderer. A GPU's renderer draws and presents for almost nothing; without one,
// the GL renderer runs on a software GL rasteriser (llvmpipe and the like), which costs several
// times more CPU than SDL's own software renderer for the same picture (measured: bench/
// window_cpu.sh). So when the GL driver turns out to be a software rasteriser, the window
// takes SDL's software renderer, with the window's pixels presented straight (not through a GL
// texture, SDL's default on X11). A renderer or framebuffer the user names through SDL's own
// environment variables (SDL_RENDER_DRIVER, SDL_FRAMEBUFFER_ACCELERATION) is left to SDL.
#include <SDL.h>

#include <string>

namespace player {

// Null, with SDL's error, when no renderer could be made.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window);

// True for the GL_RENDERER string of a software rasteriser.
bool IsSoftwareRasteriser(const std::string& glRenderer);

// How a renderer's frames reach the window, for drawing only what changed (RegionRedraw).
enum class PresentKind {
  WholeFrames,   // a present shows only what was drawn since the last (a GL swap)
  SurfaceRects,  // the software renderer draws into the window's own pixels: parts present alone
};
PresentKind PresentKindOf(SDL_Renderer* renderer, SDL_Window* window);

}  // namespace player
