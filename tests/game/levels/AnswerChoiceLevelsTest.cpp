// The answer-choice and counter levels, played through the real input path: wrong answers
// are shown and taken back (or end in the cross and a reload), the answers cannot be
// pressed while a verdict is up, and each level's own rules and sounds hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/framework/Preferences.h"
#include "game/kit/drag/FixedDrag.h"
#include "game/levels/Level10.h"
#include "game/levels/Level11.h"
#include "game/levels/Level34.h"
#include "game/levels/Level35.h"
#include "game/levels/Level40.h"
#include "game/levels/Level54_WatermelonSlices.h"
#include "game/levels/Level61_Wanted.h"
#include "game/levels/Level63_Clue.h"
#include "game/levels/Level9_HusbandFind.h"
#include "game/levels/LevelPlayFixture.h"
#include "game/levels/Level_28_Feb.h"
#include "scenes/sounds/GameSounds.h"

namespace {

// Completion is observed through the log: the tests for levels 11, 34 and 40 count this line, and
// those for level 61 count the other one.
constexpr const char* kBaseComplete = "Level Complete From Base Class";
constexpr const char* kCommonComplete = "Level Complete!";

// Wraps the lookups the answer levels share. Both Button and Face dereference the component they
// find, so the named object must carry an eng::Button or an eng::Image respectively.
class AnswerPlay : public level_tests::LevelPlayFixture {
 protected:
  eng::Button& Button(const std::string& name) { return *h.Get(name).GetComponent<eng::Button>(); }
  // Returns the colour by value, so a result kept before a tap is a snapshot that can be compared
  // with the face after it has been tinted.
  eng::Color Face(const std::string& name) { return h.Get(name).GetComponent<eng::Image>()->color; }
  // Adds both completion lines, so a check for zero holds whichever of them a level would log.
  // Tests that need exactly one win count a single line instead.
  int Completions() { return static_cast<int>(h.log().Count(kBaseComplete) + h.log().Count(kCommonComplete)); }
};

// --- The multiple-choice levels: a wrong answer is shown and taken back ---

struct ChoiceCase {
  // Becomes the last part of the generated test's name, so it must be unique in the table and use
  // only letters, digits and underscores.
  const char* label;
  const char* level;  // its name in the level list
  const char* wrong;       // a wrong answer button
  const char* right;       // the right one (of the first part, for the two-part level)
  // Also shows the tick for a right answer, and Showing gives an empty string for it once the
  // verdict has been taken back.
  const char* verdict;     // the picture that shows the cross
  bool tinted;             // the clicked answer is tinted while the verdict is up
  bool appearLater;        // the answers come up one by one after a second
  const char* wrongSound;  // the level's own sound for a wrong answer (none for Level10)
};

class MultipleChoice : public AnswerPlay, public ::testing::WithParamInterface<ChoiceCase> {};

// Runs one full round on each level of the table: wrong tap, locked tap, recovery, a second wrong
// tap, then the right one. Each advance must outlast the verdict, because a tap made while it is
// up is ignored.
TEST_P(MultipleChoice, AWrongAnswerShowsTheCrossLocksTheAnswersThenTakesItBack) {
  const auto& c = GetParam();
  Start(scenes::LevelScene(c.level));
  if (c.appearLater) {
    EXPECT_FALSE(Shown(c.wrong)) << "answers are hidden at the start";
    // Waits for both buttons because the answers arrive one at a time. The assertion ends the test
    // here if they never come, as the taps below depend on them.
    ASSERT_TRUE(h.RunUntil([&] { return Shown(c.wrong) && Shown(c.right); }, 2.5f));
  }
  EXPECT_TRUE(Shown("QuestionCard")) << "the question is shown at the start";
  // Must be read before the tap, since it is the reference for both the tint and its removal.
  const eng::Color idle = Face(c.wrong);
  h.Tap(c.wrong);
  EXPECT_EQ(Showing(c.verdict), "❌");
  if (c.wrongSound) {
    EXPECT_TRUE(Playing(scenes::sounds::Clip(h.engine(), c.wrongSound)));
  }
  // Looks at the button that was not clicked, which shows that the lock covers more than the
  // pressed answer.
  EXPECT_FALSE(Button(c.right).interactable) << "no answer can be pressed while the verdict is up";
  if (c.tinted) {
    EXPECT_NE(Face(c.wrong), idle);
  }
  // If this press got through, the verdict would change to the tick, so the cross still showing
  // proves that the lock holds for real input and not just in the flag.
  h.Tap(c.right);
  EXPECT_EQ(Showing(c.verdict), "❌") << "a press during the verdict changes nothing";
  // The cross is gone after 0.7 + 0.2 = 0.9 s, which leaves 0.1 s to spare before the checks.
  h.Advance(1.0f);  // 0.7 s, then the 0.2 s shrink
  EXPECT_EQ(Showing(c.verdict), "") << "the cross is taken back";
  EXPECT_TRUE(Button(c.right).interactable);
  EXPECT_EQ(Face(c.wrong), idle) << "the tint is taken back";
  EXPECT_EQ(h->activeSceneName(), entry_.name) << "a wrong answer does not reload";
  // The second round shows that the unlock really works. Its advance also lets this cross finish,
  // or the right answer below would be tapped while locked.
  h.Tap(c.wrong);
  h.Advance(1.0f);
  EXPECT_EQ(Completions(), 0) << "wrong answers can be repeated without a win";
  h.Tap(c.right);
  EXPECT_EQ(Showing(c.verdict), "✅");
  // The earlier crosses shrank this same picture, so a new verdict has to restore its scale as
  // well as change its emoji.
  auto* img = h.Get(c.verdict).GetComponent<eng::Image>();
  h.Advance(0.3f);
  EXPECT_NEAR(img->transform().localScale().x, 1.0f, 0.01f) << "the picture grows back after being taken back";
}

// One row for each level. A null sound skips the sound check, and the lambda at the end turns the
// label into the test name. Level11 is covered here only for its first part, as its right answer
// leads to a second one.
INSTANTIATE_TEST_SUITE_P(
    Levels, MultipleChoice,
    ::testing::Values(
        ChoiceCase{"Level10", "Level10", "Ans1", "Ans4", "AnswerVerdict", true, true, nullptr},
        ChoiceCase{"Level11", "Level11", "Part1Ans1", "Part1Ans3", "AnswerVerdict", true, true, "wrong"},
        ChoiceCase{"Level_28_Feb", "Level_28_Feb", "Ans2", "Ans3", "AnswerVerdict", true, true, "wrong"},
        ChoiceCase{"Level34", "Level34", "Ans1", "Ans2", "VerdictImage", true, false, "huh"},
        ChoiceCase{"Level35", "Level35", "Ans4", "Ans3", "VerdictImage", false, false, "huh"}),
    [](const ::testing::TestParamInfo<ChoiceCase>& p) { return std::string(p.param.label); });

TEST_F(AnswerPlay, Level11_ARightFirstAnswerBringsTheSecondPartWhoseRightAnswerCompletes) {
  Start(scenes::LevelScene("Level11"));
  ASSERT_TRUE(h.RunUntil([&] { return Shown("Part1Ans3"); }, 2.5f));
  EXPECT_FALSE(Shown("QuestionPart2"));
  h.Tap("Part1Ans3");
  EXPECT_EQ(Showing("AnswerVerdict"), "✅");
  EXPECT_TRUE(Playing(scenes::sounds::Clip(h.engine(), "correct")));
  // Brackets the 0.7 s hold: at 0.6 s the first part must still be up, and at 0.8 s the second
  // must have replaced it.
  h.Advance(0.6f);
  EXPECT_TRUE(Shown("QuestionPart1")) << "the first part stays for 0.7 s";
  h.Advance(0.2f);
  EXPECT_FALSE(Shown("QuestionPart1"));
  EXPECT_TRUE(Shown("QuestionPart2"));
  EXPECT_EQ(Completions(), 0) << "the first part alone does not complete";
  // Being shown is not enough, because a tap on a visible but locked answer would do nothing, so
  // the wait asks for both.
  ASSERT_TRUE(h.RunUntil([&] { return Button("Part2Ans3").interactable && Shown("Part2Ans3"); }, 2));
  h.Tap("Part2Ans2");  // "the same" again is the trap
  EXPECT_EQ(Showing("AnswerVerdict"), "❌");
  h.Advance(1.0f);
  EXPECT_TRUE(Shown("QuestionPart2")) << "a wrong answer keeps the part";
  h.Tap("Part2Ans3");
  // Checked with no time advanced after the tap, so the completion has to be logged at once, while
  // the end screen may follow within 3 s.
  EXPECT_EQ(h.log().Count(kBaseComplete), 1u);
  EXPECT_TRUE(h.RunUntil([&] { return Shown("EndScreen"); }, 3));
}

TEST_F(AnswerPlay, Level10_NeverCallsTheHudAndItsOwnPanelsNextLeadsOnToTheNextLevel) {
  const auto levels = scenes::LevelScenes();
  int number = 0;
  // Turns the zero-based index into a one-based level number. At index 9, for example, number is
  // 10, and levels[number] is then the entry after Level10, which is why number must stay below
  // the size.
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i].name == "Level10") number = static_cast<int>(i) + 1;
  ASSERT_GT(number, 0);
  ASSERT_LT(number, static_cast<int>(levels.size()));
  // Next loads another scene by the end of this test, so the whole list is registered and not just
  // the level under test.
  scenes::RegisterAllScenes(h.engine());
  Preferences::SetCurrentLevelNumber(number);
  // Kept 70 apart from the ordinary number so that the two counters cannot be mistaken for each
  // other: Next must raise each of them by one.
  Preferences::SetCurrentLevelNumberInfinite(number + 70);
  Start(scenes::LevelScene("Level10"));
  ASSERT_TRUE(h.RunUntil([&] { return Shown("Ans4"); }, 2.5f));
  h.Tap("Ans4");
  EXPECT_EQ(Showing("AnswerVerdict"), "✅");
  // Brackets the 1 s delay, with the panel still hidden at 0.9 s and up at 1.1 s.
  h.Advance(0.9f);
  EXPECT_FALSE(Shown("CompletePanel"));
  h.Advance(0.2f);
  EXPECT_TRUE(Shown("CompletePanel")) << "its own panel 1 s after the right answer";
  // Leaves ample time for a late end screen or coin credit to turn up. The balance of 50 is the
  // one a player has before any win; a win through the HUD makes it 55.
  h.Advance(4);
  EXPECT_FALSE(Shown("EndScreen"));
  EXPECT_EQ(Completions(), 0);
  EXPECT_EQ(Preferences::CoinsAvailable(), 50) << "no coin flight without the HUD";
  h.Tap("CompleteNextBtn");
  h.Frames(2);
  EXPECT_EQ(Preferences::CurrentLevelNumber(), number + 1) << "Next advances as the end screen's Next does";
  EXPECT_EQ(Preferences::CurrentLevelNumberInfinite(), number + 71);
  EXPECT_EQ(h->activeSceneName(), levels[static_cast<size_t>(number)].name) << "and loads the next level";
}

