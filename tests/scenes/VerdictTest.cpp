// The two level bases: verdicts, reloads after a wrong answer, one-shot completion.
#include <gtest/gtest.h>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Preferences.h"
#include "game/framework/UIManager.h"
#include "scenes/TestGame.h"

using testing_support::Harness;
using namespace test_game;

namespace {

class Verdict : public ::testing::Test {
 protected:
  void SetUp() override { ResetFlags(); }
  Harness h;

  // The harness must know the scenes before Load asks for one. Level number 2 and infinite number
  // 5 differ on purpose: the label check for "Level 5" then shows which of the two the HUD prints.
  void Start(Base base) {
    RegisterGame(h, 3, base);
    Preferences::SetCurrentLevelNumber(2);
    Preferences::SetCurrentLevelNumberInfinite(5);
    Preferences::SetCoinsAvailable(60);
    h.Load("TestLevel2");
    h.Frame();
  }
  bool VerdictShown() { return h.Get("VerdictImage").activeSelf(); }
  const eng::Image& VerdictImage() { return *h.Get("VerdictImage").GetComponent<eng::Image>(); }
  // The values mirror those stored in Start, so a change there must be made here too.
  void ExpectNothingStoredChanged() {
    EXPECT_EQ(Preferences::CurrentLevelNumber(), 2);
    EXPECT_EQ(Preferences::CurrentLevelNumberInfinite(), 5);
    EXPECT_EQ(Preferences::CoinsAvailable(), 60);
    EXPECT_EQ(Preferences::HasLevelFinished(), 0);
  }
};

TEST_F(Verdict, WrongThenRestartShowsTheCrossAndReloadsTheSameScene) {
  Start(Base::Common);
  // The pointer is kept for its identity: after the reload a different script must be found, and
  // this one may no longer be dereferenced.
  auto* first = Common(h);
  first->CallWrong(0.5f);
  first->CallRestart(1.5f);
  // The checks fall just before and just after each due time: 0.45 and 0.55 s around the cross at
  // 0.5 s, then 1.45 and 1.55 s around the reload at 1.5 s.
  h.Advance(0.45f);
  EXPECT_FALSE(VerdictShown());
  h.Advance(0.1f);
  ASSERT_TRUE(VerdictShown());
  EXPECT_EQ(VerdictImage().sprite->emoji, "❌");
  h.Advance(0.9f);
  EXPECT_EQ(Common(h), first);
  h.Advance(0.1f);
  EXPECT_NE(Common(h), first) << "the scene was rebuilt";
  EXPECT_EQ(h->activeSceneName(), "TestLevel2");
  EXPECT_FALSE(VerdictShown());
  EXPECT_EQ(h.Get("HUD/TopBar/LevelLabel/Text").GetComponent<eng::Text>()->text, "Level 5");
  ExpectNothingStoredChanged();
}

TEST_F(Verdict, ACrossLaterThanTheRestartIsNeverShown) {
  Start(Base::Common);
  Common(h)->CallWrong(2.0f);
  Common(h)->CallRestart(1.0f);
  // Looking after every frame catches a cross that shows only briefly, whether before the restart
  // at 1.0 s or in the rebuilt scene, where the one due at 2.0 s must not turn up.
  for (int i = 0; i < 180; ++i) {
    h.Frame();
    ASSERT_FALSE(VerdictShown()) << "frame " << i;
  }
  ExpectNothingStoredChanged();
}

TEST_F(Verdict, OldBaseFailureReloadsAfterTwoAndAHalfSeconds) {
  Start(Base::Old);
  auto* first = Old(h);
  first->LevelFailed();
  EXPECT_TRUE(h.log().Contains("Level Failed From Base Class"));
  h.Advance(2.4f);
  EXPECT_EQ(Old(h), first);
  // 2.4 s plus 0.15 s makes 2.55 s, just past the 2.5 s reload.
  h.Advance(0.15f);
  EXPECT_NE(Old(h), first);
  EXPECT_EQ(h->activeSceneName(), "TestLevel2");
  ExpectNothingStoredChanged();
}

TEST_F(Verdict, CorrectShowsTheTickAndLeavesTheLevelOpen) {
  Start(Base::Common);
  Common(h)->CallCorrect(0.75f);
  h.Advance(0.8f);
  ASSERT_TRUE(VerdictShown());
  EXPECT_EQ(VerdictImage().sprite->emoji, "✅");
  EXPECT_EQ(VerdictImage().rectTransform()->sizeDelta.x, VerdictImage().sprite->nativeSize.x);
  // A tick alone does not complete the level: even after three more seconds the end screen stays
  // closed, because no completion was requested.
  h.Advance(3);
  EXPECT_FALSE(h.Get("EndScreen").activeSelf());
}

TEST_F(Verdict, SecondCompletionRequestCompletesOnce) {
  Start(Base::Common);
  Common(h)->CallLevelComplete();
  Common(h)->CallLevelComplete();
  // Both requests have returned, yet nothing is logged, so the completion runs later and not
  // within the call.
  EXPECT_EQ(h.log().Count("Level Complete!"), 0u) << "never inside the caller";
  h.Frame();
  Common(h)->CallLevelComplete();
  h.Advance(1.0f);
  EXPECT_EQ(h.log().Count("Level Complete!"), 1u);
  h.Advance(1.5f);
  EXPECT_TRUE(h.Get("EndScreen").activeSelf());
  h.Advance(3);
  // One flight is worth 5 coins, 60 + 5 = 65; three requests counted separately would give more.
  EXPECT_EQ(Preferences::CoinsAvailable(), 65) << "one flight credited";
}

TEST_F(Verdict, CompletionReachesTheHudAfterTheEndScreenDelay) {
  Start(Base::Old);
  Old(h)->LevelComplete();
  EXPECT_TRUE(h.log().Contains("Level Complete From Base Class"));
  h.Advance(0.95f);
  EXPECT_FALSE(h.Get("CoinAnimator").activeSelf());
  h.Advance(0.1f);
  EXPECT_TRUE(h.Get("CoinAnimator").activeSelf()) << "the HUD sequence began";
}

TEST_F(Verdict, OldBaseHandsOverOncePerRequestButCreditsOneFlight) {
  Start(Base::Old);
  Old(h)->LevelComplete();
  // Half a second is shorter than the 1.0 s hand-over delay, so the second request arrives while
  // the first is still waiting. Unlike the common base, this one logs each request at once and
  // does not merge them.
  h.Advance(0.5f);
  Old(h)->LevelComplete();
  EXPECT_EQ(h.log().Count("Level Complete From Base Class"), 2u);
  h.Advance(2.1f);  // 2.6 s: hand-overs at 1.0 and 1.5 s; the first flight landed at 2.5 s
  EXPECT_EQ(Preferences::CoinsAvailable(), 65);
  EXPECT_TRUE(h.Get("EndScreen").activeSelf());
  // The extra wait leaves time for a second flight to land; if it were credited, the coins would
  // read 70.
  h.Advance(3);
  EXPECT_EQ(Preferences::CoinsAvailable(), 65) << "the second flight was asked while the first ran";
}

}  // namespace
