#include "game/framework/LevelVerdict.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "game/framework/BaseLevel.h"
#include "game/framework/CommonLevel.h"
#include "game/framework/UIManager.h"

namespace level_verdict {

namespace {

// The delayed calls by which level scripts show a verdict they have already decided (after
// correctImageDelay, a drive or a fall): the tick with the completion, or the fail. Asked
// every frame, so the names are made once rather than built from their text at each call.
struct VerdictCalls {
  std::array<std::string, 7> own{"ShowCorrectImage", "ShowTick", "CompleteLevel", "CorrectAfterDelay",
                                 "GameFail",         "CallEnd",  "Win"};
  std::string restartAfterWrong = "RestartAfterWrong";
  std::string showEndScreen = "showEndScreen";
  std::string reloadLevelOnFail = "ReloadLevelOnFail";
};

const VerdictCalls& Calls() {
  static const VerdictCalls calls;
  return calls;
}

bool OwnVerdictOnItsWay(const eng::Component& script) {
  for (const auto& name : Calls().own)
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
    return common->isEnd || common->IsInvoking(Calls().restartAfterWrong) || OwnVerdictOnItsWay(*common);
  if (auto* base = dynamic_cast<const BaseLevel*>(script))
    return base->IsInvoking(Calls().showEndScreen) || base->IsInvoking(Calls().reloadLevelOnFail) || OwnVerdictOnItsWay(*base);
  return false;
}

void Watch::Start(eng::Engine& engine) { script_ = FindLevelScript(engine); }

bool Watch::Decided() {
  if (!decided_) decided_ = Pending(script_.get());
  return decided_;
}

}  // namespace level_verdict
