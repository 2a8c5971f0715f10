// The token-rule and counted-collection levels, played through the real input path: the
// beat table of rock, paper, scissors and hammer, the order of taps judged after the last
// one, and the falcons counted on screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/kit/pool/ItemFalling.h"
#include "game/levels/Level12_FindCats.h"
#include "game/levels/Level23_BalloonSize.h"
#include "game/levels/Level30_OrangeFalling.h"
#include "game/levels/Level41_GrandKids.h"
#include "game/levels/Level45_TapInOrder.h"
#include "game/levels/Level53_TapCookie.h"
#include "game/levels/Level4_DestroyRockPaper.h"
#include "game/levels/Level66_FindFalcon.h"
#include "LevelPlayFixture.h"

namespace {

// These tests start a level scene, feed it taps and drags through the harness `h`, and read back
// what a player would see or hear: pictures shown, texts, positions and clips. Start comes first
// in every test, since it loads the scene that the later lookups by name search. Game time moves
// only through the harness, so a check placed before or after an Advance is a statement about
// timing. Tests that outlive a reload keep the level in a handle, which turns false when the old
// level is gone; the others use a plain pointer.
class CountedPlay : public level_tests::LevelPlayFixture {
 protected:
  // Drops one piece onto another and waits for it to glide back.
  void Drop(const std::string& piece, const std::string& onto) {
    h.DragTo(h.Get(piece), h.Get(onto));
    h.Advance(1.0f);
  }
};

// --- Rock, paper, scissors and a hammer ---

struct Contact {
  const char* sender;
  const char* hit;
  const char* broken;  // "" when nothing breaks
  const char* sound;   // the survivor's sound record
};

class RockPaperContacts : public CountedPlay, public ::testing::WithParamInterface<Contact> {};

// Runs one row of the beat table per test. The checks follow the drag with no extra wait, so the
// break and the sound must both have come by the time DragTo returns.
TEST_P(RockPaperContacts, TheLoserBreaksAndTheWinnerSounds) {
  const auto& c = GetParam();
  Start(scenes::LevelScene("Level4_DestroyRockPaper"));
  auto* level = h->FindFirst<Level4_DestroyRockPaper>();
  h.DragTo(h.Get(c.sender), h.Get(c.hit));
  // Held as a std::string so that the comparisons below compare text; two const char* would
  // compare addresses.
  const std::string broken = c.broken;
  // For ScissorsA on PaperA, broken is "PaperA": the scissors must still show and the paper must
  // not. With "" neither name matches, so both pieces must still show.
  EXPECT_EQ(Shown(c.sender), broken != c.sender);
  EXPECT_EQ(Shown(c.hit), broken != c.hit);
  const std::string sound = c.sound;
  if (!sound.empty()) {
    // Any name other than rock, paper or metal falls through to the scissors record, so a misspelt
    // sound in the table would be checked against the wrong clip.
    const SoundData& record = sound == "rock"      ? level->sound->rock
                              : sound == "paper"   ? level->sound->paper
                              : sound == "metal"   ? level->sound->metal
                                                   : level->sound->scissors;
    EXPECT_TRUE(Playing(record.clip));
  } else {
    // A pair that breaks nothing has no sound to check, so the log line is the proof that the
    // contact was noticed at all.
    EXPECT_GE(h.log().Count("no send tag found"), 1u);
  }
}

// Scissors with paper, rock with paper and hammer with rock run both ways round: the same piece
// must lose whether it is dragged or dropped on.
INSTANTIATE_TEST_SUITE_P(Level4, RockPaperContacts,
                         ::testing::Values(Contact{"ScissorsA", "PaperA", "PaperA", "scissors"},
                                           Contact{"PaperA", "ScissorsA", "PaperA", "scissors"},
                                           Contact{"RockA", "PaperA", "RockA", "paper"},
                                           Contact{"PaperA", "RockA", "RockA", "paper"},
                                           Contact{"RockA", "ScissorsA", "ScissorsA", "rock"},
                                           Contact{"Hammer", "RockA", "RockA", "metal"},
                                           Contact{"RockA", "Hammer", "RockA", "metal"},
                                           Contact{"Hammer", "PaperA", "", ""},
                                           Contact{"ScissorsA", "Hammer", "", ""},
                                           Contact{"RockA", "RockB", "", ""}),
                         [](const auto& p) {
                           // Gives names such as ScissorsAOnPaperA. Test names must be unique
                           // within the suite, so a sender and hit pair can stand in the table
                           // only once.
                           return std::string(p.param.sender) + "On" + p.param.hit;
                         });

// Torn papers and broken scissors take their pictures in the order they break, while a rock's
// picture is fixed by its rockIndex. Breaking RockB before RockA tells the two rules apart: by
// order it would show BrokenRock1.
TEST_F(CountedPlay, Level4_EachBrokenPieceTakesTheNextPictureAndEachRockItsOwn) {
  Start(scenes::LevelScene("Level4_DestroyRockPaper"));
  Drop("ScissorsA", "PaperA");
  EXPECT_TRUE(Shown("TornPaper1"));
  EXPECT_FALSE(Shown("TornPaper2"));
  EXPECT_NEAR(Pos("TornPaper1").x, 0.0f, 0.01f);
  Drop("ScissorsA", "PaperB");
  EXPECT_TRUE(Shown("TornPaper2"));
  EXPECT_NEAR(Pos("TornPaper2").x, -1.6f, 0.01f);
  Drop("RockB", "ScissorsA");  // RockB has rockIndex 1: not a rock picture yet
  EXPECT_TRUE(Shown("BrokenScissors1"));
  // Here the dragged piece is the loser. RockB has to outlast both pairs of scissors, so the
  // hammer must come after this drop.
  Drop("ScissorsB", "RockB");
  EXPECT_TRUE(Shown("BrokenScissors2"));
  Drop("Hammer", "RockB");
  EXPECT_TRUE(Shown("BrokenRock2")) << "the rock with index 1 leaves the second picture";
  EXPECT_FALSE(Shown("BrokenRock1"));
}

TEST_F(CountedPlay, Level4_TheHammerTriedOnPaperCanStillSmashLater) {
  Start(scenes::LevelScene("Level4_DestroyRockPaper"));
  Drop("Hammer", "PaperA");
  EXPECT_TRUE(Shown("PaperA"));
  // The script goes on from the board as it stands, without a restart, so the second of waiting
  // inside Drop matters: the hammer has to be home again before the script picks it up.
  PlaySolveScript();
  EXPECT_TRUE(h.RunUntil([&] { return Shown("EndScreen"); }, 4));
}

TEST_F(CountedPlay, Level4_BreakingTheLastRockWhilePaperRemainsIsWrong) {
  Start(scenes::LevelScene("Level4_DestroyRockPaper"));
  // A handle, because the wrong move reloads the scene; a plain pointer would be left dangling by
  // the time it is tested below.
  eng::Handle<Level4_DestroyRockPaper> level = h->FindFirst<Level4_DestroyRockPaper>();
  Drop("Hammer", "RockA");
  // Dragged without Drop's wait, so that the frozen board is seen before the verdict. The cross is
  // then read 0.6 s after this move and the reload by 1.8 s.
  h.DragTo(h.Get("Hammer"), h.Get("RockB"));
  EXPECT_FALSE(h.Get("PaperA").GetComponent<DragComponent>()->is_dragable) << "the board is frozen";
  h.Advance(0.6f);
  EXPECT_EQ(Showing("VerdictImage"), "❌");
  h.Advance(1.2f);
  EXPECT_FALSE(level) << "reloaded";
  EXPECT_TRUE(Shown("RockA")) << "the reload puts every piece back";
}

// --- Tap in order ---

TEST_F(CountedPlay, Level45_AWrongOrderFailsOnlyAfterTheLastTap) {
  Start(scenes::LevelScene("Level45_TapInOrder"));
  eng::Handle<Level45_TapInOrder> level = h->FindFirst<Level45_TapInOrder>();
  // Seven of the eight animals, with the whale held back so that the order stays unjudged until it
  // is tapped.
  const char* order[] = {"Mouse", "Ant", "Rabbit", "Dog", "Horse", "Rhino", "Elephant"};
  for (const char* name : order) h.Tap(name);
  EXPECT_TRUE(Playing(level->tapClip));
  EXPECT_FALSE(Shown("OrderRule"));
  auto badge = [&](int i) {
    // Slots belong to the animals, not to the order of taps: the mouse, tapped first, writes 1 in
    // slot 2, and the ant, tapped second, writes 2 in slot 1. The text must be on the holder's
    // first child.
    return level->CounterHolder[static_cast<size_t>(i)]->transform().GetChild(0).object().GetComponent<eng::Text>()->text;
  };
  EXPECT_EQ(badge(2), "1") << "the mouse was tapped first";
  EXPECT_EQ(badge(1), "2");
  // If a repeat counted, the counter would reach 8 here and the verdict would come before the
  // whale.
  h.Tap("Mouse");  // already tapped: counts nothing
  EXPECT_EQ(level->counter, 7);
  h.Advance(1);
  EXPECT_EQ(Showing("VerdictImage"), "") << "no verdict before the last tap";
  h.Tap("Whale");
  h.Frame();
  EXPECT_EQ(Showing("VerdictImage"), "❌");
  h.Advance(2.7f);
  EXPECT_FALSE(level) << "reloaded";
  // Looked up afresh because the old handle is empty now; a hidden badge shows that the new level
  // starts with no taps.
  EXPECT_FALSE(h->FindFirst<Level45_TapInOrder>()->CounterHolder[1]->activeSelf());
}

// --- Find the falcons ---

TEST_F(CountedPlay, Level66_EachFalconCountsOnceOnTheBoard) {
  Start(scenes::LevelScene("Level66_FindFalcon"));
  auto* level = h->FindFirst<Level66_FindFalcon>();
  EXPECT_EQ(Text("FoundCount"), "0 / 3");
  h.Tap("Falcon2");
  EXPECT_TRUE(Playing(level->falconClip));
  // Tapped again at once, while the first tap's fill is still running, so the count must not
  // depend on the fill having ended.
  h.Tap("Falcon2");
  EXPECT_EQ(level->counter, 1);
  EXPECT_EQ(Text("FoundCount"), "1 / 3");
  // Time for the fill to run from 0 to 1. Falcon1 staying at 0 shows that each falcon has a fill
  // of its own.
  h.Advance(0.6f);
  EXPECT_FLOAT_EQ(h.Get("Falcon2").GetComponent<eng::Image>()->fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(h.Get("Falcon1").GetComponent<eng::Image>()->fillAmount(), 0.0f);
  h.Tap("Bird1");
  EXPECT_EQ(level->counter, 1) << "a little bird is no falcon";
  h.Tap("Falcon1");
  h.Tap("Falcon3");
  EXPECT_EQ(Text("FoundCount"), "3 / 3");
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 1.5f));
}