TEST_F(AnswerPlay, Level35_AWrongAnswerShakesItsButtonAndItComesBackToItsPlace) {
  Start(scenes::LevelScene("Level35"));
  auto* level = h->FindFirst<Level35>();
  // Copied before the tap, as the shake moves the same transform that is read later.
  const eng::Vec3 home = h.Get("Ans1").transform().localPosition();
  h.Tap("Ans1");
  EXPECT_TRUE(Playing(level->wrong));
  float furthest = 0;
  // Samples every frame and keeps the largest offset, because a shake passes back through its home
  // position and a single reading could land there.
  for (int i = 0; i < 30; ++i) {
    h.Frame();
    furthest = std::max(furthest, std::abs(h.Get("Ans1").transform().localPosition().x - home.x));
  }
  EXPECT_GT(furthest, 2.0f) << "it shakes sideways";
  h.Advance(1.0f);
  EXPECT_NEAR(h.Get("Ans1").transform().localPosition().x, home.x, 0.01f);
  EXPECT_NEAR(h.Get("Ans1").transform().localPosition().y, home.y, 0.01f);
}

TEST_F(AnswerPlay, Level34_TheRightAnswerIsTintedPlaysItsSoundAndCompletesOnce) {
  Start(scenes::LevelScene("Level34"));
  auto* level = h->FindFirst<Level34>();
  h.Tap("Ans2");
  EXPECT_TRUE(Playing(level->correct));
  EXPECT_EQ(Face("Ans2"), level->rightColor);
  EXPECT_FALSE(Button("Ans1").interactable) << "the answers stay locked after the win";
  // A repeated tap on the winning answer must add nothing: one completion is logged, and the coins
  // go from 50 to 55, a single credit of 5.
  h.Tap("Ans2");
  h.Advance(3);
  EXPECT_EQ(h.log().Count(kBaseComplete), 1u);
  EXPECT_EQ(Preferences::CoinsAvailable(), 55);
}

