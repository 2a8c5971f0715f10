// The staged scene levels of the box, the candy, the egg and the plates, played through the
// real input path: the one right move starts the scene and the tick comes at its end; moves
// that are not the answer change nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "game/framework/Preferences.h"
#include "game/kit/drag/BasicDrag.h"
#include "game/levels/Level38.h"
#include "game/levels/LevelPlayFixture.h"
#include "scenes/SceneCatalog.h"

namespace {

constexpr const char* kComplete = "Level Complete From Base Class";

class BoxPlateLevelPlay : public level_tests::LevelPlayFixture {
 protected:
  DragComponent& Drag(const std::string& name) { return *h.Get(name).GetComponent<DragComponent>(); }
  void ExpectNoWinFor(float seconds) {
    h.Advance(seconds);
    EXPECT_FALSE(TickShown());
    EXPECT_FALSE(Shown("EndScreen"));
    EXPECT_EQ(h.log().Count(kComplete), 0u);
  }
  void ExpectWinsOnce() {
    EXPECT_TRUE(h.RunUntil([&] { return Shown("EndScreen"); }, 4));
    h.Advance(2);
    EXPECT_EQ(h.log().Count(kComplete), 1u);
    EXPECT_EQ(Preferences::CoinsAvailable(), 55);
  }
};

void ExpectNear(eng::Vec3 a, eng::Vec3 b, float eps = 0.03f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}

// --- The box: put everything in it ---

TEST_F(BoxPlateLevelPlay, Box_AThingDroppedOnTheBoxGlidesBack) {
  Start(scenes::LevelScene("Level37"));
  const eng::Vec3 home = Pos("Elephant");
  h.DragTo(h.Get("Elephant"), h.Get("Box"));
  ExpectNoWinFor(2);
  ExpectNear(Pos("Elephant"), home);
  EXPECT_FALSE(Shown("BoxFront"));
}

TEST_F(BoxPlateLevelPlay, Box_TheWordHopsIntoTheBoxThenTheTick) {
  Start(scenes::LevelScene("Level37"));
  h.DragTo(h.Get("Everything"), h.Get("Box"));
  EXPECT_TRUE(Shown("BoxFront"));
  EXPECT_FALSE(Drag("Everything").is_dragable);
  for (const char* thing : {"House", "Car", "Tree", "Elephant", "Piano", "Bike"})
    EXPECT_FALSE(Drag(thing).is_dragable) << thing;
  h.Advance(0.1f);
  EXPECT_FALSE(TickShown());  // still in the air
  h.Advance(0.35f);
  EXPECT_TRUE(TickShown());
  ExpectNear(Pos("Everything"), Pos("EverythingPos"));
  EXPECT_NEAR(h.Get("Everything").transform().eulerAngles().z, h.Get("EverythingPos").transform().eulerAngles().z,
              0.5f);
  ExpectWinsOnce();
}

// --- The candy under the teddy ---

TEST_F(BoxPlateLevelPlay, Candy_CannotBeTappedThroughTheTeddy) {
  Start(scenes::LevelScene("Level42"));
  h.Tap(h.Get("Candy"));
  ExpectNoWinFor(2);
}

TEST_F(BoxPlateLevelPlay, Candy_TappedOnceUncoveredLocksTheToysAndTheCandy) {
  Start(scenes::LevelScene("Level42"));
  h.Drag(h.Get("Teddy"), {1.6f, 0.2f, 0});
  h.Frame();
  h.Tap(h.Get("Candy"));
  EXPECT_TRUE(TickShown());
  EXPECT_FALSE(h.Get("Candy").GetComponent<eng::Button>()->interactable);
  for (const char* toy : {"Cake", "Gift", "Teddy"}) EXPECT_FALSE(Drag(toy).is_dragable) << toy;
  ExpectNear(Pos("Teddy"), {1.6f, 0.2f, 0}, 0.1f);  // the toys stay where they were put
  h.Tap(h.Get("Candy"));
  ExpectWinsOnce();
}

// --- The chocolate and the dog ---

TEST_F(BoxPlateLevelPlay, Chocolate_HeldOutToTheDogComesBack) {
  Start(scenes::LevelScene("Level41"));
  const eng::Vec3 home = Pos("Chocolate");
  h.DragTo(h.Get("Chocolate"), h.Get("Dog"));
  ExpectNoWinFor(2);
  ExpectNear(Pos("Chocolate"), home);
  EXPECT_TRUE(h.Get("Dog").GetComponent<eng::Animator>()->enabled());
}

TEST_F(BoxPlateLevelPlay, Chocolate_HopsIntoTheBoxAndTheDogStopsSniffing) {
  Start(scenes::LevelScene("Level41"));
  h.DragTo(h.Get("Chocolate"), h.Get("Box"));
  EXPECT_FALSE(h.Get("Dog").GetComponent<eng::Animator>()->enabled());
  ExpectNear(h.Get("Dog/Body").transform().localPosition(), {0, 0, 0}, 1e-3f);  // back in its first pose
  EXPECT_FALSE(Drag("Chocolate").is_dragable);
  h.Advance(0.45f);
  EXPECT_FALSE(TickShown());  // a 0.6 s hop
  h.Advance(0.25f);
  EXPECT_TRUE(TickShown());
  ExpectNear(Pos("Chocolate"), Pos("ChocolatePos"));
  ExpectWinsOnce();
}

// --- The egg held by a screw ---

TEST_F(BoxPlateLevelPlay, Egg_TheScrewPopsOutThenTheEggRollsBreaksAndTicks) {
  Start(scenes::LevelScene("Level38"));
  auto* level = h->FindFirst<Level38>();
  ASSERT_NE(level, nullptr);
  auto& egg = *h.Get("Egg").GetComponent<eng::Animator>();
  h.Tap(h.Get("Screw"));
  EXPECT_FALSE(Drag("Screw").is_dragable);
  EXPECT_TRUE(Playing(level->tapScrew));
  h.Advance(0.12f);
  EXPECT_GT(h.Get("Screw").transform().localScale().x, 1.2f);  // the pop
  EXPECT_FALSE(egg.enabled());
  h.Advance(0.35f);  // the pop (0.15 s), then the egg's animator 0.2 s later
  EXPECT_TRUE(egg.enabled());
  EXPECT_NEAR(h.Get("Screw").transform().localScale().x, 1, 1e-3f);
  h.Advance(0.3f);
  EXPECT_TRUE(Playing(level->eggRolling));
  ExpectNear(Pos("Screw"), Pos("ScrewPos"));
  h.Advance(1.1f);  // rolled off the shelf and landed
  EXPECT_FALSE(Playing(level->eggRolling));
  EXPECT_TRUE(Playing(level->eggbrake));
  EXPECT_TRUE(Shown("Egg/Broken"));
  EXPECT_FALSE(Shown("Egg/Whole"));
  EXPECT_FALSE(TickShown());
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 1.5f));
  ExpectWinsOnce();
}

TEST_F(BoxPlateLevelPlay, Egg_ATugOnTheScrewPullsItOutToo) {
  Start(scenes::LevelScene("Level38"));
  h.Drag(h.Get("Screw"), Pos("Screw") + eng::Vec3{-0.8f, 0.4f, 0});
  EXPECT_FALSE(Drag("Screw").is_dragable);
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 4));
}

}  // namespace
