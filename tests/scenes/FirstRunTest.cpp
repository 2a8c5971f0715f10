// A fresh start through the real first scene: the age gate holding the splash back, the
// weak device refused, the device memory report, and the consent flow after the gate with
// the decision it forwards.
#include <gtest/gtest.h>

#include "game/ads/AgeCheckPanel.h"
#include "game/ads/PrivacyGate.h"
#include "game/ads/UmpManager.h"
#include "scenes/TestGame.h"
#include "services/ServiceHub.h"
#include "services/consent/ConsentClient.h"

namespace {

using nlohmann::json;
using testing_support::Harness;
using namespace test_game;

// Looked up from the engine on each call, so after h.Restart() it gives the hub of the new run.
// Settings made on the earlier hub, such as the consent profile, have to be made again.
svc::ServiceHub& Hub(Harness& h) { return svc::ServiceHub::Of(h.engine()); }

// The app-metrics events with this name, in the order they were recorded, so an index into the
// result is also a place in time. Reports still held by the privacy gate are not among them.
std::vector<json> Reports(Harness& h, const std::string& name) {
  std::vector<json> out;
  for (auto& r : Hub(h).events().recorded())
    if (r["service"] == "app-metrics" && r["event"] == "report_event" && r["args"]["name"] == name) out.push_back(r);
  return out;
}

// The game on a fresh data folder: the gate not yet accepted, consent asked or not.
void FreshStart(Harness& h, svc::ConsentProfile consent = *svc::ConsentProfile::Named("not-required")) {
  ResetFlags();
  RegisterGame(h, 2, Base::Common, true);
  // The profile is set before the load so that the consent flow finds it from the start. The same
  // goes for device values such as systemMemoryMB: a test sets them before calling FreshStart(),
  // because the memory check already acts during the load.
  Hub(h).SetConsentProfile(std::move(consent));
  h.Load("Splash");
}

std::string Scene(Harness& h) { return h->activeSceneName(); }

TEST(FirstRun, HeldAtTheGateUntilAcceptedThenLaterRunsGoStraightThrough) {
  Harness h;
  FreshStart(h);
  // Twice the 3 s that the splash is given below once the gate is accepted, so it is the gate that
  // holds it and not a slow start.
  h.Advance(6);
  EXPECT_EQ(Scene(h), "Splash") << "the splash waits for the gate";
  ASSERT_TRUE(h.Find("AgeAcceptBtn") && h.Find("AgeAcceptBtn")->activeInHierarchy());
  EXPECT_TRUE(Reports(h, "AgePanel").empty()) << "held until the player has answered";
  EXPECT_EQ(PrivacyGate::Of(h.engine()).held(), 2u) << "the memory report and the gate's";
  EXPECT_EQ(h->settings().GetInt(AgeCheckPanel::kAcceptedKey), 0);
  EXPECT_TRUE(h->platform().keepScreenOn);

  h.Tap("AgeAcceptBtn");
  EXPECT_EQ(h->settings().GetInt(AgeCheckPanel::kAcceptedKey), 1);
  ASSERT_TRUE(h.RunUntil([&] { return Scene(h) == "TestLevel1"; }, 3)) << "the splash runs once accepted";
  auto accepted = Reports(h, "AgePanel");
  ASSERT_EQ(accepted.size(), 2u) << "the held report, then the acceptance";
  EXPECT_EQ(accepted[1]["args"]["params"], json::parse(R"([["Accepted",""]])"));

  // The accepted flag survives in the data folder, which makes this a later run. The hub does not
  // survive, so its consent profile is set again.
  h.Restart();
  Hub(h).SetConsentProfile(*svc::ConsentProfile::Named("not-required"));
  h.Load("Splash");
  EXPECT_FALSE(h.Find("AgeGateCanvas")->activeSelf()) << "no gate on a later run";
  ASSERT_TRUE(h.RunUntil([&] { return Scene(h) == "TestLevel1"; }, 3));
  EXPECT_TRUE(Reports(h, "AgePanel").empty());
  // Exactly one, although the first run reported too: the recorded events begin anew with each
  // run.
  EXPECT_EQ(Reports(h, "Device RAM").size(), 1u) << "the memory is reported on every start";
}

TEST(FirstRun, TheGateOpensThePrivacyPolicyAndItsExitQuits) {
  Harness h;
  FreshStart(h);
  h.Frames(2);
  h.Tap("PrivacyPolicyBtn");
  ASSERT_EQ(h->platform().openedUrls.size(), 1u);
  // rfind() with position 0 can match at the very start and nowhere else, so this checks the
  // prefix.
  EXPECT_EQ(h->platform().openedUrls[0].rfind("https://", 0), 0u);
  EXPECT_FALSE(h->platform().quitRequested);
  h.Tap("AgeExitBtn");
  EXPECT_TRUE(h->platform().quitRequested);
  EXPECT_EQ(h->platform().quitStatus, 0) << "leaving by choice is no failure";
}

TEST(FirstRun, TheDeviceMemoryIsReportedInHalfGigabytes) {
  // The memory is counted in halves of 512 MB, rounded to the nearest whole half and shown with
  // one decimal. 3000 / 512 is about 5.86, which gives 6 halves or 3.0; 1280 / 512 is exactly 2.5,
  // which goes to the even 2 and gives 1.0; 1792 / 512 is 3.5, which goes to 4 and gives 2.0.
  const std::pair<int, const char*> cases[] = {{2048, "2.0Gb"}, {3000, "3.0Gb"}, {3584, "3.5Gb"}, {1031, "1.0Gb"},
                                               {1280, "1.0Gb"},  // 2.5 halves: ties go to the even one
                                               {1792, "2.0Gb"},  // 3.5 halves
                                               {16384, "16.0Gb"}};
  for (auto [mb, text] : cases) EXPECT_EQ(AgeCheckPanel::MemoryReport(mb), text) << mb;
  Harness h;
  h->platform().systemMemoryMB = 3000;
  FreshStart(h);
  h.Frames(2);
  h.Tap("AgeAcceptBtn");  // no form needed: the held report goes out
  // The gate's acceptance alone is not the end of the wait: the privacy gate opens when the
  // consent flow is through as well, and then the held report is sent.
  ASSERT_TRUE(h.RunUntil([&] { return PrivacyGate::Of(h.engine()).open(); }, 3));
  auto ram = Reports(h, "Device RAM");
  ASSERT_EQ(ram.size(), 1u);
  EXPECT_EQ(ram[0]["args"]["params"], json::parse(R"([["3.0Gb",""]])"));
}

TEST(FirstRun, AWeakDeviceQuitsAtOnceWithItsReasonAndStoresNoProgress) {
  Harness h;
  // Below the 1031 MB that the quit reason names. No frame is run after FreshStart(), so the
  // refusal has to come while the splash loads.
  h->platform().systemMemoryMB = 1000;
  FreshStart(h);
  EXPECT_TRUE(h->platform().quitRequested);
  EXPECT_NE(h->platform().quitStatus, 0);
  EXPECT_NE(h->platform().quitReason.find("1031 MB"), std::string::npos) << h->platform().quitReason;
  EXPECT_FALSE(h.Get("AgeGateCanvas/AgePanel/Buttons").activeSelf());
  // What the player sees next is the player's refusal; the engine would run no further frame.
  std::vector<std::string> stored;
  for (auto& [key, value] : h->settings().values()) stored.push_back(key);
  // The whole list of keys is compared, so a level number, a coin balance or an accepted gate
  // stored on the way out would fail here.
  EXPECT_EQ(stored, (std::vector<std::string>{"AdsStop", "MaxAdStop", "NoAds"})) << "only the device ad flags";
  EXPECT_TRUE(Reports(h, "AgePanel").empty());
}

// --- Consent ---

const svc::ConsentProfile kRequired = *svc::ConsentProfile::Named("required");

// Past the gate, then on until the form shows (or `seconds` have passed).
bool ToTheForm(Harness& h, float seconds = 3) {
  // Call this after the splash has loaded; the two frames let the gate come up before its button
  // is tapped. The result is false when no form shows in time, which several tests below expect.
  h.Frames(2);
  h.Tap("AgeAcceptBtn");
  return h.RunUntil([&] { return Hub(h).consentScreen().showing(); }, seconds);
}

// The form's pause is its own: interstitial loads failing behind it (no fill) never start
// the splash or a level under the open form.
TEST(FirstRun, FailedAdLoadsNeverStartTheGameUnderTheForm) {
  Harness h;
  // Spelled out instead of calling FreshStart(), because the ads profile too has to be set between
  // registering the game and loading the splash.
  ResetFlags();
  RegisterGame(h, 2, Base::Common, true);
  Hub(h).SetAdsProfile(*svc::ServiceProfile::Named("nofill"));
  Hub(h).SetConsentProfile(kRequired);
  h.Load("Splash");
  h.Advance(4);  // the ad services are up by now, or would be
  ASSERT_TRUE(ToTheForm(h));
  // h.Advance() goes on running frames while the game is paused, but the game clock must not move,
  // so the two readings have to be equal.
  const double gameTime = h->time().time;
  h.Advance(20);  // several failed loads and retries, were any asked for
  EXPECT_EQ(Scene(h), "Splash") << "no level loaded behind the open form";
  EXPECT_DOUBLE_EQ(h->time().time, gameTime);
  // One owner and no other: the failed ad loads have neither added a pause of their own nor
  // released the form's.
  EXPECT_EQ(h->pauses().owners(), std::vector<std::string>{"consent form"});
  Hub(h).consentScreen().Choose(true);
  EXPECT_TRUE(h.RunUntil([&] { return Scene(h) == "TestLevel1"; }, 5)) << "the splash goes on once answered";
}

// One entry for each set_consent call that reached config-analytics, so the size of the result is
// the number of times consent was sent.
std::vector<json> ConsentSent(Harness& h) {
  std::vector<json> out;
  for (auto& r : Hub(h).events().recorded())
    if (r["service"] == "config-analytics" && r["event"] == "set_consent") out.push_back(r["args"]["consent"]);
  return out;
}

// All four consent types set to `status`.
bool AllFour(const json& consent, const std::string& status) {
  // The count is checked first, since a message with fewer types could otherwise pass with every
  // value matching.
  if (consent.size() != 4) return false;
  for (auto& [type, value] : consent.items())
    if (value != status) return false;
  return true;
}

TEST(Consent, TheFormComesAfterTheGateAndTheStoredPurposesDecideWhatIsForwarded) {
  struct Case {
    const char* name;
    std::string stored;  // what the form writes for "Consent"; "-" for "Do not consent"
    const char* forwarded;  // "granted", "denied", or "" for nothing
    char decision;
  };
  // Ten characters are the least that decide anything: nine leave the decision at '\0'. A long
  // enough string decides '1' or '0', and a zero at 3 and 4 or a character that is no digit makes
  // it '0'. Both '0' and '\0' are forwarded as denied, so the decision field is what tells a
  // refusal from an unreadable answer.
  const Case cases[] = {
      {"all purposes granted", "11111111111", "granted", '1'},
      {"exactly ten, granted", "1111111111", "granted", '1'},
      {"3 and 4 refused, the basic ones granted", "1100001011", "denied", '0'},
      {"do not consent", "-", "denied", '0'},
      // A string that decides nothing is no yes: refused, and the service is told so.
      {"too short", "111111111", "denied", '\0'},
      {"empty", "", "denied", '\0'},
      {"a character that is not a digit", "1111x11111", "denied", '0'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A harness for each case, so that no stored answer or accepted gate carries over from the one
    // before.
    Harness h;
    auto profile = kRequired;
    // "-" is a mark for the test and never reaches the profile; it turns into Choose(false)
    // further down.
    if (c.stored != "-") profile.consentString = c.stored;
    FreshStart(h, profile);
    h.Advance(1);
    EXPECT_FALSE(Hub(h).consentScreen().showing()) << "not before the gate is passed";
    ASSERT_TRUE(ToTheForm(h));
    EXPECT_EQ(h->pauses().owners(), std::vector<std::string>{"consent form"}) << "the game waits behind the form";
    Hub(h).consentScreen().Choose(c.stored != "-");
    EXPECT_FALSE(h->pauses().paused());
    h.Advance(8);  // the config-analytics service is set up about 5 s in
    // Searched for after the level has replaced the splash, so finding it shows that its object
    // was kept across the load.
    auto* ump = h->FindFirst<UmpManager>();
    ASSERT_TRUE(ump) << "the consent flow outlives the splash";
    EXPECT_EQ(ump->ispersonlizd, c.decision);
    auto sent = ConsentSent(h);
    if (*c.forwarded) {
      ASSERT_EQ(sent.size(), 1u) << "held until the service was set up, then sent once";
      EXPECT_TRUE(AllFour(sent[0], c.forwarded)) << sent[0].dump();
    } else {
      EXPECT_TRUE(sent.empty());
    }
    EXPECT_EQ(Scene(h), "TestLevel1");
    EXPECT_FALSE(Hub(h).consentScreen().showing()) << "consent obtained: not asked again";
  }
}

TEST(Consent, RequiredNotRequiredAndErrorAndALaterRun) {
  {
    SCOPED_TRACE("not required");
    Harness h;
    FreshStart(h, *svc::ConsentProfile::Named("not-required"));
    EXPECT_FALSE(ToTheForm(h));
    // Stronger than seeing no form: the form was not even requested.
    EXPECT_EQ(Hub(h).events().Count("consent", "load_form"), 0u);
  }
  {
    SCOPED_TRACE("error");
    Harness h;
    FreshStart(h, *svc::ConsentProfile::Named("error"));
    EXPECT_FALSE(ToTheForm(h));
    EXPECT_TRUE(h.log().Contains("Consent Info Update Error: ")) << "logged";
    EXPECT_EQ(Hub(h).events().Count("consent", "update_failed"), 1u);
    // A failed update must not keep the splash waiting; the game continues without an answer.
    EXPECT_TRUE(h.RunUntil([&] { return Scene(h) == "TestLevel1"; }, 4)) << "the game goes on";
  }
  {
    SCOPED_TRACE("required, then a later run");
    Harness h;
    FreshStart(h, kRequired);
    ASSERT_TRUE(ToTheForm(h));
    Hub(h).consentScreen().Choose(true);
    h.Advance(1);
    EXPECT_EQ(h->sharedPreferences().GetString(svc::kPurposeConsentsKey), kRequired.consentString);
    // The answer is written out before the restart, because the next run can know it only from
    // what was stored.
    h->sharedPreferences().Flush();
    h.Restart();
    Hub(h).SetConsentProfile(kRequired);
    h.Load("Splash");
    EXPECT_FALSE(h.RunUntil([&] { return Hub(h).consentScreen().showing(); }, 4)) << "answered once on this device";
    // The events are those of the second run alone, so the one update was made there, even though
    // no form followed.
    EXPECT_EQ(Hub(h).events().Count("consent", "update"), 1u) << "the information is still updated";
  }
}

TEST(Consent, FormFailuresAndABrokenClientLeaveTheGameRunning) {
  struct Case {
    const char* name;
    bool loadFails, showFails, throws;
    const char* logged;
  };
  // The three flags are, in order, loadFails, showFails and throws; each case switches on one of
  // them, so each failure is seen by itself.
  const Case cases[] = {{"load fails", true, false, false, "Consent Form Load Error: "},
                        {"show fails", false, true, false, "Consent Form Show Error: "},
                        {"every call throws", false, false, true, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    auto profile = kRequired;
    profile.formLoadFails = c.loadFails;
    profile.formShowFails = c.showFails;
    profile.throws = c.throws;
    FreshStart(h, profile);
    // The form never shows, so this waits its full 3 s before the test goes on.
    EXPECT_FALSE(ToTheForm(h));
    if (*c.logged) {
      EXPECT_TRUE(h.log().Contains(c.logged));
    }
    EXPECT_TRUE(h.RunUntil([&] { return Scene(h) == "TestLevel1"; }, 4));
    // Nobody answered a form, so by the time the level is up neither a yes nor a no has been
    // passed on.
    EXPECT_TRUE(ConsentSent(h).empty());
  }
}

}  // namespace
