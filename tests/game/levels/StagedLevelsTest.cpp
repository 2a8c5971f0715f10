// The staged scene levels, played through the real input path: the one right move starts a
// fixed scene that ends with the tick and one completion; every other move changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/tween/Tween.h"
#include "game/framework/Preferences.h"
#include "game/kit/drag/DragComponent.h"
#include "game/levels/Level46.h"
#include "game/levels/Level47.h"
#include "game/levels/Level56.h"
#include "game/levels/Level57.h"
#include "game/levels/LevelPlayFixture.h"
#include "scenes/sounds/GameSounds.h"

namespace {

constexpr const char* kComplete = "Level Complete From Base Class";

class StagedLevelPlay : public level_tests::LevelPlayFixture {
 protected:
  DragComponent& Drag(const std::string& name) { return *h.Get(name).GetComponent<DragComponent>(); }
  // The tick is up, and the level reported its completion exactly once and paid once.
  void ExpectWonOnce() {
    EXPECT_TRUE(Shown("VerdictImage"));
    EXPECT_TRUE(TickShown());
    h.Advance(5);
    EXPECT_EQ(h.log().Count(kComplete), 1u);
    EXPECT_EQ(Preferences::CoinsAvailable(), 55);
  }
  void ExpectNoWinFor(float seconds) {
    h.Advance(seconds);
    EXPECT_FALSE(Shown("VerdictImage"));
    EXPECT_EQ(h.log().Count(kComplete), 0u);
  }
};

// --- Level 46: the bridge piece ---

TEST_F(StagedLevelPlay, Bridge_APieceLeftOnTheCliffSlidesBackAndTheCarWaits) {
  Start(scenes::LevelScene("Level46"));
  auto& level = Script<Level46>("Level46");
  const eng::Vec3 home = Pos("BridgePiece");
  const eng::Vec3 car = Pos("Car");
  h.Drag(h.Get("BridgePiece"), home + eng::Vec3{-0.6f, 0, 0});  // moved, but not as far as the gap
  ExpectNoWinFor(3);
  EXPECT_NEAR(Pos("BridgePiece").x, home.x, 0.02f);
  EXPECT_NEAR(Pos("Car").x, car.x, 1e-4f);
  EXPECT_TRUE(Playing(level.carStart));
  EXPECT_FALSE(Playing(level.carMove));
  EXPECT_TRUE(Drag("BridgePiece").is_dragable);
}

TEST_F(StagedLevelPlay, Bridge_ThePieceLocksInTheGapAndTheCarDrivesOverForTwoPointSevenSeconds) {
  Start(scenes::LevelScene("Level46"));
  auto& level = Script<Level46>("Level46");
  const eng::Vec3 car = Pos("Car");
  EXPECT_TRUE(Playing(level.carStart));
  h.DragTo(h.Get("BridgePiece"), h.Get("Gap"), 0.3f);
  h.Advance(0.3f);
  // Locked in the gap, at the script's local x, and no longer taken by a finger.
  EXPECT_NEAR(h.Get("BridgePiece").transform().localPosition().x, Level46::kPieceLockedX, 1e-3f);
  EXPECT_NEAR(Pos("BridgePiece").x, Pos("Gap").x, 0.01f);
  EXPECT_FALSE(Drag("BridgePiece").is_dragable);
  EXPECT_FALSE(Playing(level.carStart));
  EXPECT_TRUE(Playing(level.carMove));
  EXPECT_TRUE(h.Get("Exhaust").GetComponent<eng::ParticleSystem>()->isPlaying());
  EXPECT_TRUE(eng::Tweens::IsTweening(h.Get("Car/Wheel")));
  EXPECT_GT(Pos("Car").x, car.x);
  // The scene ends 2.7 s after the piece has locked: not before.
  h.Advance(2.0f);
  EXPECT_FALSE(Shown("VerdictImage"));
  ASSERT_TRUE(h.RunUntil([&] { return Shown("VerdictImage"); }, 1));
  EXPECT_GT(Pos("Car").x, Pos("Gap").x + 1);  // over the bridge, on the far cliff
  EXPECT_FALSE(Playing(level.carMove));
  EXPECT_FALSE(h.Get("Exhaust").GetComponent<eng::ParticleSystem>()->isEmitting());
  ExpectWonOnce();
}

// --- Level 47: the crazy dogs ---

class CrazyDogs : public StagedLevelPlay {
 protected:
  void SetUp() override {
    StagedLevelPlay::SetUp();
    Start(scenes::LevelScene("Level47"));
    level = &Script<Level47>("Level47");
  }
  void WordOnto(const std::string& dog) {
    h.DragTo(h.Get("CrazyWord"), h.Get(dog), 0.2f);
    h.Advance(0.6f);  // back in the question line
  }
  // A part of a dog, shown or not (the dogs sit deep in the level's UI).
  bool PartShown(const std::string& dog, const char* part) {
    auto* t = h.Get(dog).transform().Find(part);
    return t && t->object().activeInHierarchy();
  }
  bool Crazy(const std::string& dog) { return PartShown(dog, "Crazy"); }
  float NormalAlpha(const std::string& dog) { return h.Get(dog).GetComponent<eng::Image>()->color.a; }
  Level47* level = nullptr;
};

TEST_F(CrazyDogs, APlainDogOnlyShrugsAtATap) {
  h.Tap("Dog2");
  EXPECT_TRUE(Playing(scenes::sounds::Clip(h.engine(), "bark")));
  for (const char* dog : {"Dog1", "Dog2", "Dog3", "Dog4", "Dog5"}) h.Tap(dog);
  ExpectNoWinFor(1);
  EXPECT_EQ(level->dogCount, 0);
  for (const char* dog : {"Dog1", "Dog2", "Dog3", "Dog4", "Dog5"}) {
    EXPECT_FALSE(Crazy(dog)) << dog;
    EXPECT_EQ(NormalAlpha(dog), 1) << dog;
  }
}

TEST_F(CrazyDogs, TheWordMakesADogTappableOnceAndWritesItsImage) {
  WordOnto("Dog5");
  EXPECT_EQ(level->dogImg.get(), h.Get("Dog5").GetComponent<eng::Image>());
  EXPECT_FALSE(h.Get("Dog5").GetComponent<eng::Collider2D>()->enabled());
  EXPECT_TRUE(h.Get("Dog5").GetComponent<eng::Button>()->interactable);
  EXPECT_TRUE(PartShown("Dog5", "Cue"));
  EXPECT_FALSE(Crazy("Dog5"));  // the picture changes only at the tap
  EXPECT_FALSE(h.Get("Dog1").GetComponent<eng::Button>()->interactable);
  EXPECT_EQ(level->dogCount, 0);
}

TEST_F(CrazyDogs, TheFirstTwoOnlyChangePicturesTheThirdCompletes) {
  const char* dogs[] = {"Dog4", "Dog2", "Dog1"};
  for (int n = 0; n < 3; ++n) {
    WordOnto(dogs[n]);
    h.Tap(dogs[n]);
    h.Frame();
    EXPECT_EQ(level->dogCount, n + 1);
    EXPECT_TRUE(Crazy(dogs[n])) << dogs[n];
    EXPECT_FALSE(PartShown(dogs[n], "Cue"));
    EXPECT_NEAR(NormalAlpha(dogs[n]), 0.01f, 1e-4f);
    EXPECT_TRUE(Playing(level->tapCrazy));
    if (n < 2) ExpectNoWinFor(1.5f);
  }
  EXPECT_TRUE(Shown("VerdictImage"));
  EXPECT_FALSE(Drag("CrazyWord").is_dragable);
  EXPECT_FALSE(Crazy("Dog3"));
  ExpectWonOnce();
}

TEST_F(CrazyDogs, ACrazyDogTappedAgainIsNotASecondOne) {
  WordOnto("Dog3");
  for (int i = 0; i < 3; ++i) {
    h.Tap("Dog3");
    h.Frames(3);
  }
  EXPECT_EQ(level->dogCount, 1);
  ExpectNoWinFor(1.5f);
}

// --- Level 56: Grandma and the door ---

TEST_F(StagedLevelPlay, Door_TheKidWillNotMoveAndGrandmaStoppedShortDoesNothing) {
  Start(scenes::LevelScene("Level56"));
  const eng::Vec3 kid = Pos("Kid");
  const eng::Vec3 grandma = Pos("Grandma");
  h.Tap("Kid");
  h.Drag(h.Get("Kid"), Pos("DoorClosed"));  // he is not something to drag
  h.Drag(h.Get("Grandma"), grandma + eng::Vec3{0.6f, 0, 0});
  ExpectNoWinFor(2.5f);
  EXPECT_NEAR(Pos("Kid").x, kid.x, 1e-3f);
  EXPECT_NEAR(Pos("Grandma").x, grandma.x, 0.02f);
  EXPECT_TRUE(Shown("DoorClosed"));
  EXPECT_FALSE(Shown("DoorOpen"));
  EXPECT_TRUE(h.Get("Kid").GetComponent<eng::Animator>()->enabled());
  EXPECT_TRUE(Drag("Grandma").is_dragable);
}

TEST_F(StagedLevelPlay, Door_GrandmaKicksTheDoorOpensAndTheKidFliesOutThenTheTick) {
  Start(scenes::LevelScene("Level56"));
  auto& level = Script<Level56>("Level56");
  h.DragTo(h.Get("Grandma"), h.Get("Kid"), 0.3f);
  const eng::Vec3 stop = Pos("Grandma");
  EXPECT_TRUE(h.Get("Grandma").GetComponent<eng::Animator>()->IsInState("Kick"));
  EXPECT_TRUE(Playing(level.kick));
  EXPECT_FALSE(Drag("Grandma").is_dragable);
  EXPECT_TRUE(Shown("DoorClosed"));
  h.Advance(0.3f);  // the door opens 0.25 s after the kick
  EXPECT_FALSE(Shown("DoorClosed"));
  EXPECT_TRUE(Shown("DoorOpen"));
  EXPECT_TRUE(Playing(level.babaLaugh));
  EXPECT_FALSE(h.Get("Kid").GetComponent<eng::Animator>()->enabled());
  h.Advance(0.35f);  // out of the door in 0.3 s, turned as the spot is
  EXPECT_NEAR(Pos("Kid").x, Pos("KidOutPos").x, 0.01f);
  EXPECT_NEAR(Pos("Kid").y, Pos("KidOutPos").y, 0.01f);
  EXPECT_NEAR(h.Get("Kid").transform().eulerAngles().z, h.Get("KidOutPos").transform().eulerAngles().z, 0.5f);
  EXPECT_NEAR(Pos("Grandma").x, stop.x, 1e-3f);  // she stays where she kicked
  // Then 0.5 s and the ending's 0.3 s: the tick 1.35 s after the drop.
  h.Advance(0.5f);
  EXPECT_FALSE(Shown("VerdictImage"));
  ASSERT_TRUE(h.RunUntil([&] { return Shown("VerdictImage"); }, 0.4f));
  ExpectWonOnce();
}

// --- Level 57: the kid in the drum ---

TEST_F(StagedLevelPlay, Drum_AnEmptyDrumStaysAndAKidPutDownElsewhereComesBack) {
  Start(scenes::LevelScene("Level57"));
  const eng::Vec3 drum = Pos("Drum"), kid = Pos("Kid");
  h.DragTo(h.Get("Drum"), h.Get("Cart"));
  h.Drag(h.Get("Kid"), Pos("Bin"));
  ExpectNoWinFor(2);
  EXPECT_NEAR(Pos("Drum").x, drum.x, 1e-3f);
  EXPECT_NEAR(Pos("Kid").x, kid.x, 0.02f);
  EXPECT_FALSE(Shown("DrumCap"));
  EXPECT_TRUE(Shown("Cart"));
  EXPECT_FALSE(Shown("LoadedCart"));
}

TEST_F(StagedLevelPlay, Drum_APickedPieceIsDrawnOverTheOthersAndGoesBackAmongThem) {
  Start(scenes::LevelScene("Level57"));
  auto& kid = h.Get("Kid").transform();
  EXPECT_EQ(kid.GetSiblingIndex(), 1);
  h.PointerDown(h.ScreenOf(kid.position()));
  h.Frame();
  EXPECT_EQ(kid.GetSiblingIndex(), 7);
  h.PointerUp();
  h.Frame();
  EXPECT_EQ(kid.GetSiblingIndex(), 1);
}

TEST_F(StagedLevelPlay, Drum_TheKidJumpsInTheLidClosesThenTheDrumRidesAwayOnTheCart) {
  Start(scenes::LevelScene("Level57"));
  auto& level = Script<Level57>("Level57");
  h.DragTo(h.Get("Kid"), h.Get("Drum"), 0.2f);
  EXPECT_TRUE(Playing(level.jumInDrum));
  auto& kid = h.Get("Kid").transform();
  EXPECT_FALSE(Drag("Kid").is_dragable);
  h.Advance(0.3f);  // in the air, the lid still open
  // The jump arcs over the cart: he is drawn in front of it, not behind it.
  ASSERT_EQ(kid.parent(), h.Get("Cart").transform().parent());
  EXPECT_GT(kid.GetSiblingIndex(), h.Get("Cart").transform().GetSiblingIndex());
  EXPECT_FALSE(Shown("DrumCap"));
  EXPECT_FALSE(Drag("Drum").is_dragable);
  h.Advance(0.3f);
  EXPECT_EQ(kid.parent(), &h.Get("Drum").transform()) << "landed in the drum";
  EXPECT_EQ(kid.GetSiblingIndex(), 0);  // behind the barrel
  EXPECT_TRUE(Shown("DrumCap"));
  EXPECT_TRUE(Drag("Drum").is_dragable);
  EXPECT_NEAR(Pos("Kid").x, Pos("KidDrumPos").x, 0.01f);
  EXPECT_NEAR(Pos("Kid").y, Pos("KidDrumPos").y, 0.01f);
  EXPECT_NEAR(kid.eulerAngles().z, 0, 0.5f);

  h.DragTo(h.Get("Drum"), h.Get("Cart"), 0.2f);
  EXPECT_FALSE(Drag("Drum").is_dragable);
  h.Advance(0.55f);  // on the cart in 0.5 s, then the cart is loaded
  EXPECT_FALSE(Shown("Drum"));
  EXPECT_FALSE(Shown("Cart"));
  EXPECT_TRUE(Shown("LoadedCart"));
  EXPECT_TRUE(Shown("Puzzled"));
  EXPECT_TRUE(eng::Tweens::IsTweening(h.Get("Don")));
  h.Advance(0.8f);
  EXPECT_FALSE(Shown("VerdictImage"));
  ASSERT_TRUE(h.RunUntil([&] { return Shown("VerdictImage"); }, 0.4f));
  ExpectWonOnce();
}

}  // namespace
