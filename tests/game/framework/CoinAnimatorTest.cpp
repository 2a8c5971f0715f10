// The coin flight on its own: batches of five, when the coins are credited, the pop at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "game/framework/CoinAnimator.h"
#include "game/framework/Preferences.h"
#include "game/framework/SoundManager.h"
#include "support/Harness.h"

using testing_support::Harness;

namespace {

// Builds a small scene with a sound manager, an icon and a holder of coin sprites, asks the
// animator for coins and watches the stored balance, the sprites and the recorded sounds. A
// request scatters the sprites, waits, flies them to the icon and credits the coins on landing.
// Further requests queue behind a running flight. The later tests hide the animator, ask again or
// replace the scene at awkward moments and require that the full amount is still paid.
eng::AudioClipRef Tone(const std::string& name, float seconds) {
  return eng::MakeClip(name, std::vector<int16_t>(static_cast<size_t>(seconds * eng::AudioClip::kSampleRate), 1000));
}

// Icon and holder lie about 7.3 units apart and both away from the origin, so scattered, landed
// and gathered coins can be told apart by position.
constexpr eng::Vec3 kIcon{2, 4, 0};
constexpr eng::Vec3 kHome{0, -3, 0};

class Flight : public ::testing::Test {
 protected:
  void Build(int coinCount, bool pop) {
    // Set before the scene loads, so that sounds are recorded from its first frame on.
    h->system<eng::AudioSystem>().SetOutput(out);
    h.Register("Flight", [=](eng::Engine& e) {
      auto& s = e.CreateObject("SoundManager");
      auto& sm = s.AddComponent<SoundManager>();
      for (int i = 0; i < 4; ++i) sm.soundEffectSources.emplace_back(&s.AddComponent<eng::AudioSource>());
      sm.dragEffectSource = &s.AddComponent<eng::AudioSource>();

      auto& icon = e.CreateObject("Icon");
      icon.transform().SetPosition(kIcon);
      auto& holder = e.CreateObject("Coins");
      holder.transform().SetPosition(kHome);
      auto& flight = holder.AddComponent<CoinAnimator>();
      flight.target = &icon;
      flight.popTarget = pop;
      flight.coinCollectClip = Tone("collect", 0.1f);
      flight.coinClip = Tone("coin", 0.05f);
      for (int i = 0; i < coinCount; ++i) {
        auto& coin = e.CreateObject("Coin" + std::to_string(i), &holder);
        // The coins start switched off, so the tests can see that a request switches them on.
        coin.SetActive(false);
        flight.coins.emplace_back(&coin);
      }
      auto& flash = e.CreateObject("Flash", &holder);
      flash.SetActive(false);
      flight.flashObject = &flash;
    });
    h.Load("Flight");
    h.Frame();
    // A plain pointer into the loaded scene. It must not be used after another scene has replaced
    // this one.
    flight = h->FindFirst<CoinAnimator>();
    ASSERT_NE(flight, nullptr);
  }
  size_t Started(const std::string& clip) {
    auto names = out->Started();
    return static_cast<size_t>(std::count(names.begin(), names.end(), clip));
  }
  // Seconds from now until the stored balance changes.
  double SecondsUntilCredited(int before) {
    const double t0 = h->time().time;
    // The 3 s limit makes a missing credit fail the test and not hang it. The time is read after
    // whole frames, which is why callers allow a small tolerance.
    EXPECT_TRUE(h.RunUntil([&] { return Preferences::CoinsAvailable() != before; }, 3));
    return h->time().time - t0;
  }

