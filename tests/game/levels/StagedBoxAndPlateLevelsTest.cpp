// The staged scene levels of the box, the candy, the egg and the plates, played through the
// real input path: the one right move starts the scene and the tick comes at its end; moves
// that are not the answer change nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "game/framework/Preferences.h"
#include "game/kit/drag/BasicDrag.h"
#include "game/levels/LevelPlayFixture.h"
#include "scenes/levels/LevelList.h"

namespace {

constexpr const char* kComplete = "Level Complete From Base Class";

class StagedLevelPlay : public level_tests::LevelPlayFixture {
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

TEST_F(StagedLevelPlay, Box_AThingDroppedOnTheBoxGlidesBack) {
  Start(scenes::Level37Entry());
  const eng::Vec3 home = Pos("Elephant");
  h.DragTo(h.Get("Elephant"), h.Get("Box"));
  ExpectNoWinFor(2);
  ExpectNear(Pos("Elephant"), home);
  EXPECT_FALSE(Shown("BoxFront"));
}

TEST_F(StagedLevelPlay, Box_TheWordHopsIntoTheBoxThenTheTick) {
  Start(scenes::Level37Entry());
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

TEST_F(StagedLevelPlay, Candy_CannotBeTappedThroughTheTeddy) {
  Start(scenes::Level42Entry());
  h.Tap(h.Get("Candy"));
  ExpectNoWinFor(2);
}

TEST_F(StagedLevelPlay, Candy_TappedOnceUncoveredLocksTheToysAndTheCandy) {
  Start(scenes::Level42Entry());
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

TEST_F(StagedLevelPlay, Chocolate_HeldOutToTheDogComesBack) {
  Start(scenes::Level41Entry());
  const eng::Vec3 home = Pos("Chocolate");
  h.DragTo(h.Get("Chocolate"), h.Get("Dog"));
  ExpectNoWinFor(2);
  ExpectNear(Pos("Chocolate"), home);
  EXPECT_TRUE(h.Get("Dog").GetComponent<eng::Animator>()->enabled());
}

TEST_F(StagedLevelPlay, Chocolate_HopsIntoTheBoxAndTheDogStopsSniffing) {
  Start(scenes::Level41Entry());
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

}  // namespace
