// The HUD's completion sequence and coin flight, timed from UIManager::LevelComplete().
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/ads/AdCaller.h"
#include "game/framework/CoinAnimator.h"
#include "game/framework/Preferences.h"
#include "game/framework/UIManager.h"
#include "scenes/TestGame.h"

using testing_support::Harness;
using namespace test_game;

namespace {

// Stands in for the ad caller and notes the game time of each request instead of showing an ad, so
// a test can check both how often and when the sequence asks.
class RecordingPacer : public AdCaller {
 public:
  std::vector<double> asked;
  void calInterAd() override { asked.push_back(engine().time().time); }
};

// Throws from the same call, to show that an exception out of the ad step does not end the
// completion sequence.
class FailingPacer : public AdCaller {
 public:
  void calInterAd() override { throw std::runtime_error("no ad service"); }
};

class Completion : public ::testing::Test {
 protected:
  // The pacer is installed before the level loads, and its object is kept across loads, so that
  // both `pacer` and `AdCaller::_inst` still point at a live component after a test moves on to
  // TestLevel2.
  void SetUp() override {
    ResetFlags();
    RegisterGame(h, 2);
    auto& keep = h->CreateObject("AdCaller");
    pacer = &keep.AddComponent<RecordingPacer>();
    AdCaller::_inst = pacer;
    h->KeepAcrossLoads(keep);
    h.Load("TestLevel1");
    h.Frame();
  }
  Harness h;
  RecordingPacer* pacer = nullptr;

