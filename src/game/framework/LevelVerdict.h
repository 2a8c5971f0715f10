#pragma once
// Whether a level's verdict is pending: its win or its fail is decided and the tick, the
// cross, the reload or the end screen is on its way. Hint and Skip do nothing then (a hint
// bought then is closed by the reload; a skip then takes the solve's coins away).
#include "engine/core/Component.h"

namespace level_verdict {

// The running scene's level script (on either base), or nullptr.
eng::Component* FindLevelScript(eng::Engine& engine);

// Decided on `script` (either base; nullptr: nothing decided), or the HUD's completion
// sequence has begun.
bool Pending(const eng::Component* script);

// Remembers a verdict once seen: a decided level stays decided for the rest of its scene,
// also while its script shows the verdict by steps of its own (a routine, a tween) between
// the delayed calls Pending sees.
class Watch {
 public:
  // Finds the scene's level script (none: only the HUD's completion counts).
  void Start(eng::Engine& engine);
  // Looks again and answers; once true, true for good.
  bool Decided();

 private:
  eng::Handle<eng::Component> script_;
  bool decided_ = false;
};

}  // namespace level_verdict