// --- Level 40: the number starts below zero, unshown, and never goes below 0 ---

TEST_F(AnswerPlay, Level40_TheNumberStartsBelowZeroAndOnlyAShownFiveWins) {
  Start(scenes::LevelScene("Level40"));
  auto* level = h->FindFirst<Level40>();
  // A count of squares is never below 0: minus before any plus leaves the "?" (twice, since
  // each press once went one further below zero).
  h.Tap("MinusBtn");
  h.Tap("MinusBtn");
  EXPECT_EQ(Text("Number"), "?") << "minus before any plus does nothing";
  h.Tap("PlusBtn");
  EXPECT_EQ(Text("Number"), "0") << "the first plus shows 0";
  h.Tap("MinusBtn");
  EXPECT_EQ(Text("Number"), "0") << "minus at 0 does nothing";
  // The number already stands at 0, so four presses give 4, one short of the answer, and the
  // submit below is wrong by the smallest step.
  for (int i = 0; i < 4; ++i) h.Tap("PlusBtn");
  EXPECT_EQ(Text("Number"), "4");
  h.Tap("SubmitBtn");
  EXPECT_EQ(Showing("VerdictImage"), "❌");
  EXPECT_TRUE(Playing(level->wrongSound));
  h.Advance(1.0f);
  EXPECT_EQ(Showing("VerdictImage"), "") << "the cross goes after 0.7 s and its shrink";
  h.Tap("PlusBtn");
  EXPECT_EQ(Text("Number"), "5");
  h.Tap("SubmitBtn");
  EXPECT_EQ(Showing("VerdictImage"), "✅");
  EXPECT_TRUE(Playing(level->rightSoud));
  // Tries both ways to disturb a finished level. A live plus would show 6, and a live submit could
  // complete again, which the counts after 3 s would reveal.
  h.Tap("PlusBtn");
  h.Tap("SubmitBtn");
  EXPECT_EQ(Text("Number"), "5") << "presses after the win change nothing";
  h.Advance(3);
  EXPECT_EQ(h.log().Count(kBaseComplete), 1u);
  EXPECT_EQ(Preferences::CoinsAvailable(), 55) << "credited once";
}

