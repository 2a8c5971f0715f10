// The typed-answer levels, played through the real input path: the letter kit refuses a full
// wrong word and a word in another case, the reveal and the edit keys behave, the keyboard is
// dead once the word is accepted; the number kit caps the display at four digits, shows the
// cross and clears a wrong code a second later, and takes a right code after a wrong one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/input/InputSystem.h"
#include "engine/input/RawInput.h"
#include "engine/ui/Graphic.h"
#include "game/framework/Preferences.h"
#include "game/levels/KeyboardController.h"
#include "game/levels/LevelPlayFixture.h"
#include "game/levels/NumKeyBoard.h"

namespace {

// Plays word levels and a code level by tapping on-screen keys, feeding desktop keys or calling
// the keyboard component directly, then checks the slots, sounds, coins and logged completions.
// The first fixture holds the helpers; one derived fixture adds a table of coin cases and another
// adds the keypad. A level has to be started before its keyboard or keypad is looked up, because
// the lookup result is dereferenced unchecked. Key presses are followed by frames, and longer
// advances step over animations and delayed clean-up. The keyboard, pause and coin settings are
// static, so a test sets those it depends on.
class TypedPlay : public level_tests::LevelPlayFixture {
 protected:
  void SetUp() override {
    LevelPlayFixture::SetUp();
    Preferences::iskeyboardInput = false;  // each letter-kit scene switches it on by itself
  }
  std::string Text(const std::string& path) { return h.Get(path).GetComponent<eng::Text>()->text; }
  std::string Slots() {
    std::string word;
    for (auto& slot : Keys().characterTexts) word += slot->text;
    return word;
  }
  KeyboardController& Keys() { return *h->FindFirst<KeyboardController>(); }
  // Each character is part of an object name, so case matters: 'R' taps "Key_R". The frame after
  // each tap lets one press be handled before the next.
  void Type(const std::string& keys) {
    for (char c : keys) {
      h.Tap(std::string("Key_") + c);
      h.Frame();
    }
  }
  // Counts over the whole log, so a test that plays several levels has to compare with an earlier
  // count.
  int Completions() { return static_cast<int>(h.log().Count("Level Complete From Base Class")); }
  // Keys of the desktop keyboard, one frame each, as the player feeds them.
  void Press(const std::string& keys) {
    for (char c : keys) {
      h.engine().system<eng::InputSystem>().KeyDown(c);
      h.Frame();
    }
  }
  std::string Selected() {
    auto* o = h.engine().system<eng::InputSystem>().currentSelectedObject();
    return o ? o->name() : "";
  }
};

TEST_F(TypedPlay, WordLevelsSwitchTheKeyboardOnAndWinWithTheMerge) {
  for (auto entry : {scenes::LevelScene("Level5_RainBow"), scenes::LevelScene("Level13_SnowMan")}) {
    SCOPED_TRACE(entry.name);
    // Both levels run in one test, so the second pass must not count the first level's completion.
    const int before = Completions();
    Start(entry);
    // The flag is false before either start, from SetUp on the first pass and from the accepted
    // word on the second, so true here comes from starting the level.
    EXPECT_TRUE(Preferences::iskeyboardInput);
    PlaySolveScript();
    EXPECT_FALSE(Preferences::iskeyboardInput) << "the accepted word locks the keyboard";
    h.Advance(0.6f);
    EXPECT_TRUE(Shown("Solution"));
    EXPECT_FALSE(Shown("LeftPiece"));
    EXPECT_TRUE(Playing(Keys().finalObjSound));
    h.Advance(0.6f);
    EXPECT_TRUE(TickShown());
    EXPECT_EQ(Keys().characterTexts[0]->color, Keys().correctAnsColor);
    // Keys are dead from now on.
    h.Tap("ClearBtn");
    h.Frame();
    EXPECT_EQ(Slots(), entry.name == "Level5_RainBow" ? "RAINBOW" : "SNOWMAN");
    h.Advance(1.5f);
    // Exactly one: a second completion from the same win would fail here too.
    EXPECT_EQ(Completions() - before, 1);
  }
}

TEST_F(TypedPlay, AFullWrongWordIsRefusedUntilItIsEdited) {
  Start(scenes::LevelScene("Level5_RainBow"));
  Type("RAINBOX");
  EXPECT_TRUE(Playing(Keys().keyTapSound));
  EXPECT_EQ(Slots(), "RAINBOX");
  Type("W");  // no room
  EXPECT_EQ(Slots(), "RAINBOX");
  // Longer than the 1.2 s that is enough for the tick after a right word, so a missing tick means
  // refusal and not a slow animation.
  h.Advance(1.5f);
  EXPECT_FALSE(TickShown());
  h.Tap("BackspaceBtn");
  h.Frame();
  EXPECT_EQ(Slots(), "RAINBO");
  // Backspace emptied the seventh slot, so W lands there and completes the word without retyping
  // the rest.
  Type("W");
  h.Advance(1.2f);
  EXPECT_TRUE(TickShown());
}

TEST_F(TypedPlay, ClearEmptiesEverySlotAndBackspaceAtTheStartDoesNothing) {
  Start(scenes::LevelScene("Level13_SnowMan"));
  h.Tap("BackspaceBtn");
  h.Frame();
  EXPECT_EQ(Keys().currentIndex, 0);
  Type("SNO");
  h.Tap("ClearBtn");
  h.Frame();
  EXPECT_EQ(Slots(), "");
  // Empty slots alone would not show a stale position. Left at 3, it would leave room for just
  // four letters of the seven typed next.
  EXPECT_EQ(Keys().currentIndex, 0);
  Type("SNOWMAN");
  h.Advance(1.2f);
  EXPECT_TRUE(TickShown());
}

TEST_F(TypedPlay, OtherCaseFillsButIsNotAcceptedAndRevealWritesNothing) {
  Start(scenes::LevelScene("Level5_RainBow"));
  auto& keys = Keys();
  // Calls the component directly, so the letters arrive in lower case exactly as given.
  for (char c : std::string("rainbow")) keys.TypeCharacter(std::string(1, c));
  h.Advance(1.5f);
  EXPECT_FALSE(TickShown());
  // The reveal looks for a letter that is wrong regardless of case. Here 'r' counts as R and so on
  // through the word, so it finds nothing to write, although the typed word was refused.
  keys.TypeNextCorrectCharacter();
  EXPECT_EQ(Slots(), "rainbow");
  EXPECT_EQ(keys.currentIndex, 7) << "with no empty slot the typing position stays at the end";
}

TEST_F(TypedPlay, TypedInAnotherCaseAndCompletedByRevealsIsAccepted) {
  Start(scenes::LevelScene("Level5_RainBow"));
  auto& keys = Keys();
  for (char c : std::string("rainb")) keys.TypeCharacter(std::string(1, c));
  // The two reveals fill the sixth and seventh slots with the answer's own capitals. The word
  // completed this way is accepted with its first five letters still in lower case.
  keys.TypeNextCorrectCharacter();
  keys.TypeNextCorrectCharacter();
  EXPECT_EQ(Slots(), "rainbOW");
  h.Advance(1.2f);
  EXPECT_TRUE(TickShown());
}

TEST_F(TypedPlay, TheRevealButtonWritesTheNextRightLetter) {
  Preferences::SetCoinsAvailable(40);
  Start(scenes::LevelScene("Level5_RainBow"));
  Type("RX");
  h.Tap("RevealBtn");
  h.Frame();
  // The reveal replaces the wrong X in the second slot instead of adding a third letter.
  EXPECT_EQ(Slots(), "RA");
}

// A wrong letter mended by a reveal leaves typing at the first empty slot, so the rest of
// the word can be typed (a fixed step of one left a hole no key could fill).
TEST_F(TypedPlay, TypingGoesOnAfterARevealMendsAWrongLetter) {
  Preferences::SetCoinsAvailable(40);
  Start(scenes::LevelScene("Level13_SnowMan"));
  Type("SNOX");
  h.Tap("RevealBtn");
  h.Frame();
  EXPECT_EQ(Slots(), "SNOW");
  // After four letters the position is 4, and mending the fourth slot must leave it there. At 5, M
  // and A would take the last two slots, N would find no room and the slots would read "SNOWMA".
  Type("MAN");
  EXPECT_EQ(Slots(), "SNOWMAN");
  h.Advance(1.2f);
  EXPECT_TRUE(TickShown());
}

// One row of the price table: the balance and letters before the reveal, then the slots, balance
// and label expected after it. The name becomes the test's suffix.
struct RevealPriceCase {
  const char* name;
  int coins;
  const char* typed;
  const char* slotsAfter;
  int coinsAfter;
  const char* line;  // what the reveal button says right after the tap
};

class RevealPrice : public TypedPlay, public ::testing::WithParamInterface<RevealPriceCase> {};

TEST_P(RevealPrice, ALetterCostsTenCoinsAndTooFewAreSaid) {
  const auto& c = GetParam();
  Preferences::SetCoinsAvailable(c.coins);
  Start(scenes::LevelScene("Level5_RainBow"));
  EXPECT_EQ(Text("HUD/LevelUI/RevealBtn/Label"), "Reveal a letter (10 coins)");
  // An empty string taps nothing, so the reveal then writes the first letter.
  Type(c.typed);
  h.Tap("RevealBtn");
  h.Frame();
  EXPECT_EQ(Slots(), c.slotsAfter);
  EXPECT_EQ(Preferences::CoinsAvailable(), c.coinsAfter);
  EXPECT_EQ(Text("HUD/LevelUI/RevealBtn/Label"), c.line);
  // Outlasts the refusal message, which has to give way to the offer by itself. In the paid cases
  // the label simply stays the same.
  h.Advance(2.2f);
  EXPECT_EQ(Text("HUD/LevelUI/RevealBtn/Label"), "Reveal a letter (10 coins)") << "the offer comes back";
}

// The rows sit around the price of 10: 25 leaves 15, exactly 10 is enough and leaves 0, and 9 buys
// nothing and stays 9. The last row has every slot filled, where a reveal can still replace the
// wrong X.
INSTANTIATE_TEST_SUITE_P(
    Letters, RevealPrice,
    ::testing::Values(RevealPriceCase{"Paid", 25, "RA", "RAI", 15, "Reveal a letter (10 coins)"},
                      RevealPriceCase{"ExactlyEnough", 10, "", "R", 0, "Reveal a letter (10 coins)"},
                      RevealPriceCase{"TooFew", 9, "RA", "RA", 9, "Need 10 coins, you have 9"},
                      RevealPriceCase{"MendsTheLastLetter", 10, "RAINBOX", "RAINBOW", 0, "Reveal a letter (10 coins)"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TypedPlay, NothingIsChargedWhenEveryLetterIsRight) {
  Preferences::SetCoinsAvailable(30);
  Start(scenes::LevelScene("Level5_RainBow"));
  auto& keys = Keys();
  for (char c : std::string("rainbow")) keys.TypeCharacter(std::string(1, c));
  // The 30 coins would pay for a reveal, so an unchanged balance means there was no letter to
  // sell, not that money was short.
  h.Tap("RevealBtn");
  h.Frame();
  EXPECT_EQ(Preferences::CoinsAvailable(), 30);
  EXPECT_EQ(Slots(), "rainbow");
}

TEST_F(TypedPlay, AFullWrongWordShakesTheSlotsWithASound) {
  Start(scenes::LevelScene("Level5_RainBow"));
  auto& row = h.Get("SlotRow").transform();
  // A copy taken before typing, so it keeps the resting place while the row moves.
  const eng::Vec3 rest = row.localPosition();
  Type("RAINBO");
  EXPECT_FALSE(Playing(Keys().wrongWordSound)) << "a word still being typed is not judged";
  Type("X");
  EXPECT_TRUE(Playing(Keys().wrongWordSound));
  float farthest = 0;
  // Keeps the largest offset to either side over 20 frames, since a single sample could catch the
  // row just as it crosses its resting place.
  for (int i = 0; i < 20; ++i, h.Frame()) farthest = std::max(farthest, std::abs(row.localPosition().x - rest.x));
  EXPECT_GT(farthest, 0.05f) << "the row shakes";
  h.Advance(0.5f);
  EXPECT_NEAR(row.localPosition().x, rest.x, 1e-3f) << "and comes to rest where it was";
  EXPECT_FALSE(TickShown());
  EXPECT_FALSE(CrossShown()) << "a refusal, not a verdict";
}

TEST_F(TypedPlay, TheDesktopKeyboardTypesThroughTheOnScreenKeys) {
  Start(scenes::LevelScene("Level5_RainBow"));
  Press("RAIN");
  EXPECT_EQ(Slots(), "RAIN");
  EXPECT_EQ(Selected(), "Key_N") << "the on-screen key is clicked, so it squeezes";
  EXPECT_TRUE(Playing(Keys().keyTapSound));
  Press("7\r");  // no digit keys, no submit key on a word level
  EXPECT_EQ(Slots(), "RAIN");
  Press("BOX");
  Press("W");  // no room
  EXPECT_EQ(Slots(), "RAINBOX");
  Press("\b");
  EXPECT_EQ(Slots(), "RAINBO");
  Press("W");
  EXPECT_FALSE(Preferences::iskeyboardInput);
  h.Advance(1.2f);
  EXPECT_TRUE(TickShown());
  // The order matters: if the keys still worked, Backspace would free the last slot and Q would
  // fill it, giving "RAINBOQ". Q alone would find no room and prove nothing.
  Press("\bQ");  // the accepted word locks the keys
  EXPECT_EQ(Slots(), "RAINBOW");
}

TEST_F(TypedPlay, KeysBurstInOneFrameTypeInOrderAndStopAtTheLock) {
  Start(scenes::LevelScene("Level13_SnowMan"));
  auto& input = h.engine().system<eng::InputSystem>();
  // No frame runs between the presses, so the input has to keep each one in order. Keeping just
  // the latest key of a frame would lose letters.
  for (char c : std::string("SNOWMANX")) input.KeyDown(c);
  h.Frame();
  EXPECT_EQ(Slots(), "SNOWMAN") << "the key after the accepted word does nothing";
}

TEST_F(TypedPlay, NothingTypesWhileAPanelIsOpen) {
  Start(scenes::LevelScene("Level5_RainBow"));
  Preferences::isPause = true;
  Press("RA");
  Preferences::isPause = false;
  EXPECT_EQ(Slots(), "");
  // Reading "R" and not "RAR" shows that keys pressed during the pause were dropped, not held back
  // until it ended.
  Press("R");
  EXPECT_EQ(Slots(), "R");
}

TEST_F(TypedPlay, RevealCorrectsAWrongEarlierLetter) {
  Start(scenes::LevelScene("Level13_SnowMan"));
  Type("SX");
  // Calls the reveal itself and not its button, so no coins are set up for it.
  Keys().TypeNextCorrectCharacter();
  EXPECT_EQ(Slots(), "SN");
  EXPECT_EQ(Keys().currentIndex, 2) << "the next letter goes right after the mended one";
}

// --- The number kit ---

class CodePlay : public TypedPlay {
 protected:
  // Needs a started level that has the keypad.
  NumKeyBoard& Pad() { return *h->FindFirst<NumKeyBoard>(); }
};

TEST_F(CodePlay, AFifthDigitIsIgnoredAndAWrongCodeClearsASecondLater) {
  Start(scenes::LevelScene("Level16_SafeCode"));
  Type("12345");
  EXPECT_EQ(Text("DisplayText"), "1234");
  h.Tap("SubmitBtn");
  h.Frame();
  EXPECT_TRUE(Shown("VerdictImage"));
  EXPECT_FALSE(TickShown());
  EXPECT_TRUE(Playing(Pad().wrongSound));
  // The checks at about 0.5 s and 1.3 s after the submit lie on either side of the one-second
  // clear.
  h.Advance(0.5f);
  EXPECT_EQ(Text("DisplayText"), "1234");
  h.Advance(0.8f);
  EXPECT_EQ(Text("DisplayText"), "");
  EXPECT_FALSE(Shown("VerdictImage"));
  EXPECT_EQ(Completions(), 0);
}

TEST_F(CodePlay, ARightCodeAfterAWrongOneWins) {
  Start(scenes::LevelScene("Level16_SafeCode"));
  // These are the last three digits of the right code, so a check for a partial match would
  // wrongly accept them.
  Type("243");  // "243" is not "8243"
  h.Tap("SubmitBtn");
  // Waits past the one-second clear, so the next code starts on an empty display.
  h.Advance(1.5f);
  Type("8243");
  h.Tap("SubmitBtn");
  h.Advance(0.5f);
  EXPECT_TRUE(TickShown());
  h.Advance(1.5f);
  EXPECT_EQ(Completions(), 1);
}

// The wrong code's clean-up, a second later, once took the tick and the digits of a right
// code typed within that second.
TEST_F(CodePlay, AQuickRightCodeAfterAWrongOneKeepsItsTickAndItsDigits) {
  Start(scenes::LevelScene("Level16_SafeCode"));
  Type("1111");
  h.Tap("SubmitBtn");
  h.Advance(0.3f);
  Type("8");
  EXPECT_EQ(Text("DisplayText"), "8") << "typing again takes the wrong code away at once";
  h.Advance(0.3f);
  EXPECT_FALSE(Shown("VerdictImage")) << "and its cross";
  Type("243");
  h.Tap("SubmitBtn");
  h.Advance(0.1f);
  ASSERT_TRUE(TickShown());
  // About 0.7 s have passed since the wrong submit, so this runs well beyond the moment its
  // clean-up was due.
  h.Advance(1.2f);
  EXPECT_TRUE(TickShown()) << "the wrong code's late clean-up must not take the tick";
  EXPECT_EQ(Text("DisplayText"), "8243");
  h.Advance(1.5f);
  EXPECT_EQ(Completions(), 1);
}

TEST_F(CodePlay, ASecondWrongCodeGetsItsOwnFullSecond) {
  Start(scenes::LevelScene("Level16_SafeCode"));
  Type("11");
  h.Tap("SubmitBtn");
  h.Advance(0.6f);
  Press("\b");  // the desktop Backspace: the whole wrong code goes
  EXPECT_EQ(Text("DisplayText"), "");
  Type("22");
  h.Tap("SubmitBtn");
  // Now 1.2 s after the first submit but 0.6 s after the second: the first code's clear would
  // already have struck, while the second's is not yet due.
  h.Advance(0.6f);
  EXPECT_EQ(Text("DisplayText"), "22") << "the first code's clear was cancelled";
  EXPECT_TRUE(Shown("VerdictImage"));
  h.Advance(0.7f);
  EXPECT_EQ(Text("DisplayText"), "");
}

TEST_F(CodePlay, TheDesktopKeyboardTypesDigitsClearsAndSubmits) {
  Preferences::iskeyboardInput = false;  // a word level won earlier: the keypad has no lock
  Start(scenes::LevelScene("Level16_SafeCode"));
  // The keypad has no X, so that key leaves the display as it was.
  Press("82X");
  EXPECT_EQ(Text("DisplayText"), "82");
  Press("\b");
  EXPECT_EQ(Text("DisplayText"), "8") << "Backspace takes one digit back";
  Press("\b\b");
  EXPECT_EQ(Text("DisplayText"), "") << "and does nothing on an empty display";
  Press("8243\r");
  h.Advance(0.5f);
  EXPECT_TRUE(TickShown());
}

TEST_F(CodePlay, ClearEmptiesTheDisplay) {
  Start(scenes::LevelScene("Level16_SafeCode"));
  Type("82");
  h.Tap("ClearBtn");
  h.Frame();
  EXPECT_EQ(Text("DisplayText"), "");
  // The stored input is checked apart from the text on show, because clearing just one would leave
  // them out of step.
  EXPECT_EQ(Pad().userInput, "");
}

}  // namespace
