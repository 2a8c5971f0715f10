#pragma once
// Paces the window's loop. Presenting does not always wait for the display (the software
// renderer, a virtual display, a driver that ignores vsync); the loop then sleeps out the rest
// of the frame itself, at the display's refresh rate (60 Hz when unknown), without spinning.
// Where presenting does wait, the frame is already over when the wait would start and the
// pacing sleeps nothing. A frame whose picture is the one on screen (its signature, see
// Painter::BeginSignature, is the last drawn one's) is not drawn or presented at all; a
// window event that may have spoiled the shown picture (exposed, resized, restored) asks
// for the next one to be drawn, whole.
#include <SDL.h>

#include <chrono>
#include <cstdint>

namespace player {

class FramePacing {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kUnknownRefreshHz = 60;

  // `refreshHz` <= 0: unknown.
  explicit FramePacing(int refreshHz);
  // The refresh rate of the display the window is on, or 0 when SDL does not know it.
  static int RefreshRateOf(SDL_Window* window);

  // Looks at every event of the loop: those that spoil the shown picture force a redraw.
  void Event(const SDL_Event& event);
  // Asks for the next frame to be drawn whatever its signature.
  void ForceRedraw() { mustDraw_ = true; }
  // True until the next drawn frame when the picture on screen may be spoiled (or there is
  // none yet): that frame is drawn whole, not only where it changed (RegionRedraw).
  bool spoiled() const { return mustDraw_; }
  // True when a frame with this picture signature must be drawn and presented; the answer
  // true also records it as the picture on screen.
  bool ShouldDraw(uint64_t signature);

  // When the next frame may start, for a frame that ends at `now`: a period after the last
  // one started, or at once when the loop runs late (it catches up by at most one period:
  // a long stall does not bring a burst of frames).
  Clock::time_point NextStart(Clock::time_point now);
  // Sleeps until NextStart(now).
  void WaitForNextFrame();

  Clock::duration period() const { return period_; }
  uint64_t framesDrawn() const { return drawn_; }
  uint64_t framesSkipped() const { return skipped_; }

 private:
  Clock::duration period_;
  Clock::time_point next_{};
  bool started_ = false;
  bool mustDraw_ = true;
  uint64_t shown_ = 0;
  uint64_t drawn_ = 0, skipped_ = 0;
};

}  // namespace player
