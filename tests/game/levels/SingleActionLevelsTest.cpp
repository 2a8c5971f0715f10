// The single-action levels played through the real input path: each solve script wins
// (tick, end screen, five coins), and the drops and taps that are not the answer change nothing.
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "game/levels/Level1_DonutLevel.h"
#include "game/levels/Level31_TurnOffKettle.h"
#include "game/framework/Preferences.h"
#include "scenes/Autopilot.h"
#include "support/Harness.h"
#include "game/levels/LevelPlayFixture.h"

using testing_support::Harness;

namespace {

// Plays levels through pointer input and checks the timing of the win as well as what each move
// shows, hides, locks or silences. The fixture adds helpers for drops that must come to nothing
// and for looping sounds. WinTimingTest runs one timetable over a table of levels, while the tests
// after it look into single levels. Several of these make the wrong moves first and the right one
// last in the same scene, which also proves that a failed try does not block the answer.
class LevelPlay : public level_tests::LevelPlayFixture {
 protected:
  // A drag from the object to a world point that is not the answer: the object glides
  // home and nothing is decided.
  void ExpectDropChangesNothing(const std::string& name, eng::Vec3 to) {
    // Puts the object's name into any failure below, since one test may call this helper for
    // several objects.
    SCOPED_TRACE(name);
    eng::Vec3 home = Pos(name);
    h.Drag(h.Get(name), to);
    // Time for the glide home to end; a check made halfway would miss the 0.001 tolerance.
    h.Advance(0.8f);
    EXPECT_NEAR(Pos(name).x, home.x, 1e-3f);
    EXPECT_NEAR(Pos(name).y, home.y, 1e-3f);
    EXPECT_FALSE(Shown("VerdictImage"));
  }
  void ExpectNoVerdictLater() {
    // Comes on top of the 0.8 s already waited in ExpectDropChangesNothing, so the moment at which
    // a win would show its end screen has passed.
    h.Advance(2.5f);
    EXPECT_FALSE(Shown("VerdictImage"));
    EXPECT_FALSE(Shown("EndScreen"));
    EXPECT_EQ(Preferences::CoinsAvailable(), 50);
  }
  // True only when the clip has an entry in the looping map and that entry's source exists and is
  // playing. A clip that was never started and one whose source has stopped both give false.
  static bool LoopPlaying(const SoundManager& sounds, const SoundData& data) {
    auto it = sounds.loopingSfxSources.find(data.clip);
    return it != sounds.loopingSfxSources.end() && it->second && it->second->isPlaying();
  }

};

// --- The verdict's timing: the tick after the level's delay; the completion is asked for at
// once and starts a second later, and the HUD shows the end screen 1.5 s into it ---

struct WinTiming {
  const char* label;
  const char* level;  // its name in the level list
  // Null where a single move solves the level; the test checks for that before it calls.
  std::function<void(Harness&)> setUp;  // the moves before the last one
  std::function<void(Harness&)> win;    // the winning move
  // Seconds from the winning move. It has to stay above 0.06, because the test first advances by
  // this value less 0.06: the melon's 0.1 leaves 0.04 s.
  float tickDelay;
};

class WinTimingTest : public LevelPlay, public ::testing::WithParamInterface<WinTiming> {};

TEST_P(WinTimingTest, TickAfterTheLevelsDelayEndScreenTwoAndAHalfSecondsAfterTheWinningMove) {
  const auto& c = GetParam();
  Start(scenes::LevelScene(c.level));
  if (c.setUp) c.setUp(h);
  c.win(h);
  // Brackets the tick by 0.06 s on both sides: with a delay of 0.75 it must be absent at 0.69 s
  // and shown at 0.81 s.
  h.Advance(c.tickDelay - 0.06f);
  EXPECT_FALSE(TickShown()) << "tick too early";
  h.Advance(0.12f);
  EXPECT_TRUE(TickShown()) << "tick " << c.tickDelay << " s after the move";
  // The clock stands at tickDelay + 0.06 here, so this step ends at 2.44 s whatever the delay: for
  // 0.75 it adds 1.63 to 0.81. The next step ends at 2.56 s, which puts the end screen between the
  // two.
  h.Advance(2.44f - c.tickDelay - 0.06f);
  EXPECT_FALSE(Shown("EndScreen")) << "end screen too early";
  h.Advance(0.12f);
  EXPECT_TRUE(Shown("EndScreen")) << "end screen 2.5 s after the move";
}

void DragOnto(Harness& h, const char* what, const char* onto) { h.DragTo(h.Get(what), h.Get(onto)); }

INSTANTIATE_TEST_SUITE_P(
    SingleAction, WinTimingTest,
    ::testing::Values(
        WinTiming{"Donut", "Level1_DonutLevel", nullptr, [](Harness& h) { DragOnto(h, "Donut", "Truck"); },
                  0.75f},
        WinTiming{"NumberPlus", "Level7_NumberPlus", nullptr, [](Harness& h) { DragOnto(h, "Two", "Three"); },
                  0.75f},
        WinTiming{"FindPassword", "Level8_FindPassword", nullptr,
                  [](Harness& h) { DragOnto(h, "PatternNote", "Phone"); }, 0.75f},
        WinTiming{"WatermelonRed", "Level22_WatermelonRed",
                  [](Harness& h) {
                    // Breaking the melon belongs to the set-up, so that the measured time starts
                    // at the tap on the red and not at the coconut's drop.
                    DragOnto(h, "Coconut", "Watermelon");
                    h.Advance(0.6f);
                  },
                  [](Harness& h) { h.Tap("WatermelonAfter/Red"); }, 0.1f},
        WinTiming{"GreenBall", "Level26_GreenBall", nullptr, [](Harness& h) { DragOnto(h, "Blue", "Yellow"); },
                  0.75f},
        WinTiming{"TurnOffKettle", "Level31_TurnOffKettle", nullptr,
                  [](Harness& h) { h.Tap("KettleSwitch"); }, 0.75f},
        WinTiming{"Hexagon", "Level77_Hexagon",
                  [](Harness& h) {
                    // The square lies over the hexagon at the start and has to be dragged off
                    // before the hexagon can be tapped.
                    h.Drag(h.Get("BigSquare"), {0.2f, 1.3f, 0});
                    h.Advance(0.3f);
                  },
                  [](Harness& h) { h.Tap("Hexagon"); }, 0.75f}),
    [](const ::testing::TestParamInfo<WinTiming>& p) { return std::string(p.param.label); });

// --- Level 7 ---

TEST_F(LevelPlay, NumberPlus_FiveAppearsWhereTheNumbersMeet) {
  Start(scenes::LevelScene("Level7_NumberPlus"));
  EXPECT_FALSE(Shown("Five"));
  // Taken before the drag, while Three is still shown in its place.
  eng::Vec3 three = Pos("Three");
  h.DragTo(h.Get("Two"), h.Get("Three"));
  h.Frame();
  EXPECT_FALSE(Shown("Two"));
  EXPECT_FALSE(Shown("Three"));
  ASSERT_TRUE(Shown("Five"));
  EXPECT_TRUE(Shown("Cloud"));
  // The tolerance is wide because the five appears where the two numbers meet, which need not be
  // exactly where Three stood.
  EXPECT_NEAR(Pos("Five").x, three.x, 0.3f);
  EXPECT_NEAR(Pos("Five").y, three.y, 0.3f);
}

TEST_F(LevelPlay, NumberPlus_ADropAwayFromTheOtherNumberGlidesBack) {
  Start(scenes::LevelScene("Level7_NumberPlus"));
  eng::Vec3 home = Pos("Two");
  h.Drag(h.Get("Two"), {1.5f, 1.5f, 0});
  h.Advance(0.8f);
  EXPECT_NEAR(Pos("Two").x, home.x, 1e-3f);
  EXPECT_NEAR(Pos("Two").y, home.y, 1e-3f);
  EXPECT_FALSE(Shown("Five"));
  EXPECT_FALSE(Shown("VerdictImage"));
  // Makes 2.8 s since the drop, past the 2.5 s at which a win shows its end screen.
  h.Advance(2);
  EXPECT_FALSE(Shown("EndScreen"));
  EXPECT_EQ(Preferences::CoinsAvailable(), 50);
}

// --- Level 1 ---

TEST_F(LevelPlay, Donut_TruckWaitsSlowlyThenDrivesOffOnTheDonut) {
  Start(scenes::LevelScene("Level1_DonutLevel"));
  auto* level = h->FindFirst<Level1_DonutLevel>();
  ASSERT_NE(level, nullptr);
  // The waiting speeds. After the donut is fitted the same three animators must run faster: 0.2
  // becomes 1.0, 0.5 becomes 1.5 and 0.1 becomes 0.4.
  EXPECT_FLOAT_EQ(level->house->speed(), 0.2f);
  EXPECT_FLOAT_EQ(level->tyre->speed(), 0.5f);
  EXPECT_FLOAT_EQ(level->cloud->speed(), 0.1f);
  EXPECT_TRUE(LoopPlaying(*level->sound, level->sound->carPuncture));
  EXPECT_TRUE(Shown("Truck/FlatTyre"));

  h.DragTo(h.Get("Donut"), h.Get("Truck"));
  EXPECT_FALSE(Shown("Donut"));
  EXPECT_FLOAT_EQ(level->roadScroll->scrollOffset.x, -0.6f);
  EXPECT_FLOAT_EQ(level->house->speed(), 1.0f);
  EXPECT_FLOAT_EQ(level->tyre->speed(), 1.5f);
  EXPECT_FLOAT_EQ(level->cloud->speed(), 0.4f);
  EXPECT_FALSE(LoopPlaying(*level->sound, level->sound->carPuncture));
  EXPECT_TRUE(LoopPlaying(*level->sound, level->sound->carMoving));
  // The speeds and sounds change with the drop itself, but the truck's new state and its wheels
  // are looked at after this short wait.
  h.Advance(0.2f);
  EXPECT_TRUE(level->truck->IsInState("DonutTruckAfter"));
  EXPECT_FALSE(Shown("Truck/FlatTyre"));
  EXPECT_TRUE(Shown("Truck/Tyres/DonutWheel"));
  // 1.1 s after the drop in all, just past the second for which the motor loop runs.
  h.Advance(0.9f);
  EXPECT_FALSE(LoopPlaying(*level->sound, level->sound->carMoving)) << "the engine sound stops after a second";
}

TEST_F(LevelPlay, Donut_DroppedOnTheRoadGlidesBack) {
  Start(scenes::LevelScene("Level1_DonutLevel"));
  ExpectDropChangesNothing("Donut", {-1.8f, 0.4f, 0});
  EXPECT_TRUE(Shown("Truck/FlatTyre"));
  ExpectNoVerdictLater();
}

// --- Level 8 ---

TEST_F(LevelPlay, FindPassword_ThePatternUnlocksThePhoneAndTheKeyDoesNot) {
  Start(scenes::LevelScene("Level8_FindPassword"));
  // The wrong object in the right place, then the right object in the wrong place: the phone must
  // need both to be right.
  ExpectDropChangesNothing("Key", Pos("Phone"));
  ExpectDropChangesNothing("PatternNote", {1.5f, -3.0f, 0});
  EXPECT_TRUE(Shown("Lock"));
  EXPECT_FALSE(Shown("Unlocked"));
  h.DragTo(h.Get("PatternNote"), h.Get("Phone"));
  EXPECT_TRUE(Shown("Unlocked"));
  EXPECT_FALSE(Shown("Lock"));
  EXPECT_FALSE(Shown("LockedDots"));
  EXPECT_FALSE(Shown("PatternNote"));
}

// --- Level 22 ---

TEST_F(LevelPlay, WatermelonRed_OnlyTheCoconutBreaksItAndTheRedIsTappedAfter) {
  Start(scenes::LevelScene("Level22_WatermelonRed"));
  ExpectDropChangesNothing("Feather", Pos("Watermelon"));
  ExpectDropChangesNothing("Coconut", {-1.5f, 2.0f, 0});
  EXPECT_TRUE(Shown("Watermelon"));
  EXPECT_FALSE(Shown("WatermelonAfter"));

  h.DragTo(h.Get("Coconut"), h.Get("Watermelon"));
  EXPECT_FALSE(Shown("Watermelon"));
  EXPECT_FALSE(Shown("MelonTrigger"));
  EXPECT_TRUE(Shown("WatermelonAfter"));
  auto* coconut = h.Get("Coconut").GetComponent<BasicDrag>();
  // Locking alone is not enough: the drag that broke the melon must also have ended, so the
  // coconut no longer counts as held.
  EXPECT_FALSE(coconut->is_dragable);
  EXPECT_FALSE(coconut->isDragging);
  // Twice the 0.75 s delay that other levels here have before their tick, so a tick caused by the
  // break would be seen.
  h.Advance(1.5f);
  EXPECT_FALSE(Shown("VerdictImage")) << "breaking it is not yet the answer";
  h.Tap("WatermelonAfter/Red");
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 0.3f)) << "tick after 0.1 s";
}