// --- Catch the falling oranges ---

class OrangePlay : public CountedPlay {
 protected:
  // A falling item in view: an orange, or (orange false) anything else.
  CommonA::ItemFalling* Falling(bool orange) {
    // Inactive items can be in the list too, so they are skipped, as are those still at or above
    // 2.4. Comparing the tag test with the flag lets false match every tag but "orange". The first
    // match is returned, not the lowest.
    for (auto* item : h->FindAll<CommonA::ItemFalling>())
      if (item->object().activeInHierarchy() && (item->tag == "orange") == orange &&
          item->transform().position().y < 2.4f)
        return item;
    return nullptr;
  }
  void Catch(bool orange) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the test runs on
    // and its later checks fail as well.
    ASSERT_TRUE(h.RunUntil([&] { return Falling(orange) != nullptr; }, 15));
    // Asked for again rather than kept from the wait; no frame runs in between, so the item just
    // found is still there.
    h.Tap(Falling(orange)->object());
  }
};

TEST_F(OrangePlay, Level30_AWrongCatchPutsOneBackButNeverAboveTheStart) {
  Start(scenes::LevelScene("Level30_OrangeFalling"));
  auto* level = h->FindFirst<Level30_OrangeFalling>();
  EXPECT_EQ(Text("Question"), "Catch 5 Falling Oranges!");
  // A wrong catch comes first, while the count is at its top, to reach the cap. The count then
  // goes 5, 5, 4, 5 over the three catches.
  Catch(false);
  EXPECT_EQ(level->collect, 5) << "capped at maxCollect";
  Catch(true);
  EXPECT_EQ(Text("Question"), "Catch 4 Falling Oranges!");
  EXPECT_TRUE(Playing(level->sound->answerPop.clip));
  Catch(false);
  EXPECT_EQ(Text("Question"), "Catch 5 Falling Oranges!");
}