  eng::Object& Get(const std::string& n) { return h.Get(n); }
  int Coins() { return Preferences::CoinsAvailable(); }
  // Reads what the HUD draws, not the stored balance that Coins() reads; the tests compare the two
  // separately.
  std::string CounterText() { return Get("HUD/TopBar/CoinBar/Text").GetComponent<eng::Text>()->text; }
};

TEST_F(Completion, TimelineSeenFromLevelComplete) {
  // The clock has already moved during SetUp, so the time of the ad request is measured from here.
  const double t0 = h->time().time;
  UIManager::Instance->LevelComplete();
  auto* page = &Get("PaperFolding");
  auto* mascot = UIManager::Instance->brainCharacter.get();
  auto* confetti = UIManager::Instance->confettiParticles.get();
  EXPECT_TRUE(Get("CoinAnimator").activeSelf());
  for (auto& b : UIManager::Instance->btnsToDisableOnCompletion) EXPECT_FALSE(b->enabled());

  // At 1.4 s the coins are still on their way: the balance changes when they land, not when the
  // level is solved.
  h.Advance(1.4f);
  EXPECT_EQ(Coins(), 50);
  EXPECT_FALSE(Get("EndScreen").activeSelf());
  EXPECT_FALSE(page->GetComponent<eng::Animator>()->enabled());

  h.Advance(0.2f);  // 1.6 s
  EXPECT_EQ(Coins(), 55);
  EXPECT_EQ(CounterText(), "55");
  EXPECT_TRUE(Get("EndScreen").activeSelf());
  EXPECT_EQ(Get("CompletedText").GetComponent<eng::Text>()->text, "You have completed level 1");
  EXPECT_TRUE(page->GetComponent<eng::Animator>()->enabled());
  EXPECT_EQ(Get("BottomUI").parent(), page) << "the bottom buttons travel with the page";
  EXPECT_TRUE(pacer->asked.empty());

  h.Advance(0.5f);  // 2.1 s
  ASSERT_EQ(pacer->asked.size(), 1u);
  // The request is made on a frame, so it can fall slightly off the 2.0 s mark; 0.05 s allows for
  // that.
  EXPECT_NEAR(pacer->asked[0] - t0, 2.0, 0.05);
  EXPECT_FALSE(mascot->GetBool("isHappy"));

  h.Advance(0.2f);  // 2.3 s
  EXPECT_TRUE(mascot->GetBool("isHappy"));
  EXPECT_TRUE(confetti->isPlaying());

  // The two short steps bracket the moment the page goes: still there at 3.2 s, hidden by 3.3 s.
  h.Advance(0.9f);  // 3.2 s
  EXPECT_TRUE(page->activeSelf());
  h.Advance(0.1f);  // 3.3 s
  EXPECT_FALSE(page->activeSelf());
  EXPECT_TRUE(Get("EndScreen").activeSelf());
  EXPECT_FALSE(Get("CoinAnimator").activeSelf()) << "the flight hides its own object";
  EXPECT_EQ(pacer->asked.size(), 1u);
}

TEST_F(Completion, SoundsOfTheSequenceInTheirOrder) {
  auto out = std::make_shared<eng::RecordingAudioOutput>();
  // The recorder has to be in place before LevelComplete(), or the first clip would be missed.
  h->system<eng::AudioSystem>().SetOutput(out);
  using Clips = std::vector<std::string>;
  UIManager::Instance->LevelComplete();
  h.Frame();
  EXPECT_EQ(out->Started(), Clips({"coin_collect"}));
  h.Advance(1.3f);  // ten coins: a clink after each batch of five
  EXPECT_EQ(out->Started(), Clips({"coin_collect", "coin", "coin"}));
  h.Advance(0.25f);  // 1.55 s
  EXPECT_EQ(out->Started(), Clips({"coin_collect", "coin", "coin", "page_flip"}));
  h.Advance(0.6f);  // 2.15 s
  // Still four clips: the ad request at 2.0 s adds no sound, and the clapping waits for the cheer.
  EXPECT_EQ(out->Started().size(), 4u);
  h.Advance(0.15f);  // 2.3 s
  EXPECT_EQ(out->Started(), Clips({"coin_collect", "coin", "coin", "page_flip", "clapping"}));
}

TEST_F(Completion, TheLevelsButtonsStopReactingAtOnce) {
  UIManager::Instance->LevelComplete();
  h.Frame();
  h.Tap("ShopBtn");
  h.Tap("SettingsBtn");
  EXPECT_FALSE(Preferences::isPause);
  EXPECT_FALSE(Get("ShopPanel").activeSelf());
  EXPECT_FALSE(Get("SettingPanel").activeSelf());
  EXPECT_TRUE(Get("ShopBtn").activeInHierarchy()) << "still shown";
}

TEST_F(Completion, AFailingPacerIsLoggedAndTheCheerStillComes) {
  auto& keep = h->CreateObject("FailingAdCaller");
  // Replaces the pacer from SetUp. This object is not kept across loads, which is enough here
  // because the test stays in one scene.
  AdCaller::_inst = &keep.AddComponent<FailingPacer>();
  UIManager::Instance->LevelComplete();
  h.Advance(2.3f);
  EXPECT_TRUE(h.log().Contains("calInterAd failed: no ad service"));
  EXPECT_TRUE(UIManager::Instance->brainCharacter->GetBool("isHappy"));
  h.Advance(1.0f);
  EXPECT_FALSE(Get("PaperFolding").activeSelf());
}

TEST_F(Completion, NextPressedEarlyCutsTheSequence) {
  UIManager::Instance->LevelComplete();
  // 1.6 s lies between the end screen coming up and the ad request at 2.0 s. The 2 s that follow
  // reach 3.6 s, past both the request and the hiding of the page, so a surviving routine would
  // show itself.
  h.Advance(1.6f);
  h.Tap("NextBtn");
  h.Frame();
  ASSERT_EQ(h->activeSceneName(), "TestLevel2");
  h.Advance(2);
  EXPECT_TRUE(pacer->asked.empty()) << "the routine died with its scene";
  EXPECT_FALSE(Get("EndScreen").activeSelf());
  EXPECT_TRUE(Get("PaperFolding").activeSelf());
  EXPECT_EQ(Coins(), 55);
}

TEST_F(Completion, AShopGrantDuringTheCompletionFlightIsFlownAfterIt) {
  UIManager::Instance->LevelComplete();
  h.Advance(0.5f);
  auto* flight = UIManager::Instance->coinAnimator->GetComponent<CoinAnimator>();
  // Called at 0.5 s, in mid-flight. The 15 must wait its turn: 50 + 5 = 55 when the first flight
  // lands, then 55 + 15 = 70.
  flight->MoveToTarget(15);
  h.Advance(1.1f);  // 1.6 s: the level's coins have landed
  EXPECT_EQ(Coins(), 55);
  h.Advance(2);
  EXPECT_EQ(Coins(), 70);
  EXPECT_FALSE(flight->isMoving);
}

TEST_F(Completion, CoinsLandOnTheCounterIcon) {
  UIManager::Instance->LevelComplete();
  h.Advance(0.3f);
  auto* flight = UIManager::Instance->coinAnimator->GetComponent<CoinAnimator>();
  // Shortly after the start the coins are spread around the origin, at most 1.8 units away on each
  // axis; the small extra is float tolerance.
  for (auto& c : flight->coins) {
    auto p = c->transform().position();
    EXPECT_LE(std::abs(p.x), 1.8f + 1e-4f);
    EXPECT_LE(std::abs(p.y), 1.8f + 1e-4f);
  }
  // 1.45 s in all: the coins have arrived and the flash is on.
  h.Advance(1.15f);
  auto icon = flight->target->transform().position();
  for (auto& c : flight->coins) EXPECT_NEAR((c->transform().position() - icon).Length(), 0, 1e-3f);
  EXPECT_TRUE(flight->flashObject->activeSelf());
}

TEST_F(Completion, ShopAndSettingsPauseDraggingUntilClosed) {
  h.Tap("ShopBtn");
  EXPECT_TRUE(Preferences::isPause);
  EXPECT_TRUE(Get("ShopPanel").activeSelf());
  h.Tap("ShopCloseBtn");
  EXPECT_FALSE(Preferences::isPause);
  EXPECT_FALSE(Get("ShopPanel").activeSelf());
  h.Tap("SettingsBtn");
  EXPECT_TRUE(Preferences::isPause);
  EXPECT_TRUE(Get("SettingPanel").activeSelf());
  h.Advance(1.7f);  // the close button grows in from nothing, 1.1 s to 1.6 s after opening
  h.Tap("SettingCloseBtn");
  EXPECT_FALSE(Preferences::isPause);
  EXPECT_FALSE(Get("SettingPanel").activeSelf());
}

TEST_F(Completion, CounterFollowsTheStoredBalanceEveryFrame) {
  EXPECT_EQ(CounterText(), "50");
  // Nothing tells the HUD about this change; one frame has to be enough for the counter to pick it
  // up.
  Preferences::SetCoinsAvailable(123);
  h.Frame();
  EXPECT_EQ(CounterText(), "123");
}

}  // namespace
