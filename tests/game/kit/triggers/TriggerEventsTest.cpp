// Drop zones: the targets filter, the hand-on to ITriggered, tag pairs and collision detection.
#include "engine/physics/Collider2D.h"
#include "game/kit/triggers/CollisionDetection.h"
#include "game/kit/triggers/TriggerEvents.h"
#include "game/kit/triggers/TriggerScene.h"
#include "game/kit/triggers/TriggerTag.h"
#include "game/levels/TriggerScript.h"

using namespace trigger_test;

namespace {

// Records what the zone tells its object.
class Receiver : public eng::Component, public CommonA::ITriggered {
 public:
  // Kept in order of arrival, so a test can check the sequence as well as the number of calls.
  std::vector<std::string> calls;
  // The name is that of the object owning the collider passed in, which shows whose collider the
  // zone handed over.
  void TriggerEnter(eng::Collider2D& trigger) override { calls.push_back("enter " + trigger.object().name()); }
  void TriggerExit(eng::Collider2D& trigger) override { calls.push_back("exit " + trigger.object().name()); }
};

TEST_F(TriggerScene, ZoneReactsOnlyToItsTargetsAndHandsItsColliderToThem) {
  auto& events = zone->AddComponent<CommonA::TriggerEvents>();
  // This is the collider that targets receive. The events do not depend on it, as the next test
  // shows.
  events.SetCol(*zoneCollider);
  auto& target = Item("Target");
  auto& stranger = Item("Stranger");
  auto& targetReceiver = target.AddComponent<Receiver>();
  auto& strangerReceiver = stranger.AddComponent<Receiver>();
  // Both items carry a Receiver, but only this collider is listed, so the list alone decides who
  // is told.
  events.AddTarget(ColliderOf(target));
  int enters = 0, exits = 0;
  events.enterWiring().AddListener([&] { ++enters; });
  events.exitWiring().AddListener([&] { ++exits; });

  Place(stranger, {0, 0, 0});
  Place(stranger, kOutside);
  EXPECT_EQ(enters + exits, 0);
  EXPECT_TRUE(strangerReceiver.calls.empty());

  Place(target, {0.5f, 0, 0});
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(exits, 0);
  // The item is 0.5 wide and the zone reaches from -1 to 1, so it is fully inside at both 0.5 and
  // -0.5. The longer time gives the physics several steps in which a second enter could show.
  Place(target, {-0.5f, 0, 0}, 0.2f);
  EXPECT_EQ(enters, 1) << "moving inside the zone is one stay";
  Place(target, kOutside);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(targetReceiver.calls, (std::vector<std::string>{"enter Zone", "exit Zone"}));
}

TEST_F(TriggerScene, ZoneWithoutItsColliderSetStillRaisesItsEvents) {
  auto& events = zone->AddComponent<CommonA::TriggerEvents>();
  auto& target = Item("Target");
  auto& receiver = target.AddComponent<Receiver>();
  events.AddTarget(ColliderOf(target));
  int enters = 0;
  events.enterWiring().AddListener([&] { ++enters; });
  Place(target, {0, 0, 0});
  EXPECT_EQ(enters, 1);
  // With no collider to hand on, the target's Receiver is not called, though the listener was.
  EXPECT_TRUE(receiver.calls.empty());
}

// A zone tagged "paper" that hands its collider to dropped tags.
class TagPairs : public TriggerScene {
 public:
  void SetUp() override {
    TriggerScene::SetUp();
    events = &zone->AddComponent<CommonA::TriggerEvents>();
    events->SetCol(*zoneCollider);
    zoneTag = &zone->AddComponent<TriggerTag>();
    zoneTag->tag = "paper";
  }
  // The item must be a target of the zone, or the zone would not hand it the collider that leads
  // its tag to the zone's tag. Each report is stored as sender>hit, for example "rock>paper".
  TriggerTag& TaggedItem(const std::string& name, const std::string& tag) {
    auto& o = Item(name);
    auto& t = o.AddComponent<TriggerTag>();
    t.tag = tag;
    events->AddTarget(ColliderOf(o));
    t.OnTagsTriggerEnter.Connect([this](TriggerTag& sender, TriggerTag& hit) { reports.push_back(sender.tag + ">" + hit.tag); });
    return t;
  }

