// The staged levels with one chain after the right move, played through the real input
// path: moves that are not the answer change nothing, and each chain keeps its order and
// timing up to the tick and the end screen.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "game/levels/Level58.h"
#include "game/levels/Level59.h"
#include "game/levels/Level60.h"
#include "game/levels/Level68.h"
#include "game/levels/LevelPlayFixture.h"
#include "scenes/SceneCatalog.h"

namespace {

// The controller's end-of-level log line. The tests count it to prove that a level completes
// exactly once, or has not completed yet, so it must match the logged text exactly.
constexpr const char* kComplete = "Level Complete From Base Class";

class StagedChain : public level_tests::LevelPlayFixture {
 protected:
  // Gives an empty string when the object has no sprite renderer or no sprite, so a missing face
  // shows up as a failed comparison instead of a null dereference.
  std::string Face(const std::string& name) {
    auto* r = h.Get(name).GetComponent<eng::SpriteRenderer>();
    return r && r->sprite ? r->sprite->emoji : std::string{};
  }
  // A short clip may be over by the time the move ends: its channel still holds it.
  static bool PlayedClip(const eng::AudioClipRef& clip) {
    auto* sounds = SoundManager::Instance.get();
    // With no sound manager this answers false. The SoundData is a temporary with just its clip
    // filled in.
    return sounds && Played(*sounds, SoundData{.clip = clip});
  }
  float ScaleX(const std::string& name) { return h.Get(name).transform().localScale().x; }
  // Looks at this moment only and advances no time, so a caller that wants to rule out a delayed
  // win must advance first.
  void ExpectNoWin() {
    EXPECT_FALSE(TickShown());
    EXPECT_EQ(h.log().Count(kComplete), 0u);
  }
  // Presses the object and moves it a little, keeping hold.
  void PickUp(const std::string& name) {
    // The pointer is still down on return, so the test has to call PointerUp itself. The position
    // is read again after the press, which keeps the 12-unit move relative to where the object is
    // by then.
    h.PointerDown(h.ScreenOf(h.Get(name)));
    h.Frames(2);
    h.PointerMove(h.ScreenOf(h.Get(name)) + eng::Vec2{0, 12});
    h.Frames(2);
  }
};

// --- Level 58 ---

struct EarlyBite {
  const char* label;
  std::vector<const char*> eatenFirst;
  const char* tooEarly;
  eng::Vec3 grip;  // where it is pressed, from its centre: clear of what lies on it
  // Fed in this order, before the second try at the refused food.
  std::vector<const char*> unlockedBy;  // the bites after which the same drag feeds him
};

class UncleBites : public StagedChain, public ::testing::WithParamInterface<EarlyBite> {};

// Makes the same drag twice, once too early and once after the missing bites, so that the first
// refusal can't be blamed on a drag that missed.
TEST_P(UncleBites, ThePlateAndTheTableStayPutUntilTheirBite) {
  Start(scenes::LevelScene("Level58"));
  auto& level = Script<Level58>("Level58");
  for (const char* food : GetParam().eatenFirst) {
    h.DragTo(h.Get(food), h.Get("MouthZone"));
    h.Advance(0.4f);
  }
  // A copy, because level is a reference whose index goes on counting. The later checks are
  // relative to this number.
  const int bites = level.index;
  // Taken before any drag and reused by both runs of feedIt. The second press therefore finds the
  // food only if the refused first try put it back here.
  const eng::Vec3 home = Pos(GetParam().tooEarly);
  const eng::Vec3 grip = home + GetParam().grip;
  auto feedIt = [&] {
    h.PointerDown(h.ScreenOf(grip));
    h.Frames(2);
    for (int i = 1; i <= 10; ++i) {
      // The pointer ends as far from the mouth as the grip is from the food's centre. The table,
      // gripped 1.4 to the right, is released with the pointer 1.4 right of MouthZone, which puts
      // its centre on the zone if it follows the pointer.
      h.PointerMove(h.ScreenOf(grip + (Pos("MouthZone") - home) * (static_cast<float>(i) / 10)));
      h.Frames(2);
    }
    h.PointerUp();
    // Leaves time for a refused food to return or an eaten one to shrink before the checks read
    // its place and scale.
    h.Advance(0.8f);
  };
  feedIt();
  EXPECT_EQ(level.index, bites);
  EXPECT_NEAR(Pos(GetParam().tooEarly).y, home.y, 0.01f);
  EXPECT_NEAR(ScaleX(GetParam().tooEarly), 1.0f, 0.01f);
  // Once its bite has come, the very same drag feeds him.
  for (const char* before : GetParam().unlockedBy) {
    h.DragTo(h.Get(before), h.Get("MouthZone"));
    h.Advance(0.4f);
  }
  feedIt();
  // The bites before, those that unlock, and this one. For TableAfterTwo that is 2 + 2 + 1 = 5,
  // and for PlateAfterTwo 2 + 1 + 1 = 4.
  EXPECT_EQ(level.index, bites + static_cast<int>(GetParam().unlockedBy.size()) + 1);
  EXPECT_NEAR(ScaleX(GetParam().tooEarly), 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Level58, UncleBites,
                         ::testing::Values(EarlyBite{"PlateAfterTwo", {"Chicken", "Burger"}, "Plate", {}, {"Donut"}},
                                           EarlyBite{"TableAfterTwo", {"Chicken", "Burger"}, "Table", {1.4f, 0, 0}, {"Donut", "Plate"}},
                                           EarlyBite{"TableAfterThree", {"Chicken", "Burger", "Donut"}, "Table",
                                                     {1.4f, 0, 0}, {"Plate"}}),
                         [](const auto& param) { return std::string(param.param.label); });

TEST_F(StagedChain, Uncle_EachBiteChewsAndTheFifthFillsHimUp) {
  Start(scenes::LevelScene("Level58"));
  auto& level = Script<Level58>("Level58");
  h.DragTo(h.Get("Chicken"), h.Get("MouthZone"));
  EXPECT_TRUE(Playing(level.eating));
  h.Advance(0.3f);
  EXPECT_NEAR(ScaleX("Chicken"), 0.0f, 0.01f);
  EXPECT_TRUE(Shown("Crumbs0")) << "the chewing shows its crumbs";
  for (const char* next : {"Burger", "Donut", "Plate", "Table"}) {
    // The wait comes before each drag, so the no-win check covers the first four bites but not the
    // fifth, which is followed by the ending.
    h.Advance(0.3f);
    ExpectNoWin();
    h.DragTo(h.Get(next), h.Get("MouthZone"));
  }
  EXPECT_EQ(level.index, 5);
  EXPECT_TRUE(Shown("Mouth"));
  // Stops at the frame the mouth disappears, so the waits below count from there: no tick after
  // 0.4 s, a tick by 0.6 s.
  ASSERT_TRUE(h.RunUntil([&] { return !Shown("Mouth"); }, 1));
  EXPECT_FALSE(Shown("Kid"));
  EXPECT_TRUE(Shown("KidShocked"));
  EXPECT_EQ(Face("Head"), "😌");
  EXPECT_EQ(h.Get("ChachaG").GetComponent<eng::Animator>()->currentStateName(), "Chacha Relax");
  h.Advance(0.4f);
  ExpectNoWin();
  h.Advance(0.2f);
  EXPECT_TRUE(TickShown());
  EXPECT_TRUE(h.RunUntil([&] { return Shown("EndScreen"); }, 3));
  EXPECT_EQ(h.log().Count(kComplete), 1u);
}

// --- Level 59 ---

TEST_F(StagedChain, Pizza_TheNearPizzasAreShruggedOff) {
  Start(scenes::LevelScene("Level59"));
  for (const char* small : {"SmallPizzaA", "SmallPizzaB"}) {
    h.DragTo(h.Get(small), h.Get("Plate"));
    h.Advance(1.0f);
  }
  ExpectNoWin();
  EXPECT_EQ(Face("Face"), "🙁");
  // Half size is its resting scale, so the big pizza did not react to the small ones.
  EXPECT_FLOAT_EQ(ScaleX("BigPizza"), 0.5f);
}

TEST_F(StagedChain, Pizza_TheBigPizzaGrowsWhileHeldAndShrinksWhenLetGoElsewhere) {
  Start(scenes::LevelScene("Level59"));
  PickUp("BigPizza");
  h.Advance(0.6f);
  EXPECT_NEAR(ScaleX("BigPizza"), 1.0f, 0.01f);
  EXPECT_EQ(Face("Face"), "🤤");
  h.PointerUp();
  // At 0.3 s after the release it is still shrinking. By 0.7 s it is back at 0.5, and only then is
  // the sad face expected.
  h.Advance(0.3f);
  EXPECT_EQ(Face("Face"), "🤤") << "the face changes back once the pizza is small again";
  h.Advance(0.4f);
  EXPECT_NEAR(ScaleX("BigPizza"), 0.5f, 0.01f);
  EXPECT_EQ(Face("Face"), "🙁");
  ExpectNoWin();
}

TEST_F(StagedChain, Pizza_OnThePlateItStaysBigAndOneTapServesIt) {
  Start(scenes::LevelScene("Level59"));
  auto& level = Script<Level59>("Level59");
  h.DragTo(h.Get("BigPizza"), h.Get("Plate"));
  // Longer than the 0.7 s in which a pizza let go elsewhere is small again, so full size here
  // means that it did not start to shrink.
  h.Advance(1.0f);
  EXPECT_NEAR(ScaleX("BigPizza"), 1.0f, 0.01f);
  EXPECT_EQ(Face("Face"), "🤤");
  EXPECT_NEAR(Pos("BigPizza").x, Pos("PizzaPos").x, 0.02f);
  EXPECT_NEAR(Pos("BigPizza").y, Pos("PizzaPos").y, 0.02f);
  ExpectNoWin();
  h.Tap("BigPizza");
  EXPECT_TRUE(Playing(level.tapPizza));
  // A second tap straight after the first. The completion count of 1 at the end shows that it adds
  // no second win.
  h.Tap("BigPizza");
  h.Advance(0.2f);
  EXPECT_TRUE(TickShown());
  EXPECT_TRUE(h.RunUntil([&] { return Shown("EndScreen"); }, 3));
  EXPECT_EQ(h.log().Count(kComplete), 1u);
}

// --- Level 60 ---

TEST_F(StagedChain, Night_TheSunLeftInTheSkyGoesBackAndItStaysDay) {
  Start(scenes::LevelScene("Level60"));
  const eng::Vec3 home = Pos("Sun");
  h.Drag(h.Get("Sun"), {-1.5f, 0.6f, 0});
  // Outlasts the whole night chain, whose tick is up 2.8 s after a right drop, so a chain started
  // by mistake would be seen.
  h.Advance(3.0f);
  ExpectNoWin();
  EXPECT_FALSE(Shown("Moon"));
  EXPECT_TRUE(Shown("DayHills"));
  EXPECT_NEAR(Pos("Sun").x, home.x, 0.02f);
  EXPECT_NEAR(Pos("Sun").y, home.y, 0.02f);
}

TEST_F(StagedChain, Night_PickingTheSunDrawsItAtChildPositionFive) {
  Start(scenes::LevelScene("Level60"));
  // Without this the check after the pick would pass even if picking changed nothing.
  EXPECT_NE(h.Get("Sun").transform().GetSiblingIndex(), 5);
  PickUp("Sun");
  EXPECT_EQ(h.Get("Sun").transform().GetSiblingIndex(), 5);
  h.PointerUp();
}

TEST_F(StagedChain, Night_TheSunSetsBehindTheHillsAndNightFallsInItsSteps) {
  Start(scenes::LevelScene("Level60"));
  auto& level = Script<Level60>("Level60");
  h.Drag(h.Get("Sun"), {0.3f, -2.2f, 0});
  EXPECT_FALSE(Shown("Sun"));
  EXPECT_TRUE(Shown("Moon"));
  EXPECT_TRUE(Shown("NightCloud"));
  EXPECT_TRUE(Shown("DayHills"));
  h.Advance(0.9f);  // the sky is darkening; the day pictures are still up
  // The pointer is kept and its colour read twice: part way at 0.9 s, then at 1.3 s, when it must
  // have reached nightColor and the day pictures have given way to the night ones.
  auto* sky = h.Get("Sky").GetComponent<eng::Image>();
  EXPECT_LT(sky->color.b, 0.6f);
  EXPECT_TRUE(Shown("DayHills"));
  h.Advance(0.4f);
  EXPECT_NEAR(sky->color.b, level.nightColor.b, 0.01f);
  EXPECT_FALSE(Shown("DayHills"));
  EXPECT_TRUE(Shown("NightHills"));
  EXPECT_TRUE(Shown("Werewolf"));
  EXPECT_TRUE(Playing(level.wereWolf));
  // Brackets the tick: not yet 2.3 s after the drop, there by 2.8 s.
  h.Advance(1.0f);
  ExpectNoWin();
  h.Advance(0.5f);
  EXPECT_TRUE(TickShown());
  EXPECT_TRUE(h.RunUntil([&] { return Shown("EndScreen"); }, 3));
  EXPECT_EQ(h.log().Count(kComplete), 1u);
}

// --- Level 68 ---

class BirdAndFish : public StagedChain {
 protected:
  // Looks the script up at each call, so the level has to be started first.
  Level68& Level() { return Script<Level68>("Level68"); }
  bool BirdInBoatZone() {
    auto* zone = h.Get("BoatZone").GetComponent<eng::Collider2D>();
    const eng::Vec3 at = Pos("Bird");
    // Tests the bird's position as a single point, so a wing over the zone does not count.
    return zone->OverlapPoint({at.x, at.y});
  }
  void CatchTheFish() {
    h.DragTo(h.Get("Bird"), h.Get("Fish"));
    h.Advance(0.3f);
    // A fatal failure here leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(Level().isCatchFish);
  }
  void ExpectNoDrop() {
    EXPECT_FALSE(Shown("FishInBoat"));
    ExpectNoWin();
  }
};

TEST_F(BirdAndFish, TheBirdBroughtToTheBoatBeforeItHasTheFishDropsNothing) {
  Start(scenes::LevelScene("Level68"));
  h.DragTo(h.Get("Bird"), h.Get("Boat"));
  EXPECT_FALSE(Level().isTapBird) << "let go";
  EXPECT_FALSE(h.Get("BirdPath").GetComponent<InfinitePathMover>()->IsMoving()) << "stopped at the press";
  h.Advance(1.5f);
  ExpectNoDrop();
  // The same bird, once it has the fish, drops it there.
  CatchTheFish();
  h.DragTo(h.Get("Bird"), h.Get("Boat"));
  h.Advance(0.3f);
  EXPECT_TRUE(Shown("FishInBoat"));
}

TEST_F(BirdAndFish, TheBirdFlyingOverTheBoatOnItsOwnDropsNothing) {
  Start(scenes::LevelScene("Level68"));
  CatchTheFish();
  // CatchTheFish has let go of the bird, so it gets here by its own flight, with no drag or
  // release at the boat.
  ASSERT_TRUE(h.RunUntil([&] { return BirdInBoatZone(); }, 12)) << "its circuit passes over the boat";
  // A carried drop shows the fish in the boat within 0.3 s, so a second is enough to reveal a
  // wrong one.
  h.Advance(1.0f);
  ExpectNoDrop();
  EXPECT_TRUE(Shown("CaughtFish"));
}

TEST_F(BirdAndFish, TheCatchAndTheDropKeepTheirSteps) {
  Start(scenes::LevelScene("Level68"));
  auto& level = Level();
  const auto* path = h.Get("BirdPath").GetComponent<InfinitePathMover>();
  h.DragTo(h.Get("Bird"), h.Get("Fish"));
  EXPECT_TRUE(level.isCatchFish);
  EXPECT_TRUE(Playing(level.catchFish));
  h.Advance(0.3f);
  EXPECT_FALSE(Shown("Fish"));
  EXPECT_TRUE(Shown("CaughtFish"));
  EXPECT_EQ(h.Get("CarriedFish").GetComponent<eng::Animator>()->currentStateName(), "Dead");
  EXPECT_TRUE(path->IsMoving()) << "the bird flies on with its catch";
  h.DragTo(h.Get("Bird"), h.Get("Boat"));
  EXPECT_TRUE(PlayedClip(level.dropFish));
  h.Advance(0.3f);
  EXPECT_TRUE(Shown("FishInBoat"));
  EXPECT_FALSE(Shown("CaughtFish"));
  ExpectNoWin();
  // The tick falls between 0.3 and 0.6 s after the drop, once the fish is already in the boat.
  h.Advance(0.3f);
  EXPECT_TRUE(TickShown());
  // Left on the boat, the bird covered the fisherman: it flies off.
  h.Advance(1.2f);
  EXPECT_FALSE(BirdInBoatZone());
  // Being outside the zone could also mean a small step sideways; the height shows that the bird
  // went up and away.
  EXPECT_GT(Pos("Bird").y, Pos("Boat").y + 2.5f);
  EXPECT_TRUE(h.RunUntil([&] { return Shown("EndScreen"); }, 3));
  EXPECT_EQ(h.log().Count(kComplete), 1u);
}

}  // namespace
