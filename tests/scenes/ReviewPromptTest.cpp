// The review prompt: once per installation, on the end screen once five levels are solved,
// with the review request through the review stand-in; a failing or throwing store never
// stops the game.
#include <gtest/gtest.h>

#include "game/framework/Preferences.h"
#include "game/framework/UIManager.h"
#include "game/housekeeping/R_Manager.h"
#include "game/housekeeping/RateUsPanel.h"
#include "scenes/TestGame.h"
#include "services/ServiceHub.h"
#include "services/review/SimulatedReview.h"

using testing_support::Harness;
using namespace test_game;

namespace {

class ReviewPrompt : public ::testing::Test {
 protected:
  // Sets the service profiles and the shown level before any scene loads, then goes through Splash
  // to TestLevel1. It reaches the hub through the current engine and repeats the whole setup, so a
  // test can call it again after a restart.
  void Boot(int shownLevel, svc::ReviewProfile review = {}) {
    ResetFlags();
    RegisterGame(h, 2);
    auto& hub = svc::ServiceHub::Of(h.engine());
    hub.SetAdsProfile(*svc::ServiceProfile::Named("nofill"));  // no interstitial in the way
    hub.SetReviewProfile(review);
    Preferences::SetCurrentLevelNumberInfinite(shownLevel);
    h.Load("Splash");
    h.Frame();
    h.Load("TestLevel1");
    h.Frames(2);
  }
  // Solves the level and waits past the end screen's prompt moment.
  void SolveAndWait() {
    UIManager::Instance->LevelComplete();
    // The 4.5 s leave a margin: the first test below sees no request at 2.4 s and finds it made by
    // 3.6 s.
    h.Advance(4.5f);
  }
  size_t Events(const char* event) { return svc::ServiceHub::Of(h.engine()).events().Count("review", event); }
  svc::SimulatedReview& Store() { return svc::ServiceHub::Of(h.engine()).reviewScreen(); }
  int HasRateShown() { return h->settings().GetInt("HasRateShown", 0); }
  Harness h;
};

// Follows one prompt from the solved level to the dismissed dialog, then tries to raise it again
// on the next level and after a restart.
TEST_F(ReviewPrompt, ShownOnceFromTheFifthLevelAndNeverAgain) {
  Boot(5);
  UIManager::Instance->LevelComplete();
  h.Advance(2.4f);
  EXPECT_EQ(Events("request_review_flow"), 0u) << "not before the end screen has had its moment";
  h.Advance(1.2f);
  EXPECT_EQ(HasRateShown(), 1);
  EXPECT_EQ(h.log().Count("hide big banner"), 1u) << "the large banner makes way for the store's dialog";
  EXPECT_EQ(Events("request_review_flow"), 1u);
  EXPECT_EQ(Events("launch_review_flow"), 1u);
  ASSERT_TRUE(Store().dialogShown());
  auto* manager = h->FindFirst<R_Manager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_FALSE(manager->finished()) << "the routine waits for the flow to end";
  // The review info is held while the dialog is up and must be dropped once the flow has ended.
  EXPECT_TRUE(manager->_playReviewInfo.has_value());
  Store().Dismiss(4);
  h.Frame();
  EXPECT_TRUE(manager->finished());
  EXPECT_FALSE(manager->_playReviewInfo.has_value());
  EXPECT_EQ(Events("review_flow_finished"), 1u);

  // The next level's end screen, and a restart: nothing more.
  h.Load("TestLevel2");
  h.Frames(2);
  SolveAndWait();
  RateUsPanel::inst->ShowRateusPanel();
  h.Advance(1.0f);
  h.Restart();
  // Level 6 is past the mark, so a level that is too low cannot be what keeps the prompt away in
  // this second run.
  Boot(6);
  SolveAndWait();
  RateUsPanel::inst->ShowRateusPanel();
  h.Advance(1.0f);
  EXPECT_EQ(Events("request_review_flow"), 0u) << "a new run's log: no request after a restart";
  EXPECT_FALSE(Store().dialogShown());
}

// The other side of the mark: level 4 stays silent, and the stored flag stays 0, so the one prompt
// is not used up early.
TEST_F(ReviewPrompt, NotBeforeTheFifthLevel) {
  Boot(4);
  SolveAndWait();
  EXPECT_EQ(HasRateShown(), 0);
  EXPECT_EQ(Events("request_review_flow"), 0u);
}

struct StoreCase {
  const char* name;
  svc::ReviewProfile profile;
  // How many launch events the case expects. Error and Throws end before a launch (0), while
  // QuotaUsedUp gets as far as launching (1) and still shows no dialog.
  size_t launches;
};

// Adding the parameter interface to the plain fixture lets these cases reuse Boot and
// SolveAndWait, while ReviewPrompt itself still serves TEST_F.
class ReviewStore : public ReviewPrompt, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(ReviewStore, AnyAnswerOfTheStoreEndsTheRequestAndPlayGoesOn) {
  Boot(5, GetParam().profile);
  SolveAndWait();
  h.Advance(1.0f);
  EXPECT_EQ(HasRateShown(), 1) << "the prompt counts as shown";
  EXPECT_EQ(Events("launch_review_flow"), GetParam().launches);
  EXPECT_FALSE(Store().dialogShown());
  EXPECT_TRUE(h->FindFirst<R_Manager>()->finished());
  // The game goes on: Next loads the next level.
  h.Tap("NextBtn");
  h.Frames(2);
  EXPECT_EQ(h->activeSceneName(), "TestLevel2");
}

// The result is dereferenced unchecked, so the name must be one that Named knows.
svc::ReviewProfile Profile(const char* name) { return *svc::ReviewProfile::Named(name); }

INSTANTIATE_TEST_SUITE_P(Stores, ReviewStore,
                         ::testing::Values(StoreCase{"Error", Profile("error"), 0},
                                           StoreCase{"QuotaUsedUp", Profile("quota"), 1},
                                           StoreCase{"Throws", Profile("throws"), 0}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