  CommonA::TriggerEvents* events = nullptr;
  TriggerTag* zoneTag = nullptr;
  std::vector<std::string> reports;
};

TEST_F(TagPairs, ATagReportsOnceUntilTheLevelClearsIt) {
  auto& rock = TaggedItem("Rock", "rock");
  Place(rock.object(), {0, 0, 0});
  EXPECT_EQ(reports, (std::vector<std::string>{"rock>paper"}));
  EXPECT_TRUE(rock.isCollided);
  EXPECT_FALSE(zoneTag->isCollided) << "the zone's flag is left as it was";
  // Leaving does not clear isCollided, so the second entry is silent.
  Place(rock.object(), kOutside);
  Place(rock.object(), {0, 0, 0});
  EXPECT_EQ(reports.size(), 1u) << "a second contact reports nothing";
  // Clearing the flag makes no report by itself. The item is still inside, so it has to go out and
  // come in again to make a new contact.
  ASSERT_TRUE(rock.CallOperation("ResetCollided"));
  Place(rock.object(), kOutside);
  Place(rock.object(), {0, 0, 0});
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(TagPairs, AMarkedZoneTagOrAnUntaggedZoneBlocksTheReport) {
  auto& rock = TaggedItem("Rock", "rock");
  zoneTag->isCollided = true;
  Place(rock.object(), {0, 0, 0});
  EXPECT_TRUE(reports.empty());
  // A blocked contact does not use up the item's single report: its own flag stays clear.
  EXPECT_FALSE(rock.isCollided);
  Place(rock.object(), kOutside);
  // The flag is cleared first, so that in the second half the absent tag is the only thing that
  // can block the report.
  zoneTag->isCollided = false;
  h->Destroy(*zoneTag);
  // The frame lets the destruction take effect before the item returns. zoneTag must not be used
  // from here on.
  h.Frame();
  Place(rock.object(), {0, 0, 0});
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(rock.isCollided);
}

TEST_F(TagPairs, UnsubscribedLevelHearsNothing) {
  auto& rock = TaggedItem("Rock", "rock");
  int heard = 0;
  // This is a second connection beside the one made in TaggedItem. Cutting it must leave the first
  // working, hence one report and nothing heard.
  auto c = rock.OnTagsTriggerEnter.Connect([&](TriggerTag&, TriggerTag&) { ++heard; });
  c.Disconnect();
  Place(rock.object(), {0, 0, 0});
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(TriggerScene, CollisionDetectionCountsOnlyItsObject) {
  auto& detection = zone->AddComponent<CollisionDetection>();
  auto& penguin = Item("Penguin");
  auto& other = Item("Other");
  detection.SetColliderPos(penguin);
  int completes = 0;
  detection.onCompleteEvent.AddListener([&] { ++completes; });
  // The other object stays in the zone, so the penguin has to be counted while both are inside.
  Place(other, {0, 0, 0});
  EXPECT_EQ(completes, 0);
  Place(penguin, {0, 0, 0});
  EXPECT_EQ(completes, 1);
}

TEST_F(TriggerScene, TheFridgeLetsInOnlyItsPenguin) {
  // No zoom in this scene: the one object it names is let in at once, any other never.
  auto& fridge = zone->AddComponent<TriggerScript>();
  auto& penguin = Item("Penguin");
  auto& fish = Item("Fish");
  fridge.SetRefObj(penguin);
  int lettings = 0;
  fridge.triggerEventWiring().AddListener([&] { ++lettings; });
  // The fish is left on the fridge, and its presence must not keep the penguin out.
  Place(fish, {0, 0, 0});
  EXPECT_EQ(lettings, 0) << "another object dropped on the fridge";
  Place(penguin, {0.2f, 0, 0});
  EXPECT_EQ(lettings, 1);
}

}  // namespace