TEST_F(OrangePlay, Level30_TheLastOrangeWinsAndClearsTheSky) {
  Start(scenes::LevelScene("Level30_OrangeFalling"));
  for (int i = 0; i < 5; ++i) Catch(true);
  EXPECT_EQ(Text("Question"), "Catch 0 Falling Oranges!");
  h.Advance(0.15f);
  for (auto* item : h->FindAll<CommonA::ItemFalling>()) EXPECT_FALSE(item->object().activeInHierarchy());
  // The check before this wait covers the items in the air at the win; the one after it would
  // catch any sent down later.
  h.Advance(2);
  for (auto* item : h->FindAll<CommonA::ItemFalling>()) EXPECT_FALSE(item->object().activeInHierarchy()) << "no more fall";
  EXPECT_TRUE(h.RunUntil([&] { return Shown("EndScreen"); }, 3));
}

// --- Find her cats ---

TEST_F(CountedPlay, Level12_TheShelfCatAnswersOnlyFromTheBoxAndCountsOnce) {
  Start(scenes::LevelScene("Level12_FindCats"));
  auto* level = h->FindFirst<Level12_FindCats>();
  h.Tap("ShelfCat");
  EXPECT_EQ(Text("FoundCount"), "0 / 3") << "out of reach on the shelf";
  EXPECT_TRUE(Playing(level->sound->meow.clip)) << "it answers the tap from up there";
  h.Drag(h.Get("Plant"), {-2.1f, -0.9f, 0});
  h.Tap("PlantCat");
  EXPECT_TRUE(Playing(level->sound->meow.clip));
  h.Advance(0.5f);
  // Read half a second after the first tap, so that the first pulse is not taken for one started
  // by the second.
  const float scale = h.Get("PlantCat").transform().localScale().x;
  h.Tap("PlantCat");
  h.Advance(0.5f);
  EXPECT_FLOAT_EQ(h.Get("PlantCat").transform().localScale().x, scale) << "found once, pulsed once";
  EXPECT_EQ(Text("FoundCount"), "1 / 3");
  h.DragTo(h.Get("Box"), h.Get("UnderShelf"));
  EXPECT_TRUE(Playing(level->sound->drag.clip));
  // Time for the cat to come down to catBoxPosition; the same tap that found nothing on the shelf
  // counts from there.
  h.Advance(0.7f);
  EXPECT_NEAR(Pos("ShelfCat").y, level->catBoxPosition.y, 0.01f);
  EXPECT_NEAR(Pos("Box").x, Pos("UnderShelf").x, 0.01f) << "the box stays under the shelf for the cat";
  h.Tap("ShelfCat");
  EXPECT_EQ(Text("FoundCount"), "2 / 3");
  EXPECT_FALSE(Shown("GirlHappy"));
}

