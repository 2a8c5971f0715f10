#pragma once
// The Escape key on a level: it closes the topmost open panel (as its close button would),
// and with nothing open it opens the settings (as the settings button would, so not on the
// end screen, where that button is off). Escape reaches the game as a key of the input
// feed, so a recording replays it. Dialogs drawn over the game (ads, consent, review) are
// the player's and answer Escape before the game sees it.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace scenes {

class EscapeKey : public eng::Component {
 public:
  // A panel Escape closes with `close`; panels added later lie over those added before.
  void Closes(eng::Object& panel, eng::Button& close);
  eng::Handle<eng::Button> openSettings;

  // What one press of Escape does now.
  void Press();

 protected:
  void OnUpdate() override;

 private:
  std::vector<std::pair<eng::Handle<eng::Object>, eng::Handle<eng::Button>>> panels_;
};

}  // namespace scenes
