// Stay time: summed over separate stays, fired once between resets.
#include "game/kit/triggers/TriggerScene.h"
#include "game/kit/triggers/TriggerStayEvent.h"

using namespace trigger_test;

namespace {

// Checks a zone that sums the time a target spends inside it and fires once when the sum reaches
// triggerTime. The fixture puts one target on the zone's list and counts firings; tests set
// triggerTime before moving the target in, then advance the physics. The sum survives an exit,
// stops growing after firing, and starts again from 0 after ResetTime.
class Stay : public TriggerScene {
 public:
  void SetUp() override {
    TriggerScene::SetUp();
    stay = &zone->AddComponent<CommonA::TriggerStayEvent>();
    target = &Item("Target");
    stay->AddTarget(ColliderOf(*target));
    stay->stayWiring().AddListener([this] { ++fires; });
  }
  CommonA::TriggerStayEvent* stay = nullptr;
  eng::Object* target = nullptr;
  int fires = 0;
};

TEST_F(Stay, SeparateStaysAddUpAndFireOnceUntilReset) {
  stay->triggerTime = 0.3f;
  Place(*target, {0, 0, 0}, 0.2f);
  Place(*target, kOutside, 0.5f);
  EXPECT_EQ(fires, 0);
  EXPECT_GT(stay->time, 0.1f);
  EXPECT_LT(stay->time, 0.3f);
  const float afterFirst = stay->time;
  Place(*target, {0, 0, 0}, 0.2f);
  EXPECT_EQ(fires, 1) << "two stays of about 0.2 s reach 0.3 s";
  const float atFire = stay->time;
  EXPECT_GE(atFire, 0.3f);
  EXPECT_GT(atFire, afterFirst);
  h.Advance(0.5f);
  EXPECT_EQ(fires, 1);
  EXPECT_FLOAT_EQ(stay->time, atFire) << "nothing is added once fired";
  ASSERT_TRUE(stay->CallOperation("ResetTime"));
  EXPECT_EQ(stay->time, 0);
  EXPECT_FALSE(stay->eventFired());
  // The target never left the zone, so 0.4 s of further stay passes 0.3 s and fires again without
  // a new enter.
  h.Advance(0.4f);
  EXPECT_EQ(fires, 2);
}

TEST_F(Stay, ZeroTriggerTimeFiresOnTheFirstStayStep) {
  stay->triggerTime = 0;
  Place(*target, {0, 0, 0});
  EXPECT_EQ(fires, 1);
  EXPECT_TRUE(stay->eventFired());
}

TEST_F(Stay, OtherCollidersAddNoTime) {
  stay->triggerTime = 0.1f;
  auto& other = Item("Other");
  Place(other, {0, 0, 0}, 0.5f);
  EXPECT_EQ(fires, 0);
  EXPECT_EQ(stay->time, 0);
}

TEST_F(Stay, EachStayStepAddsOnePhysicsStep) {
  // Far out of reach, since the time would stop growing once the event fired.
  stay->triggerTime = 100;
  target->transform().SetPosition({0, 0, 0});
  h.Advance(1.0f);
  // About fifty 0.02 s steps; the first one or two may report the enter instead.
  EXPECT_NEAR(stay->time, 1.0f, 0.06f);
}

}  // namespace