// Put aside under the Hint bar, the basket was left with only a sliver above it.
TEST_F(CountedPlay, Level12_ThingsPutAsideStayOnTheWallsPicture) {
  Start(scenes::LevelScene("Level12_FindCats"));
  // Both drags aim past the limits on purpose: -5.0 is well below the -2.8 checked here, and -4.5
  // is left of the -2.3 checked for the plant.
  h.Drag(h.Get("Basket"), {0.5f, -5.0f, 0});
  EXPECT_GT(Pos("Basket").y, -2.8f) << "above the Hint bar";
  h.Drag(h.Get("Plant"), {-4.5f, 0.3f, 0});
  EXPECT_GT(Pos("Plant").x, -2.3f) << "on the screen";
  h.Tap("BasketCat");
  EXPECT_EQ(Text("FoundCount"), "1 / 3") << "and the cat under it is found";
}

// --- Which balloon is the biggest ---

class BalloonPlay : public CountedPlay {
 protected:
  // The 2.4 s cover the blowing and the way home, the same 0.8 and 1.6 s that the first balloon
  // test steps through by hand. Balloons must be filled one after another with this wait between
  // them.
  void Inflate(int n) {
    h.DragTo(h.Get("Balloon" + std::to_string(n)), h.Get("BlowMark"));
    h.Advance(2.4f);
  }
  // Gives the first face that is up, tried in the listed order, or "" when none is.
  std::string BoyFace() {
    for (const char* face : {"Normal", "Blow", "Happy"})
      if (Shown(std::string("Boy/") + face)) return face;
    return "";
  }
};

