#include "game/framework/SkipLevel.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/framework/LevelVerdict.h"
#include "game/framework/RewardedRequest.h"

void SkipLevel::OnStart() { verdict_.Start(engine()); }

void SkipLevel::OnLateUpdate() {
  // Set after every step of the frame, so the next frame's press already finds it.
  if (auto* button = object().GetComponent<eng::Button>()) button->interactable = !verdict_.Decided();
}

void SkipLevel::SkipLevelFunc() {
  if (verdict_.Decided()) {
    eng::Debug::Log("the level's verdict is on its way: no skip now");
    return;
  }
  eng::Handle<SkipLevel> self(this);
  RequestRewardFor(*this, [self] {
    if (auto* me = self.get()) me->SkipReward();
  });
}

void SkipLevel::SkipReward() {
  eng::Debug::Log("Skip Level Func");
  if (auto* end = endScreen.get()) end->NextBtnFunc();
  // After Next: the report carries the level skipped to.
  ReportRewarded("SkipLevel");
}