TEST_F(AnswerPlay, Level40_APressSquashesTheButtonAndItSpringsBack) {
  Start(scenes::LevelScene("Level40"));
  h.Tap("PlusBtn");
  // Catches the button in mid-squash; the second reading comes 0.5 s after the tap, when the
  // spring must have settled.
  h.Advance(0.1f);
  EXPECT_LT(h.Get("PlusBtn").transform().localScale().x, 0.99f);
  h.Advance(0.4f);
  EXPECT_NEAR(h.Get("PlusBtn").transform().localScale().x, 1.0f, 0.01f);
}

// --- Level 54: the watermelon slices ---

TEST_F(AnswerPlay, Level54_ASecondWrongSubmitKeepsTheCrossUpForASecondFromTheLatest) {
  Start(scenes::LevelScene("Level54_WatermelonSlices"));
  auto& cross = h.Get("WrongCross").transform();
  h.Tap("MinusBtn");
  EXPECT_EQ(Text("Number"), "0") << "minus stops at 0";
  h.Tap("PlusBtn");
  h.Tap("SubmitBtn");
  h.Advance(0.5f);
  EXPECT_NEAR(cross.localScale().x, 0.8f, 0.05f);
  // The first submit is at 0 s and this one at 0.5 s. An uncancelled first hide would clear the
  // cross at 1.0 s, so it is checked at 1.2 s, then found gone at 1.6 s, after the second hide is
  // due at 1.5 s.
  h.Tap("SubmitBtn");
  h.Advance(0.7f);
  EXPECT_GT(cross.localScale().x, 0.5f) << "the first submit's hide was cancelled";
  h.Advance(0.4f);
  EXPECT_EQ(cross.localScale().x, 0.0f);
  EXPECT_EQ(Completions(), 0);
}