TEST_F(BalloonPlay, Level23_NoChoiceBeforeAllAreFullThenTheFlattestIsTheBiggest) {
  Start(scenes::LevelScene("Level23_BalloonSize"));
  auto* level = h->FindFirst<Level23_BalloonSize>();
  h.Tap("Balloon3");
  h.Advance(0.6f);
  EXPECT_FALSE(Shown("Choose3")) << "a flat balloon cannot be chosen";
  // Inflate would skip past the blowing, so the wait is split here to see the boy's face and hear
  // the sound halfway.
  h.DragTo(h.Get("Balloon1"), h.Get("BlowMark"));
  h.Advance(0.8f);
  EXPECT_EQ(BoyFace(), "Blow");
  EXPECT_TRUE(Playing(level->sound->inflating.clip));
  h.Advance(1.6f);
  EXPECT_EQ(BoyFace(), "Normal");
  EXPECT_NEAR(Pos("Balloon1").x, -1.75f, 0.01f) << "back home, full";
  EXPECT_FALSE(h.Get("Balloon1").GetComponent<DragComponent>()->is_dragable) << "full balloons stay put";
  h.Tap("Choose1");
  h.Advance(0.3f);
  EXPECT_EQ(Showing("VerdictImage"), "") << "two balloons are still flat";
  Inflate(2);
  Inflate(3);
  EXPECT_EQ(level->sizeUpCount, 3);
  EXPECT_GT(h.Get("Balloon3").transform().localScale().x, h.Get("Balloon2").transform().localScale().x);
  EXPECT_GT(h.Get("Balloon2").transform().localScale().x, h.Get("Balloon1").transform().localScale().x);
  h.Tap("Choose3");
  h.Advance(0.05f);
  EXPECT_EQ(BoyFace(), "Happy");
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 0.5f));
  EXPECT_FALSE(Shown("Choose1")) << "chosen once";
}

TEST_F(BalloonPlay, Level23_ChoosingAnotherBalloonIsWrongAndReloads) {
  Start(scenes::LevelScene("Level23_BalloonSize"));
  eng::Handle<Level23_BalloonSize> level = h->FindFirst<Level23_BalloonSize>();
  for (int n = 1; n <= 3; ++n) Inflate(n);
  h.Tap("Choose1");
  EXPECT_TRUE(h.RunUntil([&] { return CrossShown(); }, 0.5f));
  // 30 / 192 is about 0.156, three times the tolerance, so a cross centred exactly on the mark
  // would fail.
  EXPECT_NEAR(h.Get("VerdictImage").transform().position().x, Pos("Choose1").x - 30.0f / 192, 0.05f)
      << "the cross sits on the chosen balloon";
  // The right balloon tapped after the wrong one must not save the round: the reload still comes.
  h.Tap("Choose3");
  h.Advance(1.6f);
  EXPECT_FALSE(level) << "reloaded";
  EXPECT_EQ(h->FindFirst<Level23_BalloonSize>()->sizeUpCount, 0);
  EXPECT_FALSE(Shown("Choose3"));
}

// --- Grandparents, parents, grandkids ---

