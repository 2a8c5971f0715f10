#pragma once
// A short line the HUD says over the level for a few seconds ("No ad available right now"),
// above every panel; it takes no touches. Real seconds, so it also fades under a paused game.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace scenes {

class HudNotice : public eng::Component {
 public:
  static constexpr float kSeconds = 2.5f;
  eng::Handle<eng::Text> line;

  void Say(const std::string& text);
  bool saying() const;
  std::string said() const { return line ? line->text : std::string{}; }
};

// The notice under `canvas`, hidden: a dark pill above the HUD's bottom buttons.
HudNotice& BuildNotice(eng::Object& canvas);
// The notice of a HUD canvas, if it has one.
HudNotice* NoticeOf(eng::Object& canvas);

}  // namespace scenes