TEST_F(AnswerPlay, Level54_SlicesUnderOthersCountTheRightNumberLocksAndWinsAfterASecond) {
  Start(scenes::LevelScene("Level54_WatermelonSlices"));
  auto* level = h->FindFirst<Level54_WatermelonSlices>();
  ASSERT_EQ(level->slices.size(), 7u);
  // The slice on top comes away and shows the one under it.
  const eng::Vec3 under = h.Get("Slice6").transform().position();
  h.Drag(h.Get("Slice2"), {1.4f, 0.9f, 0});
  h.Frames(2);
  EXPECT_GT(std::abs(h.Get("Slice2").transform().position().x - under.x), 0.8f);
  // Seven presses from 0 match the seven slices asserted above, including those that lie under
  // others.
  for (int i = 0; i < 7; ++i) h.Tap("PlusBtn");
  h.Tap("SubmitBtn");
  EXPECT_TRUE(Playing(level->submitClip));
  EXPECT_FALSE(Button("PlusBtn").interactable);
  // The win freezes the slices as well as the buttons, and does so at the submit, before the tick
  // appears.
  for (auto& slice : level->slices) EXPECT_FALSE(slice->is_dragable);
  h.Advance(0.9f);
  EXPECT_FALSE(TickShown());
  h.Advance(0.2f);
  EXPECT_TRUE(TickShown()) << "the tick 1 s after the submit";
  EXPECT_TRUE(h.RunUntil([&] { return Shown("EndScreen"); }, 3));
}

// --- Level 61: the wanted man ---

TEST_F(AnswerPlay, Level61_MenDoNothingUntilBothCluesAreOpen) {
  Start(scenes::LevelScene("Level61_Wanted"));
  h.Tap("Suspect1");
  h.Tap("Clue1Btn");
  h.Tap("Suspect1");
  h.Advance(0.2f);
  EXPECT_TRUE(Button("Suspect1").interactable);
  EXPECT_EQ(h->activeSceneName(), entry_.name);
  EXPECT_EQ(Showing("VerdictImage"), "");
}

