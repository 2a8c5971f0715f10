// The single-action levels on the older base, played through the real input path: each
// solve script wins (tick, end screen, five coins once), drops that are not the answer
// change nothing, and the timing and one-shot rules of each level hold.
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/Preferences.h"
#include "game/framework/SoundManager.h"
#include "game/kit/drag/BasicDrag.h"
#include "game/levels/Level44_FakeTrophy.h"
#include "game/levels/Level51_BlackGoat.h"
#include "game/levels/Level51_VampireFind.h"
#include "game/levels/Level72_StopLeak.h"
#include "scenes/Autopilot.h"
#include "support/Harness.h"
#include "game/levels/LevelPlayFixture.h"

using testing_support::Harness;

namespace {

// Plays six level scenes, with a fresh one loaded at the start of each test, and checks both wrong
// moves and the timing of right ones. Wrong moves mostly end in ExpectNoWinFor, which lets time
// pass and then looks for traces of a win. Delays are checked by sampling shortly before and
// shortly after the expected moment, so changing a delay in a level means changing the waits here.
// The coin checks use absolute balances, 50 before a win and 55 after it, and so depend on the
// starting balance.
constexpr const char* kComplete = "Level Complete From Base Class";

class BaseLevelPlay : public level_tests::LevelPlayFixture {
 protected:
  // Gives access to the drag component's flags and moves nothing; h.Drag is the call that performs
  // a drag. The object must exist and carry the component, since the result is dereferenced at
  // once.
  BasicDrag& Drag(const std::string& name) { return *h.Get(name).GetComponent<BasicDrag>(); }
  // Nothing of the win shows up within `seconds`.
  void ExpectNoWinFor(float seconds) {
    // Time passes first and the state is sampled once at the end, so the wait has to be longer
    // than the level's own delay before a tick.
    h.Advance(seconds);
    EXPECT_FALSE(TickShown());
    EXPECT_FALSE(Shown("EndScreen"));
    EXPECT_EQ(h.log().Count(kComplete), 0u);
    EXPECT_EQ(Preferences::CoinsAvailable(), 50);
  }

};

// Compares x and y and ignores z, so a change of depth alone does not fail a check.
void ExpectNear(eng::Vec3 a, eng::Vec3 b, float eps = 0.02f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}

// Returns the source itself so that callers can check its volume and loop flag. Null means that no
// source is playing the clip now, which the leak test uses to prove that the drip stopped.
const eng::AudioSource* PlayingSource(Harness& h, const eng::AudioClipRef& clip) {
  for (auto* s : h->FindAll<eng::AudioSource>())
    if (s->clip() == clip && s->isPlaying()) return s;
  return nullptr;
}

// --- Level 43 ---

TEST_F(BaseLevelPlay, GangAttack_MaskDroppedBesideTheBoyChangesNothing) {
  Start(scenes::LevelScene("Level43_GangAttack"));
  const eng::Vec3 home = Pos("Mask");
  h.Drag(h.Get("Mask"), {-2.0f, 0.9f, 0});
  // Well past the 1.2 s by which the correct drop shows its tick in the next test, so a late win
  // would be caught too.
  ExpectNoWinFor(2.5f);
  EXPECT_TRUE(Shown("Boy"));
  EXPECT_FALSE(Shown("BoyMasked"));
  ExpectNear(Pos("Mask"), home);
}

TEST_F(BaseLevelPlay, GangAttack_TheTickComesASecondAfterTheMask) {
  Start(scenes::LevelScene("Level43_GangAttack"));
  h.DragTo(h.Get("Mask"), h.Get("Boy"));
  EXPECT_TRUE(Shown("BoyMasked"));
  EXPECT_FALSE(Shown("Boy"));
  EXPECT_FALSE(Shown("Mask"));
  // The two samples, at 0.6 s and 1.2 s, bracket the one-second delay without depending on the
  // exact frame.
  h.Advance(0.6f);
  EXPECT_FALSE(TickShown());
  h.Advance(0.6f);
  EXPECT_TRUE(TickShown());
}

// --- Level 44 ---

float MeltAlpha(Harness& h) { return h.Get("MeltedTrophy").GetComponent<eng::SpriteRenderer>()->color.a; }

TEST_F(BaseLevelPlay, FakeTrophy_ARealTrophyInTheFireComesBackWhole) {
  Start(scenes::LevelScene("Level44_FakeTrophy"));
  const eng::Vec3 home = Pos("Trophy1");
  h.DragTo(h.Get("Trophy1"), h.Get("Fire"));
  // Longer than the roughly two seconds the fake trophy needs to melt and tick, so a real one
  // wrongly accepted would have shown by now.
  ExpectNoWinFor(3);
  ExpectNear(Pos("Trophy1"), home);
  EXPECT_EQ(MeltAlpha(h), 0);
  EXPECT_TRUE(Drag("Trophy1").is_dragable);
}

TEST_F(BaseLevelPlay, FakeTrophy_MeltsASecondAfterTheFireAndTicksASecondLater) {
  Start(scenes::LevelScene("Level44_FakeTrophy"));
  auto* level = h->FindFirst<Level44_FakeTrophy>();
  ASSERT_NE(level, nullptr);
  // Carried down frame by frame until the fire takes it: that moment is time 0.
  const eng::Vec3 from = Pos("Trophy3"), to = Pos("Fire");
  h.PointerDown(h.ScreenOf(from));
  h.Frame();
  // Stops moving as soon as the melt is scheduled, which may be before step 30. Carrying on would
  // use up part of the delay and shift the times measured below.
  for (int i = 1; i <= 30 && !level->IsInvoking("meltWithDelay"); ++i) {
    h.PointerMove(h.ScreenOf(from + (to - from) * (static_cast<float>(i) / 30.0f)));
    h.Frame();
  }
  // The loop also ends when its steps run out, so this confirms that the fire really took the
  // trophy.
  ASSERT_TRUE(level->IsInvoking("meltWithDelay"));
  h.PointerUp();
  h.Frame();
  ExpectNear(Pos("Trophy3"), Pos("Fire"), 0.3f);  // kept by the fire
  // Just short of the one-second delay: the melt has not begun and the other trophies can still be
  // dragged.
  h.Advance(0.85f);
  EXPECT_EQ(MeltAlpha(h), 0);
  EXPECT_TRUE(Drag("Trophy1").is_dragable);
  h.Advance(0.3f);  // 1.2 s: melting, nothing draggable
  EXPECT_GT(MeltAlpha(h), 0);
  for (const char* t : {"Trophy1", "Trophy2", "Trophy3"}) EXPECT_FALSE(Drag(t).is_dragable) << t;
  EXPECT_FALSE(TickShown());
  h.Advance(0.9f);  // 2.1 s
  EXPECT_TRUE(TickShown());
  EXPECT_NEAR(MeltAlpha(h), 1, 1e-3f);
}

// --- Level 51, black goat ---

TEST_F(BaseLevelPlay, BlackGoat_ASecondGoatWithinTheFirstSecondMovesTheTickButCompletesOnce) {
  Start(scenes::LevelScene("Level51_BlackGoat"));
  auto* level = h->FindFirst<Level51_BlackGoat>();
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->flag);
  h.DragTo(h.Get("BlackWord"), h.Get("Goat1"), 0.2f);
  EXPECT_TRUE(Shown("PromptBlank"));
  EXPECT_FALSE(Shown("Prompt"));
  EXPECT_TRUE(Shown("Goat1/BlackGoat"));
  EXPECT_FALSE(Shown("Goat1/WhiteGoat"));
  h.Advance(0.55f);  // the word is back in the question
  h.DragTo(h.Get("BlackWord"), h.Get("Goat2"), 0.2f);
  EXPECT_TRUE(Shown("Goat2/BlackGoat"));
  // The verdict has moved to the second goat before the tick is shown, so the tick will appear
  // there and not at the first.
  ExpectNear(h.Get("Verdict").transform().position(), Pos("Goat2"));
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 3));
  EXPECT_FALSE(level->flag);
  EXPECT_FALSE(Drag("BlackWord").is_dragable);
  // Leaves time for a second completion, had the second goat scheduled one. That would make the
  // log count 2 and pay the coins again.
  h.Advance(5);
  EXPECT_EQ(h.log().Count(kComplete), 1u);
  EXPECT_EQ(Preferences::CoinsAvailable(), 55);
}

