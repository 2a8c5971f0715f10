// What the first levels answer to a player who tries the obvious wrong thing: a decoy
// dropped on the target (or a wrong shape tapped) bounces with a dull sound and decides
// nothing; the drops that are right count where a player makes them; a curious player's
// touches on what is not the answer get a shrug and a sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "engine/audio/AudioSource.h"
#include "game/framework/Preferences.h"
#include "game/levels/LevelPlayFixture.h"
#include "scenes/SceneCatalog.h"

namespace {

using testing_support::Harness;

// Makes a wrong move on a level and then proves that nothing came of it, with a second fixture for
// drops that do count. The parameterised test stores the object's place, runs the row's callback,
// collects the names of the clips it hears frame by frame, and then waits before it compares
// place, scale, verdict and coins with the start. A new decoy is therefore one more row, with no
// test code. The FirstLevelDrops tests cover a drop on a child of the target, a drag that crosses
// another target, and a move that only half solves the level.
struct Decoy {
  const char* label;
  const char* level;
  const char* thing;                   // what the player drags or taps
  std::function<void(Harness&)> try_;  // the wrong move
  const char* sound;                   // the dull answer
};

class Decoys : public level_tests::LevelPlayFixture, public ::testing::WithParamInterface<Decoy> {};

TEST_P(Decoys, AnswerWithABounceAndADullSoundButDecideNothing) {
  const auto& c = GetParam();
  Start(scenes::LevelScene(c.level));
  // Read before the move, because afterwards the object may be anywhere between the drop point and
  // its home.
  eng::Vec3 home = Pos(c.thing);
  c.try_(h);
  std::set<std::string> heard;
  // The clips are sampled over 20 frames, since a short one could start late or be over before a
  // single look. The set swallows the repeats.
  for (int i = 0; i < 20; ++i) {
    for (auto* s : h->FindAll<eng::AudioSource>())
      if (s->isPlaying() && s->clip()) heard.insert(s->clip()->name());
    h.Frame();
  }
  EXPECT_TRUE(heard.contains(c.sound)) << c.sound;
  // Longer than a win needs to reach its end screen, so a decoy that had wrongly won would show up
  // in the checks below.
  h.Advance(2.5f);
  EXPECT_NEAR(Pos(c.thing).x, home.x, 1e-3f) << "back where it was";
  EXPECT_NEAR(Pos(c.thing).y, home.y, 1e-3f);
  EXPECT_NEAR(h.Get(c.thing).transform().localScale().x, 1.0f, 1e-3f) << "the bounce settles";
  EXPECT_FALSE(TickShown());
  EXPECT_FALSE(Shown("EndScreen"));
  // 50 is the balance before any win; a solved level would make it 55.
  EXPECT_EQ(Preferences::CoinsAvailable(), 50);
}

void DropOn(Harness& h, const char* thing, const char* onto) { h.DragTo(h.Get(thing), h.Get(onto)); }

INSTANTIATE_TEST_SUITE_P(
    FirstLevels, Decoys,
    ::testing::Values(
        Decoy{"Feather", "Level22_WatermelonRed", "Feather", [](Harness& h) { DropOn(h, "Feather", "Watermelon"); },
              "whoosh"},
        Decoy{"Ball", "Level43_GangAttack", "Ball", [](Harness& h) { DropOn(h, "Ball", "Boy"); }, "knock"},
        Decoy{"Lollipop", "Level43_GangAttack", "Lollipop", [](Harness& h) { DropOn(h, "Lollipop", "Boy"); }, "knock"},
        Decoy{"RealTrophy", "Level44_FakeTrophy", "Trophy1", [](Harness& h) { DropOn(h, "Trophy1", "Fire"); },
              "metal_clang"},
        Decoy{"DrumUnderTheDrip", "Level72_StopLeak", "Drum",
              [](Harness& h) {
                // Goes to a fixed world point, not onto a named object, so it has to follow if the
                // scene's layout moves.
                h.Drag(h.Get("Drum"), {-0.7f, -2.3f, 0});
              },
              "splash"},
        Decoy{"KeyOnThePhone", "Level8_FindPassword", "Key", [](Harness& h) { DropOn(h, "Key", "Phone"); }, "knock"},
        Decoy{"RedOnYellow", "Level26_GreenBall", "Red", [](Harness& h) { DropOn(h, "Red", "Yellow"); }, "knock"},
        Decoy{"IceOnTheKettle", "Level31_TurnOffKettle", "Ice", [](Harness& h) { DropOn(h, "Ice", "KettleBefore"); },
              "melt"},
        Decoy{"WrongShape", "Level77_Hexagon", "Heptagon", [](Harness& h) { h.Tap("Heptagon"); }, "knock"}),
    [](const ::testing::TestParamInfo<Decoy>& p) { return std::string(p.param.label); });

// A curious player's first touches, on things that are not the answer (yet): each is
// answered with a shrug of what was touched (or of what leads on) and a sound, never a win.
struct Touch {
  const char* label;
  const char* level;
  const char* shrugging;               // what gives the shrug
  std::function<void(Harness&)> try_;  // the touch
  const char* sound;
  const char* returns = nullptr;  // a dragged thing that goes back to where it was
};

class Touches : public level_tests::LevelPlayFixture, public ::testing::WithParamInterface<Touch> {};

TEST_P(Touches, GetAShrugAndASoundButDecideNothing) {
  const auto& c = GetParam();
  Start(scenes::LevelScene(c.level));
  h.Advance(0.5f);
  const eng::Vec3 home = c.returns ? Pos(c.returns) : eng::Vec3{};
  c.try_(h);
  std::set<std::string> heard;
  float squash = 0;
  for (int i = 0; i < 30; ++i) {
    for (auto* s : h->FindAll<eng::AudioSource>())
      if (s->isPlaying() && s->clip()) heard.insert(s->clip()->name());
    squash = std::max(squash, std::fabs(h.Get(c.shrugging).transform().localScale().x - 1));
    h.Frame();
  }
  EXPECT_TRUE(heard.contains(c.sound)) << c.sound;
  EXPECT_GT(squash, 0.03f) << c.shrugging << " shrugs";
  h.Advance(2.5f);
  EXPECT_NEAR(h.Get(c.shrugging).transform().localScale().x, 1.0f, 1e-3f) << "the shrug settles";
  if (c.returns) {
    EXPECT_NEAR(Pos(c.returns).x, home.x, 1e-3f) << "back where it was";
    EXPECT_NEAR(Pos(c.returns).y, home.y, 1e-3f);
  }
  EXPECT_FALSE(Shown("VerdictImage"));
  EXPECT_FALSE(Shown("EndScreen"));
  EXPECT_EQ(Preferences::CoinsAvailable(), 50);
}

// A tap on the part of `covered` that shows beside `cover`: a point of it away from the cover.
void TapBeside(Harness& h, const char* covered, const char* cover) {
  const eng::Vec3 at = h.Get(covered).transform().position();
  const eng::Vec3 away = at - h.Get(cover).transform().position();
  h.TapScreen(h.ScreenOf(at + away * 0.45f));
  h.Frame();
}

INSTANTIATE_TEST_SUITE_P(
    CuriousHands, Touches,
    ::testing::Values(
        Touch{"PlantOverACat", "Level12_FindCats", "Plant", [](Harness& h) { h.Tap("Plant"); }, "meow"},
        Touch{"BasketOverACat", "Level12_FindCats", "Basket", [](Harness& h) { h.Tap("Basket"); }, "meow"},
        Touch{"TheDinosaursBall", "Level17_DinosaurBall", "HeldBall", [](Harness& h) { h.Tap("HeldBall"); }, "huh"},
        Touch{"TheSnake", "Level76_Exit", "Snake", [](Harness& h) { h.Tap("Snake"); }, "snake_hiss"},
        Touch{"TheBoyByTheFire", "Level76_Exit", "BoyBefore", [](Harness& h) { h.Tap("BoyBefore"); }, "huh"},
        Touch{"ACookieForTheBoy", "Level53_TapCookie", "Kid", [](Harness& h) { DropOn(h, "Cookie5", "Kid"); }, "huh",
              "Cookie5"},
        Touch{"HammerOnPaper", "Level4_DestroyRockPaper", "Hammer", [](Harness& h) { DropOn(h, "Hammer", "PaperA"); },
              "metal_clang", "Hammer"},
        Touch{"HammerOnScissors", "Level4_DestroyRockPaper", "Hammer",
              [](Harness& h) { DropOn(h, "Hammer", "ScissorsB"); }, "metal_clang", "Hammer"},
        Touch{"PaperOnPaper", "Level4_DestroyRockPaper", "PaperB", [](Harness& h) { DropOn(h, "PaperB", "PaperA"); },
              "knock", "PaperB"},
        Touch{"TheEggUpThere", "Level38", "Egg", [](Harness& h) { h.Tap("Egg"); }, "knock"},
        Touch{"TheCandysCorner", "Level42", "Candy", [](Harness& h) { TapBeside(h, "Candy", "Teddy"); }, "pop"},
        Touch{"TheFridgeDoor", "Level48_Penguin", "FridgeBtn", [](Harness& h) { h.Tap("Kitchen/Fridge/FridgeDoor/Snow"); }, "knock"},
        Touch{"PenguinOnTheShutFridge", "Level48_Penguin", "Penguin",
              [](Harness& h) { DropOn(h, "Penguin", "Kitchen/Fridge/FridgeDoor/Snow"); }, "knock", "Penguin"},
        Touch{"AManBeforeThePhoto", "Level9_HusbandFind", "ManA", [](Harness& h) { h.Tap("ManA"); }, "huh"}),
    [](const ::testing::TestParamInfo<Touch>& p) { return std::string(p.param.label); });

class FirstLevelDrops : public level_tests::LevelPlayFixture {};

TEST_F(FirstLevelDrops, TheDonutOnTheFlatTyreFitsIt) {
  Start(scenes::LevelScene("Level1_DonutLevel"));
  // Aims at the tyre, a child of the truck, where the win timing test aims at the truck itself.
  h.DragTo(h.Get("Donut"), h.Get("Truck/FlatTyre"));
  EXPECT_FALSE(Shown("Donut"));
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 2));
}

