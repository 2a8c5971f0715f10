#include "game/framework/LevelVerdict.h"

#include <array>

#include "engine/core/Engine.h"
#include "game/framework/BaseLevel.h"
#include "game/framework/CommonLevel.h"
#include "game/framework/UIManager.h"

namespace level_verdict {

namespace {

// The delayed calls by which level scripts show a verdict they have already decided (after
// correctImageDelay, a drive or a fall): the tick with the completion, or the fail.
constexpr std::array kOwnVerdictCalls{"ShowCorrectImage", "ShowTick", "CompleteLevel", "CorrectAfterDelay",
                                      "GameFail",         "CallEnd",  "Win"};

bool OwnVerdictOnItsWay(const eng::Component& script) {
  for (const char* name : kOwnVerdictCalls)
    if (script.IsInvoking(name)) return true;
  return false;
}

}  // namespace

eng::Component* FindLevelScript(eng::Engine& engine) {
  if (auto* common = engine.FindFirst<CommonLevel>()) return common;
  return engine.FindFirst<BaseLevel>();
}

bool Pending(const eng::Component* script) {
  if (auto* hud = UIManager::Instance.get(); hud && hud->completed()) return true;
  if (!script) return false;
  if (auto* common = dynamic_cast<const CommonLevel*>(script))
    return common->isEnd || common->IsInvoking("RestartAfterWrong") || OwnVerdictOnItsWay(*common);
  if (auto* base = dynamic_cast<const BaseLevel*>(script))
    return base->IsInvoking("showEndScreen") || base->IsInvoking("ReloadLevelOnFail") || OwnVerdictOnItsWay(*base);
  return false;
}

void Watch::Start(eng::Engine& engine) { script_ = FindLevelScript(engine); }

bool Watch::Decided() {
  if (!decided_) decided_ = Pending(script_.get());
  return decided_;
}

}  // namespace level_verdict