TEST_F(BaseLevelPlay, BlackGoat_WordDroppedOnTheGrassChangesNoGoat) {
  Start(scenes::LevelScene("Level51_BlackGoat"));
  h.Drag(h.Get("BlackWord"), Pos("Tree"));
  ExpectNoWinFor(2.5f);
  for (const char* g : {"Goat1", "Goat2", "Goat3", "Goat4"}) {
    EXPECT_FALSE(Shown(std::string(g) + "/BlackGoat")) << g;
    EXPECT_TRUE(Shown(std::string(g) + "/WhiteGoat")) << g;
  }
  EXPECT_TRUE(Drag("BlackWord").is_dragable);
}

TEST_F(BaseLevelPlay, BlackGoat_TheWordCanBePickedUpByAFingerBesideIt) {
  Start(scenes::LevelScene("Level51_BlackGoat"));
  // The word is short and thin; its press area reaches about half a world unit around it.
  const eng::Vec3 grip = Pos("BlackWord") + eng::Vec3{0.6f, -0.4f, 0};
  const eng::Vec3 goat = Pos("Goat2");
  h.PointerDown(h.ScreenOf(grip));
  h.Frame();
  for (int i = 1; i <= 20; ++i) {
    h.PointerMove(h.ScreenOf(grip + (goat - grip) * (static_cast<float>(i) / 20.0f)));
    h.Frame();
  }
  h.PointerUp();
  h.Frame();
  EXPECT_TRUE(Shown("Goat2/BlackGoat"));
}

