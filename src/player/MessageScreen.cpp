/*
 * Puts a message before the player and blocks until it is answered. The message box is tried
 * first; only when it fails does a loop draw the message in the window and wait for events, a stop
 * signal or the time limit.
 */
#include "player/MessageScreen.h"

#include <chrono>

#include "player/StopSignals.h"

namespace player {

void DrawMessage(Painter& painter, const std::string& text) {
  painter.BeginFrame(eng::Color{0.10f, 0.11f, 0.16f, 1});
  painter.FillRoundedRect({90, 620, 900, 620}, 48, eng::Color{1, 1, 1, 1});
  painter.Text(text, eng::Rect{140, 680, 800, 380}, {.size = 56, .color = eng::Color{0.16f, 0.17f, 0.23f, 1}, .bestFit = true});
  painter.Text("Click or press a key to close", eng::Rect{140, 1080, 800, 100},
               {.size = 44, .color = eng::Color{0.38f, 0.40f, 0.48f, 1}});
  painter.EndFrame();
}

MessageShown ShowMessage(Video& video, Painter& painter, const std::string& text, const MessageWays& ways) {
  auto box = ways.messageBox ? ways.messageBox : [&video](const std::string& t) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Outwit", t.c_str(), video.window()) == 0;
  };
  if (box(text)) return MessageShown::InMessageBox;

  // The range covers key, mouse and touch events but not SDL_QUIT or window events, so a close
  // requested earlier still ends the wait.
  SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);  // only an answer given to the message counts
  const auto start = std::chrono::steady_clock::now();
  bool redraw = true;
  for (;;) {
    if (redraw) {
      DrawMessage(painter, text);
      SDL_RenderPresent(video.renderer());
      redraw = false;
    }
    SDL_Event e;
    // The 100 ms timeout lets the loop reach the stop signal and time limit checks when no event
    // comes; a limit may therefore be overrun by about that long.
    if (SDL_WaitEventTimeout(&e, 100)) {
      if (e.type == SDL_KEYDOWN || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN || e.type == SDL_QUIT)
        break;
      if (e.type == SDL_WINDOWEVENT) {
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) break;
        redraw = true;  // exposed, resized: the picture again
      }
    }
    if (PendingStopSignal()) break;
    if (ways.longestWait > 0 &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > ways.longestWait)
      break;
  }
  return MessageShown::InWindow;
}

}  // namespace player
