#pragma once
// A message that must reach the person at the window (the game refused to start, say): the
// system's message box, and where there is none (SDL_ShowSimpleMessageBox fails without a
// message-box service), the message drawn in the game's own window until a click, a key,
// the window's close or a stop signal.
#include <functional>
#include <string>

#include "player/Painter.h"
#include "player/Video.h"

namespace player {

enum class MessageShown { InMessageBox, InWindow };

struct MessageWays {
  // The system's message box: false when there is none. The default asks SDL.
  std::function<bool(const std::string& text)> messageBox;
  // Longest wait in the window, seconds; 0: until the person answers.
  double longestWait = 0;
};

MessageShown ShowMessage(Video& video, Painter& painter, const std::string& text, const MessageWays& ways = {});

// The window's picture of the message (no present): the text on a dark page, and how to go on.
void DrawMessage(Painter& painter, const std::string& text);

}  // namespace player