// --- Level 26 ---

TEST_F(LevelPlay, GreenBall_RedMakesNoGreenButBlueOnYellowDoesAtTheirMidpoint) {
  Start(scenes::LevelScene("Level26_GreenBall"));
  ExpectDropChangesNothing("Red", Pos("Yellow"));
  // Red is tried on both other balls, since either pair could wrongly be taken for the mix.
  ExpectDropChangesNothing("Red", Pos("Blue"));
  EXPECT_FALSE(Shown("Green"));
  // Stored now because the yellow ball is hidden once the colours mix.
  eng::Vec3 yellow = Pos("Yellow");
  h.DragTo(h.Get("Blue"), h.Get("Yellow"));
  EXPECT_FALSE(Shown("Blue"));
  EXPECT_FALSE(Shown("Yellow"));
  ASSERT_TRUE(Shown("Green"));
  EXPECT_NEAR(Pos("Green").x, yellow.x, 0.3f);
  EXPECT_NEAR(Pos("Green").y, yellow.y, 0.3f);
  // Red has no part in the answer, so its flag shows that the lock reaches beyond the two balls
  // that were used.
  EXPECT_FALSE(h.Get("Red").GetComponent<BasicDrag>()->is_dragable) << "every drag is locked";
}

// --- Level 31 ---