TEST_F(AnswerPlay, Level61_AWrongManTurnsRedAndReloadsAndTheCluesLateEndsDoNotWin) {
  Start(scenes::LevelScene("Level61_Wanted"));
  // A handle rather than a plain pointer, because the reload destroys the level and the test then
  // asks whether it is gone. Tests that stay in one scene can keep a pointer.
  eng::Handle<Level61_Wanted> level = h->FindFirst<Level61_Wanted>();
  h.Tap("Clue1Btn");
  h.Tap("Clue2Btn");
  // Tapped straight after the clues, while they are still running and this man has not yet been
  // sent away by them.
  h.Tap("Suspect2");  // the one at the party
  EXPECT_EQ(Face("Suspect2"), (eng::Color{1, 0, 0, 1}));
  EXPECT_TRUE(Playing(level->sound->huh.clip));
  EXPECT_TRUE(Playing(level->sound->maleSigh.clip));
  h.Advance(0.6f);
  EXPECT_EQ(Showing("VerdictImage"), "❌");
  h.Advance(1.0f);
  EXPECT_FALSE(level) << "the scene reloaded";
  EXPECT_EQ(Completions(), 0) << "the clues ending after the wrong pick do not turn it into a win";
  EXPECT_TRUE(Shown("Suspect2")) << "the reload brings every man back";
}

TEST_F(AnswerPlay, Level61_BothWinPathsShowTheTickButCompleteOnce) {
  Start(scenes::LevelScene("Level61_Wanted"));
  auto* level = h->FindFirst<Level61_Wanted>();
  h.Tap("Clue1Btn");
  h.Tap("Clue2Btn");
  h.Tap("Suspect4");
  EXPECT_EQ(Face("Suspect4"), (eng::Color{0, 1, 0, 1}));
  EXPECT_TRUE(Playing(level->sound->boySmile.clip));
  h.Advance(2.0f);  // both clues end: the second win path
  EXPECT_FALSE(Shown("Suspect1"));
  EXPECT_FALSE(Shown("Suspect2"));
  EXPECT_TRUE(Shown("Suspect4"));
  EXPECT_TRUE(TickShown());
  // Gives both win paths time to finish, so that a second completion or a second credit of 5 coins
  // would show in the counts.
  h.Advance(3);
  EXPECT_EQ(h.log().Count(kCommonComplete), 1u);
  EXPECT_EQ(Preferences::CoinsAvailable(), 55);
}

TEST_F(AnswerPlay, Level61_OpeningBothCluesAloneSolvesIt) {
  Start(scenes::LevelScene("Level61_Wanted"));
  h.Tap("Clue1Btn");
  h.Advance(1.5f);
  EXPECT_FALSE(Shown("Suspect5")) << "the first clue sent the men without a hat away";
  EXPECT_TRUE(Shown("Suspect2"));
  EXPECT_EQ(Completions(), 0);
  h.Tap("Clue2Btn");
  EXPECT_TRUE(h.RunUntil([&] { return Shown("EndScreen"); }, 5));
  EXPECT_EQ(h.log().Count(kCommonComplete), 1u);
}

// --- Level 63: the bearded barber ---

TEST_F(AnswerPlay, Level63_BIsWrongFlashesGreyAndIsAnsweredOnce) {
  Start(scenes::LevelScene("Level63_Clue"));
  // Held as a handle so that the wait for the reload can test it after the level has been
  // destroyed.
  eng::Handle<Level63_Clue> level = h->FindFirst<Level63_Clue>();
  EXPECT_FALSE(Shown("OptionA"));
  h.Tap("ReadNoteBtn");
  ASSERT_TRUE(h.RunUntil([&] { return Shown("OptionB"); }, 2));
  h.Tap("OptionB");
  EXPECT_TRUE(Playing(level->sound->huh.clip));
  EXPECT_TRUE(Playing(level->sound->girlHuh.clip));
  // Read early, while the flash is under way and well before the reload takes the level with it.
  h.Advance(0.1f);
  EXPECT_LT(level->B->color.r, 0.95f) << "B flashes grey";
  // A would win if it counted, so the cross below, the missing completion and the reload together
  // show that only the first answer is taken.
  h.Tap("OptionA");
  h.Advance(0.5f);
  EXPECT_EQ(Showing("VerdictImage"), "❌") << "the second answer is ignored";
  EXPECT_EQ(level->girlImg->sprite->emoji, "🙍‍♀️");
  EXPECT_TRUE(h.RunUntil([&] { return !level; }, 2)) << "reloads";
  EXPECT_EQ(Completions(), 0);
}

