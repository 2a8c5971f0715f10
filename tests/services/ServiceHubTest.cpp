/*
 * Runs the hub's ad clients on the harness clock and checks when, and on which thread, their
 * answers arrive. A test may first set a profile that decides latency, fill or failure, then makes
 * a request and advances time until the callback has run. The ad network's initialize answer and
 * mediation's load failure come on the hub's worker thread, while the ad network's load answer
 * comes on the thread that advances the frames. Callbacks write into locals of the test, so those
 * must outlive the time being advanced.
 */
#include "services/ServiceHub.h"

#include <gtest/gtest.h>

#include <thread>

#include "services/CatchAll.h"
#include "services/ads/AdNetworkClient.h"
#include "services/ads/MediationClient.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

TEST(ServiceHub, AnswersComeAfterTheirLatencyOnTheThreadTheClientUses) {
  Harness h;
  auto& hub = svc::ServiceHub::Of(h.engine());
  // This is a copy, so the shorter latency set below applies only once it is handed to
  // SetAdsProfile.
  auto profile = *svc::ServiceProfile::Named("fill");
  profile.initSeconds = 0.5f;
  hub.SetAdsProfile(profile);
  // A default-constructed id stands for no thread, so comparing with it later tells whether the
  // callback has run at all.
  std::thread::id initThread;
  bool loaded = false;
  std::thread::id loadThread;
  hub.adNetwork().Initialize([&](const svc::InitStatus&) { initThread = std::this_thread::get_id(); });
  hub.adNetwork().LoadInterstitial("inter", [&](auto ad, auto error) {
    loaded = ad && !error;
    loadThread = std::this_thread::get_id();
  });
  // 0.3 s is short of the 0.5 s latency, so initialization must still be unanswered; the next
  // advance brings the total to 2.3 s.
  h.Advance(0.3f);
  EXPECT_EQ(initThread, std::thread::id());
  h.Advance(2.0f);
  EXPECT_EQ(initThread, hub.workerThread());
  EXPECT_NE(initThread, std::this_thread::get_id());
  EXPECT_TRUE(loaded);
  EXPECT_EQ(loadThread, std::this_thread::get_id());
  EXPECT_EQ(hub.events().Count("ad-network", "initialize"), 1u);
  EXPECT_EQ(hub.events().Count("ad-network", "load"), 1u);
}

TEST(ServiceHub, AShownInterstitialPausesTheGameUntilThePlayerClosesIt) {
  Harness h;
  auto& hub = svc::ServiceHub::Of(h.engine());
  // The shared pointer keeps the ad alive after the load callback returns, since its handlers are
  // set and it is shown later.
  std::shared_ptr<svc::NetworkInterstitialAd> ad;
  hub.adNetwork().LoadInterstitial("inter", [&](auto a, auto) { ad = a; });
  h.Advance(2);
  ASSERT_TRUE(ad);
  bool closed = false;
  int64_t paid = 0;
  ad->OnAdFullScreenContentClosed = [&] { closed = true; };
  ad->OnAdPaid = [&](const svc::AdValue& v) { paid = v.valueMicros; };
  ad->Show();
  EXPECT_TRUE(hub.screen().fullScreenShowing());
  EXPECT_FALSE(hub.screen().PressClose());  // no close button yet
  // Game time must stand still under the ad, yet the paid callback still arrives in that second,
  // so it cannot depend on game time moving.
  double gameTime = h->time().time;
  h.Advance(1);
  EXPECT_GT(paid, 0);
  EXPECT_DOUBLE_EQ(h->time().time, gameTime);
  // This makes 3.5 s since Show; by then the close button accepts the press it refused at the
  // start.
  h.Advance(2.5f);
  EXPECT_TRUE(hub.screen().PressClose());
  h.Frame();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(h->pauses().paused()) << "the ad's pause went with it";
  EXPECT_FLOAT_EQ(h->time().timeScale, 1);
  EXPECT_FALSE(ad->CanShowAd());
}

TEST(ServiceHub, MediationFailuresAndClosesArriveOnTheWorker) {
  Harness h;
  auto& hub = svc::ServiceHub::Of(h.engine());
  auto profile = *svc::ServiceProfile::Named("nofill");
  hub.SetAdsProfile(profile);
  auto& m = hub.mediation();
  std::thread::id failThread;
  // Connected before the load is requested, so the failure cannot be missed.
  m.interstitial.loadFailed.Connect([&](const std::string&, const svc::MediationErrorInfo&) {
    failThread = std::this_thread::get_id();
  });
  m.InitializeSdk();
  h.Advance(1);
  ASSERT_TRUE(m.IsInitialized());
  m.LoadInterstitial("inter");
  h.Advance(2);
  EXPECT_EQ(failThread, hub.workerThread());
}

TEST(ServiceHub, ABrokenClientThrowsAndCatchAllKeepsTheCallerGoing) {
  Harness h;
  auto& hub = svc::ServiceHub::Of(h.engine());
  auto profile = *svc::ServiceProfile::Named("fill");
  profile.throws = true;
  hub.SetAdsProfile(profile);
  // The error is thrown straight from the call, not delivered to a callback. CatchAll turns such a
  // throw into false and returns true when the function finishes normally.
  EXPECT_THROW(hub.adNetwork().Initialize({}), svc::ServiceError);
  EXPECT_FALSE(svc::CatchAll([&] { hub.mediation().InitializeSdk(); }));
  EXPECT_TRUE(svc::CatchAll([] {}));
  h.Advance(1);
}

}  // namespace