// --- Level 51, vampire ---

TEST_F(BaseLevelPlay, VampireFind_OnlyAHeldMagnifierFindsTheVampire) {
  Start(scenes::LevelScene("Level51_VampireFind"));
  auto& glass = h.Get("Magnifier");
  const eng::Vec3 home = glass.transform().position();
  // Over the wrong person, held: nothing.
  h.DragTo(glass, h.Get("Walker"));
  ExpectNoWinFor(0.7f);
  ExpectNear(glass.transform().position(), home);
  // On the vampire but not held (put there, not dragged): the contact counts for nothing.
  glass.transform().SetPosition(Pos("ShadePerson"));
  h.Frames(5);
  EXPECT_TRUE(Shown("ShadePerson"));
  EXPECT_FALSE(Shown("Vampire"));
  // Puts the glass back by hand, since no drag took place that could return it, and the next drag
  // then starts from its usual place.
  glass.transform().SetPosition(home);
  ExpectNoWinFor(1.5f);
  // Held over the vampire: found, and the glass stays parked on him.
  h.DragTo(glass, h.Get("ShadePerson"));
  EXPECT_TRUE(Shown("Vampire"));
  EXPECT_FALSE(Shown("ShadePerson"));
  h.Frames(40);
  // Local coordinates, measured in the parent's space, so these numbers cannot be compared with
  // the world positions used elsewhere in the test.
  eng::Vec3 parked = glass.transform().localPosition();
  EXPECT_NEAR(parked.x, 8.3f, 1e-3f);
  EXPECT_NEAR(parked.y, -59.5f, 1e-3f);
  EXPECT_FALSE(Drag("Magnifier").is_dragable);
  EXPECT_FALSE(Drag("Magnifier").isReleaseSound);
  auto* level = h->FindFirst<Level51_VampireFind>();
  ASSERT_NE(level, nullptr);
  const auto* laugh = PlayingSource(h, level->vampireClip);
  ASSERT_NE(laugh, nullptr) << "the vampire laughs when found";
  EXPECT_NEAR(laugh->volume(), 0.65f, 1e-4f);
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 2));
}

// --- Level 67 ---

TEST_F(BaseLevelPlay, TurnOnTv_APlugLeftShortOfTheSocketGoesBack) {
  Start(scenes::LevelScene("Level67_TurnOnTv"));
  const eng::Vec3 home = Pos("Plug");
  h.Drag(h.Get("Plug"), home + eng::Vec3{0, 0.4f, 0});
  // In the successful run the tick is up within 1.3 s of the drop, so two seconds is enough to
  // rule out a late win.
  ExpectNoWinFor(2);
  EXPECT_FALSE(Shown("TVScreen"));
  ExpectNear(Pos("Plug"), home);
}