TEST_F(LevelPlay, TurnOffKettle_TheSwitchStopsTheLoopsAndTheSteam) {
  Start(scenes::LevelScene("Level31_TurnOffKettle"));
  auto* level = h->FindFirst<Level31_TurnOffKettle>();
  ASSERT_NE(level, nullptr);
  auto& sounds = *level->sound;
  // Gives the steam time to put out particles; the count is checked as well as the playing flag,
  // which alone would not prove that there is any steam to see.
  h.Advance(0.5f);
  EXPECT_TRUE(LoopPlaying(sounds, sounds.boil));
  EXPECT_TRUE(LoopPlaying(sounds, sounds.electricBuzz));
  EXPECT_TRUE(LoopPlaying(sounds, sounds.whistle));
  EXPECT_TRUE(level->smoke->isPlaying());
  EXPECT_GT(level->smoke->particleCount(), 0u);

  ExpectDropChangesNothing("Ice", Pos("KettleBefore"));
  EXPECT_TRUE(Shown("KettleBefore"));

  h.Tap("KettleSwitch");
  EXPECT_FALSE(LoopPlaying(sounds, sounds.boil));
  EXPECT_FALSE(LoopPlaying(sounds, sounds.electricBuzz));
  EXPECT_FALSE(LoopPlaying(sounds, sounds.whistle));
  // Checks that no new steam is made. Particles already in the air are not asserted on.
  EXPECT_FALSE(level->smoke->isEmitting());
  EXPECT_FALSE(Shown("KettleBefore"));
  EXPECT_FALSE(Shown("KettleSwitch"));
  EXPECT_TRUE(Shown("KettleAfter"));
  EXPECT_FALSE(h.Get("Ice").GetComponent<BasicDrag>()->is_dragable);
}