TEST_F(FirstLevelDrops, TheWordCarriedAcrossOneGoatToAnotherBlackensOnlyTheLast) {
  Start(scenes::LevelScene("Level51_BlackGoat"));
  // From the question down to the bottom-right goat, straight over the top-right one.
  h.DragTo(h.Get("BlackWord"), h.Get("Goat4"), 0.6f);
  EXPECT_TRUE(Shown("Goat4/BlackGoat"));
  EXPECT_FALSE(Shown("Goat2/BlackGoat"));
  EXPECT_TRUE(Shown("Goat2/WhiteGoat"));
}

TEST_F(FirstLevelDrops, TheBrokenMelonsRedPulsesGentlyUntilTapped) {
  Start(scenes::LevelScene("Level22_WatermelonRed"));
  DropOn(h, "Coconut", "Watermelon");
  float largest = 1;
  for (int i = 0; i < 60 * 3; ++i) {
    h.Frame();
    // Keeps the maximum, because the scale on any single frame depends on where the pulse happens
    // to be.
    largest = std::max(largest, h.Get("WatermelonAfter").transform().localScale().x);
  }
  EXPECT_GT(largest, 1.03f) << "a cue that there is more to do";
  EXPECT_LT(largest, 1.1f) << "gentle";
  EXPECT_FALSE(TickShown());
}

}  // namespace