TEST_F(BaseLevelPlay, TurnOnTv_ThePlugCannotGoInWhileTheVaseHidesTheSocket) {
  Start(scenes::LevelScene("Level67_TurnOnTv"));
  const eng::Vec3 home = Pos("Plug");
  h.DragTo(h.Get("Plug"), h.Get("Socket"));
  ExpectNoWinFor(2);
  EXPECT_FALSE(Shown("TVScreen"));
  ExpectNear(Pos("Plug"), home);
  // The refused plug must not lock the vase, or the socket could never be uncovered and the level
  // could not be finished.
  EXPECT_TRUE(Drag("Vase").is_dragable);
  // Once the vase is out of the way the same push works.
  h.Drag(h.Get("Vase"), {-1.6f, -2.6f, 0});
  h.DragTo(h.Get("Plug"), h.Get("Socket"));
  EXPECT_TRUE(h.RunUntil([&] { return Shown("TVScreen"); }, 0.5f));
}

TEST_F(BaseLevelPlay, TurnOnTv_ThePlugSlidesHomeThenTheScreenLightsAndTheTickFollows) {
  Start(scenes::LevelScene("Level67_TurnOnTv"));
  h.Drag(h.Get("Vase"), {-1.6f, -2.6f, 0});
  ExpectNear(Pos("Vase"), {-1.6f, -2.6f, 0}, 0.1f);  // the vase stays moved
  h.DragTo(h.Get("Plug"), h.Get("Socket"));
  // Both locks are checked right after the drop, before the slide is given time to finish, so
  // neither object can be pulled away during it.
  EXPECT_FALSE(Drag("Vase").is_dragable);
  EXPECT_FALSE(Drag("Plug").is_dragable);
  h.Advance(0.3f);
  EXPECT_NEAR(h.Get("Plug").transform().localPosition().y, 38.4f, 1e-3f);
  EXPECT_TRUE(Shown("TVScreen"));
  EXPECT_FALSE(TickShown());
  // About 1.3 s after the drop; the tick was still absent at 0.3 s, when the screen was already
  // lit.
  h.Advance(1.0f);
  EXPECT_TRUE(TickShown());
}

// --- Level 72 ---

TEST_F(BaseLevelPlay, StopLeak_DripsUntilTheWheelIsTurnedAndTheDrumCatchesNothing) {
  Start(scenes::LevelScene("Level72_StopLeak"));
  auto* level = h->FindFirst<Level72_StopLeak>();
  ASSERT_NE(level, nullptr);
  // Found by clip and not by object name, so the test does not depend on which source the level
  // uses for the loop.
  const auto* drip = PlayingSource(h, level->dippingClip);
  ASSERT_NE(drip, nullptr) << "the drip loop plays from the start";
  EXPECT_TRUE(drip->loop());
  EXPECT_NEAR(drip->volume(), 0.6f, 1e-4f);

  h.Drag(h.Get("Drum"), {-0.7f, -2.3f, 0});
  // Moving the drum must leave the leak as it was: the water still shows and the drip is still
  // playing afterwards.
  ExpectNoWinFor(1.5f);
  EXPECT_TRUE(Shown("LeakingWater"));
  EXPECT_NE(PlayingSource(h, level->dippingClip), nullptr);

  h.Tap("Wheel");
  // The sound stops at the tap itself, while the water goes on showing until the wheel has
  // finished turning.
  EXPECT_EQ(PlayingSource(h, level->dippingClip), nullptr);
  EXPECT_FALSE(h.Get("Wheel").GetComponent<eng::Button>()->interactable);
  EXPECT_FALSE(Drag("Drum").is_dragable);
  h.Advance(1.0f);  // 52 turns of 0.025 s take 1.3 s
  EXPECT_TRUE(Shown("LeakingWater"));
  EXPECT_TRUE(Shown("Girl"));
  // 1.4 s after the tap, just past the 1.3 s of turning, so the water and the girl have been
  // swapped out but the tick is still to come.
  h.Advance(0.4f);
  EXPECT_FALSE(Shown("LeakingWater"));
  EXPECT_FALSE(Shown("Girl"));
  EXPECT_TRUE(Shown("GirlHappy"));
  EXPECT_FALSE(TickShown());
  h.Advance(1.0f);
  EXPECT_TRUE(TickShown());
}

}  // namespace