TEST_F(AnswerPlay, Level63_ALaughsAndSwapsThePictures) {
  Start(scenes::LevelScene("Level63_Clue"));
  auto* level = h->FindFirst<Level63_Clue>();
  h.Tap("ReadNoteBtn");
  ASSERT_TRUE(h.RunUntil([&] { return Shown("OptionA"); }, 2));
  h.Tap("OptionA");
  EXPECT_TRUE(Playing(level->sound->girlLaugh.clip));
  EXPECT_EQ(level->girlImg->sprite, level->girl);
  EXPECT_EQ(level->manShaveImg->sprite, level->manShave);
  EXPECT_EQ(level->manbeardImg->sprite, level->manbeard);
  EXPECT_TRUE(h.RunUntil([&] { return Shown("EndScreen"); }, 4));
}

// --- Level 9: her husband ---

TEST_F(AnswerPlay, Level9_TapsBeforeThePhotoDoNothingAThenReloads) {
  Start(scenes::LevelScene("Level9_HusbandFind"));
  eng::Handle<Level9_HusbandFind> level = h->FindFirst<Level9_HusbandFind>();
  h.Tap("ManA");
  h.Tap("ManB");
  // Longer than the 0.6 s after which a counted wrong pick shows its cross, so an empty verdict
  // here means the taps were ignored and not merely slow.
  h.Advance(1);
  EXPECT_TRUE(level);
  EXPECT_EQ(Showing("VerdictImage"), "");
  EXPECT_EQ(Completions(), 0);
  h.DragTo(h.Get("Envelope"), h.Get("GirlHands"));
  ASSERT_TRUE(h.RunUntil([&] { return Shown("WeddingPhoto"); }, 1));
  EXPECT_FALSE(Shown("Envelope"));
  h.Tap("ManA");
  h.Advance(0.6f);
  EXPECT_EQ(Showing("VerdictImage"), "❌");
  h.Advance(1.0f);
  EXPECT_FALSE(level) << "reloaded";
  EXPECT_FALSE(Shown("WeddingPhoto")) << "the reload puts the photo back in its envelope";
}

TEST_F(AnswerPlay, Level9_BTurnsGreenAndTheCoupleAppears) {
  Start(scenes::LevelScene("Level9_HusbandFind"));
  auto* level = h->FindFirst<Level9_HusbandFind>();
  h.DragTo(h.Get("Envelope"), h.Get("GirlHands"));
  EXPECT_TRUE(Playing(level->sound->drag.clip));
  ASSERT_TRUE(h.RunUntil([&] { return Shown("WeddingPhoto"); }, 1));
  h.Tap("ManB");
  EXPECT_TRUE(Playing(level->sound->boySmile.clip));
  EXPECT_TRUE(Playing(level->sound->girlSmile.clip));
  EXPECT_EQ(level->imgB->sprite, level->greenB);
  // The other man stops receiving taps as soon as B is chosen, so a late press on him cannot bring
  // up the cross.
  EXPECT_FALSE(level->imgA->raycastTarget);
  EXPECT_TRUE(Shown("Couple"));
  EXPECT_FALSE(Shown("GirlWaiting"));
  EXPECT_FALSE(Shown("ManA"));
  EXPECT_FALSE(Shown("WeddingPhoto"));
  EXPECT_TRUE(h.RunUntil([&] { return Shown("EndScreen"); }, 4));
}

}  // namespace