TEST_F(LevelPlay, TurnOffKettle_APressNearTheSwitchsEdgeStillCounts) {
  Start(scenes::LevelScene("Level31_TurnOffKettle"));
  // A finger-sized target: 0.4 world units off its centre, up or down, is still on it.
  h.TapScreen(h.ScreenOf(Pos("KettleSwitch") + eng::Vec3{0.6f, 0.4f, 0}));
  EXPECT_TRUE(Shown("KettleAfter"));
}

// --- Level 77 ---

TEST_F(LevelPlay, Hexagon_OtherShapesAreNotItAndTheTickMovesOntoTheHexagon) {
  Start(scenes::LevelScene("Level77_Hexagon"));
  h.Tap("Heptagon");
  h.Tap("BigSquare");
  h.Advance(1);
  EXPECT_FALSE(Shown("VerdictImage"));
  // The square still shares the hexagon's x, so it is still lying over it and the drag below is
  // needed.
  EXPECT_NEAR(Pos("BigSquare").x, Pos("Hexagon").x, 1e-3f) << "a tap does not move the square off it";

  h.Drag(h.Get("BigSquare"), {0.2f, 1.3f, 0});
  // As long as the other levels are given for a glide home, so a shape that wrongly went back
  // would be caught.
  h.Advance(0.8f);
  EXPECT_NEAR(Pos("BigSquare").y, 1.3f, 0.05f) << "moved shapes stay where they are dropped";
  h.Tap("Hexagon");
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 1));
  // The verdict must sit on the hexagon's own position, wherever the scene puts that, and not at a
  // fixed point.
  EXPECT_NEAR(Pos("Verdict").x, Pos("Hexagon").x, 1e-3f);
  EXPECT_NEAR(Pos("Verdict").y, Pos("Hexagon").y, 1e-3f);
  EXPECT_NEAR(h.Get("Hexagon").transform().localScale().x, 1.1f, 1e-3f);
}

}  // namespace
