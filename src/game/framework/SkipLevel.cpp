#include "game/framework/SkipLevel.h"

#include "engine/core/Engine.h"
#include "game/framework/RewardedRequest.h"

void SkipLevel::SkipLevelFunc() {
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
