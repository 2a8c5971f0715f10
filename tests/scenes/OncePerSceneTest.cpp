// What a level scene does at most once, however often it is asked: the HUD's completion
// sequence (a level script on the older base may complete twice) and the end screen's Next
// (the Next button and the skip reward both call it).
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/ui/Graphic.h"
#include "game/ads/AdCaller.h"
#include "game/ads/PrivacyGate.h"
#include "game/framework/CoinAnimator.h"
#include "game/framework/Preferences.h"
#include "game/framework/UIManager.h"
#include "scenes/TestGame.h"
#include "services/ServiceHub.h"

using testing_support::Harness;
using namespace test_game;

namespace {

class CountingPacer : public AdCaller {
 public:
  int asked = 0;
  void calInterAd() override { ++asked; }
};

size_t CompletionReports(Harness& h) {
  size_t n = 0;
  for (auto& r : svc::ServiceHub::Of(h.engine()).events().recorded())
    if (r["event"] == "progression" && r["args"]["status"] == "complete") ++n;
  return n;
}

class OncePerScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFlags();
    RegisterGame(h, 3, Base::Old);
    PrivacyGate::Of(h.engine()).Open(svc::DataConsent::Granted());  // no first scene: answered already
    auto& keep = h->CreateObject("AdCaller");
    pacer = &keep.AddComponent<CountingPacer>();
    AdCaller::_inst = pacer;
    h->KeepAcrossLoads(keep);
    h.Load("TestLevel1");
    h.Frame();
    h->system<eng::AudioSystem>().SetOutput(out);
  }
  size_t Started(const std::string& clip) {
    auto names = out->Started();
    return static_cast<size_t>(std::count(names.begin(), names.end(), clip));
  }
  std::string Text(const std::string& name) { return h.Get(name).GetComponent<eng::Text>()->text; }

  Harness h;
  CountingPacer* pacer = nullptr;
  std::shared_ptr<eng::RecordingAudioOutput> out = std::make_shared<eng::RecordingAudioOutput>();
};

TEST_F(OncePerScene, ALevelCompletedTwiceRunsTheHudSequenceOnce) {
  Old(h)->LevelComplete();
  h.Advance(0.4f);
  Old(h)->LevelComplete();  // the base has no guard: a second "showEndScreen" is scheduled
  h.Advance(5);
  EXPECT_EQ(pacer->asked, 1) << "one level counts once towards the ad gate";
  EXPECT_EQ(Started("page_flip"), 1u);
  EXPECT_EQ(Started("clapping"), 1u);
  EXPECT_EQ(CompletionReports(h), 1u);
  EXPECT_EQ(Preferences::CoinsAvailable(), 55);
  EXPECT_TRUE(h.Get("EndScreen").activeSelf());
}

TEST_F(OncePerScene, NextTwiceInOneFrameAdvancesOneLevel) {
  UIManager::Instance->LevelComplete();
  h.Advance(3.5f);
  auto* end = h->FindFirst<EndScreen>(true);
  end->NextBtnFunc();
  end->NextBtnFunc();  // a duplicated skip reward, or one with the Next tap
  h.Frame();
  EXPECT_EQ(h->activeSceneName(), "TestLevel2");
  EXPECT_EQ(Preferences::CurrentLevelNumber(), 2);
  EXPECT_EQ(Preferences::CurrentLevelNumberInfinite(), 2);
  // The new scene's end screen advances again.
  h->FindFirst<EndScreen>(true)->NextBtnFunc();
  h.Frame();
  EXPECT_EQ(h->activeSceneName(), "TestLevel3");
}

TEST_F(OncePerScene, TheEndScreenShowsTheCoinsTheFlightGives) {
  auto* flight = h->FindFirst<CoinAnimator>(true);
  flight->coinsGive = 7;
  UIManager::Instance->LevelComplete();
  h.Advance(3.5f);
  EXPECT_EQ(Text("HUD/EndScreen/Card/Reward/Amount"), "+7");
  EXPECT_EQ(Preferences::CoinsAvailable(), 57);
  EXPECT_TRUE(h.Get("HUD/EndScreen/Card/Reward").activeSelf());
}

TEST_F(OncePerScene, APlayPaidAlreadyShowsNoCoinBadge) {
  UIManager::Instance->LevelComplete();
  h.Advance(3.5f);
  h.Load("TestLevel1");  // quit on the end screen and came back to the same play
  h.Frame();
  UIManager::Instance->LevelComplete();
  h.Advance(3.5f);
  EXPECT_EQ(Preferences::CoinsAvailable(), 55);
  EXPECT_FALSE(h.Get("HUD/EndScreen/Card/Reward").activeSelf());
}

}  // namespace