  Harness h;
  // Shared ownership lets the audio system write to the output while the test reads the same
  // object.
  std::shared_ptr<eng::RecordingAudioOutput> out = std::make_shared<eng::RecordingAudioOutput>();
  CoinAnimator* flight = nullptr;
};

struct BatchCase {
  int coins;
  size_t coinClips;  // one per full batch of five
  double creditAt;   // 1 s start delay + 0.1 s per full batch + 0.3 s flight
};

// Flight already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class Batches : public Flight, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(Batches, FullBatchesWaitAndClinkAndTheCoinsLandAfterTheLastFlight) {
  const auto& c = GetParam();
  Build(c.coins, false);
  flight->MoveToTarget(12);
  EXPECT_TRUE(flight->isMoving);
  // 50 is the balance a fresh start has. Passing it in lets the helper stop at the first change.
  const double elapsed = SecondsUntilCredited(50);
  EXPECT_NEAR(elapsed, c.creditAt, 0.04);
  // 50 + 12 = 62 for every row, though between 4 and 10 sprites fly.
  EXPECT_EQ(Preferences::CoinsAvailable(), 62) << "the count asked for, not the sprites flown";
  EXPECT_FALSE(flight->isMoving);
  EXPECT_EQ(Started("collect"), 1u);
  EXPECT_EQ(Started("coin"), c.coinClips);
  for (auto& coin : flight->coins) {
    EXPECT_TRUE(coin->activeSelf());
    // Without the pop the coins stay visible on the icon after landing.
    EXPECT_NEAR((coin->transform().position() - kIcon).Length(), 0, 1e-3f);
  }
  EXPECT_TRUE(flight->flashObject->activeSelf());
  // Credited in one frame, hidden in the next.
  EXPECT_TRUE(flight->object().activeSelf());
  h.Frame();
  EXPECT_FALSE(flight->object().activeSelf());
}

// Four coins fill no batch: 1 + 0.3 = 1.3 s. Seven fill one and leave two over, which add no wait,
// so they land at 1.4 s like five. Ten fill two: 1 + 0.2 + 0.3 = 1.5 s.
INSTANTIATE_TEST_SUITE_P(Coins, Batches,
                         ::testing::Values(BatchCase{4, 0, 1.3}, BatchCase{5, 1, 1.4}, BatchCase{7, 1, 1.4},
                                           BatchCase{10, 2, 1.5}));

TEST_F(Flight, CoinsScatterNearTheOriginBeforeTheyFly) {
  Build(10, false);
  flight->MoveToTarget(5);
  for (auto& coin : flight->coins) EXPECT_TRUE(coin->activeSelf());
  h.Advance(0.25f);
  float spread = 0;
  for (auto& coin : flight->coins) {
    auto p = coin->transform().position();
    // The scatter is measured around the world origin and not around the holder, which sits at y =
    // -3.
    EXPECT_LE(std::abs(p.x), 1.8f + 1e-4f);
    EXPECT_LE(std::abs(p.y), 1.8f + 1e-4f);
    EXPECT_FLOAT_EQ(p.z, 0);
    spread = std::max(spread, std::abs(p.x) + std::abs(p.y));
  }
  EXPECT_GT(spread, 0.1f) << "the points are drawn, not all at the origin";
  h.Advance(0.5f);  // still waiting out the start delay
  // Even the scatter corner nearest the icon, (1.8, 1.8), is about 2.2 units from (2, 4), so a
  // distance above 1 means the coin has not arrived.
  for (auto& coin : flight->coins) EXPECT_GT((coin->transform().position() - kIcon).Length(), 1.0f);
}

TEST_F(Flight, PopGathersTheCoinsAndGrowsTheIconByATenth) {
  Build(7, true);
  flight->MoveToTarget(5);
  SecondsUntilCredited(50);
  for (auto& coin : flight->coins) {
    // With the pop the coins are switched off and put back at the holder's position in the frame
    // of the credit.
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_NEAR((coin->transform().position() - kHome).Length(), 0, 1e-4f);
  }
  // The icon is still growing when the coins are credited; 0.3 s lets it reach its full 1.1.
  h.Advance(0.3f);
  auto& icon = flight->target->transform();
  EXPECT_NEAR(icon.localScale().x, 1.1f, 1e-3f);
  EXPECT_NEAR(icon.localScale().y, 1.1f, 1e-3f);
}


// Every coin asked for is credited, whatever the animator was doing when it was asked.
struct AskedCase {
  // Also serves as the test's name suffix, so it must be unique and made of letters and digits.
  const char* name;
  std::function<void(Harness&, CoinAnimator&)> ask;  // asks for 5, then 15 coins
};