TEST_F(CountedPlay, Level41_EachGenerationComesOnlyFromTheOneBeforeAndEveryKidCountsOnce) {
  Start(scenes::LevelScene("Level41_GrandKids"));
  auto* level = h->FindFirst<Level41_GrandKids>();
  EXPECT_FALSE(Shown("Man"));
  h.DragTo(h.Get("Grandma"), h.Get("Grandpa"));
  EXPECT_TRUE(Shown("GrandsHeart"));
  EXPECT_NEAR(h.Get("GrandsHeart").transform().localPosition().y, 272.0f / 192, 1e-4f);
  EXPECT_TRUE(Played(*SoundManager::Instance, SoundData{level->HeartAppearClip}));
  EXPECT_FALSE(h.Get("Grandma").GetComponent<DragComponent>()->is_dragable) << "joined for good";
  EXPECT_TRUE(Shown("Man"));
  h.DragTo(h.Get("Man"), h.Get("Grandpa"));
  EXPECT_FALSE(Shown("ParentsHeart")) << "the man waits for the woman";
  // The woman needs this time to reach WomanSpot; she is dragged from there next.
  h.Advance(0.9f);
  EXPECT_NEAR(Pos("Woman").x, Pos("WomanSpot").x, 0.01f);
  h.DragTo(h.Get("Woman"), h.Get("Man"));
  EXPECT_NEAR(h.Get("ParentsHeart").transform().localPosition().y, 21.58f / 192, 1e-4f);
  h.Advance(0.5f);
  h.Tap("Kid2");
  EXPECT_EQ(level->counter, 0) << "kids answer only 1.2 s after they come";
  // The kids came with the parents' heart. The first tap falls 0.5 s after it and is ignored; this
  // wait brings the total to 1.5 s, past the 1.2.
  h.Advance(1.0f);
  h.Tap("Kid2");
  h.Tap("Kid2");
  EXPECT_EQ(level->counter, 1);
  EXPECT_TRUE(Shown("Greeted2"));
  EXPECT_EQ(Text("GreetedCount"), "1 / 3");
  EXPECT_TRUE(Playing(level->tapClip));
  h.Tap("Kid1");
  h.Tap("Kid3");
  EXPECT_TRUE(Shown("AllGreeted"));
  EXPECT_EQ(Showing("VerdictImage"), "") << "the family is its own reward: no tick";
  EXPECT_TRUE(h.RunUntil([&] { return Shown("EndScreen"); }, 3));
}

// --- One cookie ---

TEST_F(CountedPlay, Level53_TheDraggedCookieEatsTheOtherAndGrowsFromTheBiggerOne) {
  Start(scenes::LevelScene("Level53_TapCookie"));
  auto* level = h->FindFirst<Level53_TapCookie>();
  h.Tap("Cookie3");
  EXPECT_EQ(level->counter, 0) << "a tap merges nothing";
  h.DragTo(h.Get("Cookie1"), h.Get("Cookie2"));
  EXPECT_FALSE(Shown("Cookie2"));
  EXPECT_TRUE(Shown("Cookie1"));
  EXPECT_TRUE(Played(*SoundManager::Instance, SoundData{level->mergeClip}));
  EXPECT_TRUE(Played(*SoundManager::Instance, SoundData{level->mergeSizeClip}));
  EXPECT_EQ(Text("CookiesLeft"), "4");
  h.Advance(0.3f);
  EXPECT_NEAR(h.Get("Cookie1").transform().localScale().x, 1.0f + 0.12f, 1e-4f) << "grown from the bigger of the two";
  // The small one dragged onto the bigger one grows from the bigger one's size.
  h.DragTo(h.Get("Cookie5"), h.Get("Cookie3"));
  // Cookie3 is 1.1 in size, so the result is 1.22. Growing from Cookie5's own smaller size would
  // fall short of that.
  h.Advance(0.3f);
  EXPECT_NEAR(h.Get("Cookie5").transform().localScale().x, 1.1f + 0.12f, 1e-4f);
  EXPECT_TRUE(h.Get("Cookie5").GetComponent<DragComponent>()->is_dragable) << "free again after growing";
}

TEST_F(CountedPlay, Level53_TheFourthMergeWinsAndNoCookieMovesAfterItsGrowthEnds) {
  Start(scenes::LevelScene("Level53_TapCookie"));
  auto* level = h->FindFirst<Level53_TapCookie>();
  // The first entry spells out std::pair so that the list's type can be deduced; the bare braces
  // after it convert to that type. The three merges leave only Cookie1 and Cookie5.
  for (auto [from, onto] : {std::pair{"Cookie1", "Cookie2"}, {"Cookie3", "Cookie4"}, {"Cookie5", "Cookie3"}}) {
    h.DragTo(h.Get(from), h.Get(onto));
    h.Advance(0.4f);
  }
  EXPECT_FALSE(level->isLevelCompleted);
  h.DragTo(h.Get("Cookie5"), h.Get("Cookie1"));
  EXPECT_TRUE(level->isLevelCompleted);
  EXPECT_EQ(h.log().Count("Cookies Drag False"), 5u);
  h.Advance(0.5f);
  // A cookie normally becomes draggable again when its growth ends, so the end of this one must
  // not undo the lock set by the win.
  EXPECT_FALSE(h.Get("Cookie5").GetComponent<DragComponent>()->is_dragable) << "its growth ended after the win";
  EXPECT_FALSE(TickShown());
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 0.7f)) << "the tick a second after the last merge";
}

}  // namespace
