/*
 * Decides for each frame whether it is drawn and when the next may start. Event and ShouldDraw
 * share `mustDraw_`: the former raises it, the latter clears it as it accepts a frame. The timing
 * half keeps its own state, a running deadline in `next_` that WaitForNextFrame sleeps towards.
 */
#include "player/FramePacing.h"

#include <thread>

namespace player {

FramePacing::FramePacing(int refreshHz)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / (refreshHz > 0 ? refreshHz : kUnknownRefreshHz)))) {}

int FramePacing::RefreshRateOf(SDL_Window* window) {
  SDL_DisplayMode mode;
  if (window && SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
    return mode.refresh_rate;
  return 0;
}

void FramePacing::Event(const SDL_Event& e) {
  switch (e.type) {
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: mustDraw_ = true; return;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: mustDraw_ = true; return;
        default: return;
      }
    default: return;
  }
}

// `mustDraw_` starts true, so the first frame is drawn even if its signature equals the initial 0
// of `shown_`.
bool FramePacing::ShouldDraw(uint64_t signature) {
  if (!mustDraw_ && signature == shown_) {
    ++skipped_;
    return false;
  }
  mustDraw_ = false;
  shown_ = signature;
  ++drawn_;
  return true;
}

// Deadlines step from the previous deadline, not from `now`, so small delays do not add up. With a
// 10 ms period and a deadline of 100: at 104 the answer is 110; at 115 it is 115 while `next_`
// stays 110; at 125 `next_` itself moves to 125.
FramePacing::Clock::time_point FramePacing::NextStart(Clock::time_point now) {
  if (!started_) {
    started_ = true;
    next_ = now;
  }
  next_ += period_;
  // More than a period late (a stall, a slow frame): start afresh from now rather than
  // running a burst of frames to catch up.
  if (next_ + period_ < now) next_ = now;
  return next_ > now ? next_ : now;
}

void FramePacing::WaitForNextFrame() {
  auto now = Clock::now();
  auto wake = NextStart(now);
  if (wake > now) std::this_thread::sleep_until(wake);
}

}  // namespace player