class CoinsAskedFor : public Flight, public ::testing::WithParamInterface<AskedCase> {};

TEST_P(CoinsAskedFor, AreAllCreditedAndTheAnimatorIsFreeAgain) {
  Build(10, false);
  GetParam().ask(h, *flight);
  // Two flights of ten coins take 1.5 s apiece, about 3 s in a row, so 5 s covers the longest
  // queue.
  h.Advance(5);
  // 50 + 5 + 15 = 70, whichever way the two requests were made.
  EXPECT_EQ(Preferences::CoinsAvailable(), 70);
  EXPECT_FALSE(flight->isMoving);
  EXPECT_EQ(flight->pendingFlights(), 0u);
  EXPECT_FALSE(flight->object().activeSelf()) << "it hides itself after the last landing";
  // And the next request still flies and pays.
  flight->MoveToTarget(1);
  h.Advance(2);
  EXPECT_EQ(Preferences::CoinsAvailable(), 71);
}

INSTANTIATE_TEST_SUITE_P(
    Flight, CoinsAskedFor,
    ::testing::Values(
        AskedCase{"WhileHidden",
                  [](Harness& h, CoinAnimator& f) {
                    // Hidden before both requests, so the request itself has to wake the object;
                    // otherwise no flight would run.
                    f.object().SetActive(false);
                    f.MoveToTarget(5);
                    h.Advance(2);
                    f.object().SetActive(false);
                    f.MoveToTarget(15);
                  }},
        AskedCase{"InTheFrameAfterALanding",
                  [](Harness& h, CoinAnimator& f) {
                    f.MoveToTarget(5);
                    // An ASSERT inside the lambda leaves only the lambda; the checks in the test
                    // body still run afterwards.
                    ASSERT_TRUE(h.RunUntil([] { return Preferences::CoinsAvailable() == 55; }, 3));
                    ASSERT_TRUE(f.object().activeSelf()) << "the frame before its self-hide";
                    // Falls between the credit and the self-hide of the next frame. The hide must
                    // not swallow this new request.
                    f.MoveToTarget(15);
                  }},
        AskedCase{"WhileAFlightRuns",
                  [](Harness& h, CoinAnimator& f) {
                    f.MoveToTarget(5);
                    // 0.5 s is still inside the 1 s start delay, so the first flight has paid
                    // nothing when the second request comes.
                    h.Advance(0.5f);
                    f.MoveToTarget(15);
                    ASSERT_TRUE(h.RunUntil([] { return Preferences::CoinsAvailable() != 50; }, 3));
                    EXPECT_EQ(Preferences::CoinsAvailable(), 55) << "one landing at a time";
                    EXPECT_TRUE(f.isMoving) << "the second flight takes off at once";
                  }},
        AskedCase{"HiddenInMidFlight",
                  [](Harness& h, CoinAnimator& f) {
                    f.MoveToTarget(5);
                    // Asked in the same frame as the first, so this request is waiting in the
                    // queue when the object is hidden.
                    f.MoveToTarget(15);
                    h.Advance(0.5f);
                    f.object().SetActive(false);
                    // No frame runs between the hide and this check, so both the running and the
                    // waiting request must be paid within SetActive(false) itself.
                    EXPECT_EQ(Preferences::CoinsAvailable(), 70) << "paid when cut short";
                  }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Flight, CoinsInTheAirWhenTheSceneIsReplacedAreCredited) {
  Build(10, false);
  h.Register("Other", [](eng::Engine& e) { e.CreateObject("Nothing"); });
  flight->MoveToTarget(5);
  flight->MoveToTarget(15);
  h.Advance(0.5f);
  h->LoadScene("Other");
  h.Frame();
  // Reads the stored balance and not the animator, which went with its scene; both the flight and
  // the queued request must have been paid on the way out.
  EXPECT_EQ(Preferences::CoinsAvailable(), 70);
}

}  // namespace
