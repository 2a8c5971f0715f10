// Nothing leaves the device before the player has answered: a table of start-ups, each with
// the first line that went to an ad or analytics service and its game time. Every such line
// comes after the answer (the consent client's own lines are the form at work) and carries
// the consent flags of that answer; a player who leaves through Exit sends nothing.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>

#include "game/ads/PrivacyGate.h"
#include "scenes/TestGame.h"
#include "services/ServiceHub.h"
#include "services/consent/ConsentClient.h"

namespace {

using nlohmann::json;
using testing_support::Harness;
using namespace test_game;

svc::ServiceHub& Hub(Harness& h) { return svc::ServiceHub::Of(h.engine()); }

enum class Act { Wait, AnswerYes, AnswerNo, Exit, NoForm };

struct StartUp {
  const char* what;
  const char* consentProfile;
  const char* storedPurposes;  // a returning player's stored answer; null: a fresh start
  Act act;
  const char* answerLine;      // the consent line after which lines may go out ("" : none may)
  std::optional<svc::DataConsent> flags;
  const char* forwarded;       // set_consent's status for all four types ("" : none sent)
};

const svc::DataConsent kYes = svc::DataConsent::Granted(), kNo = svc::DataConsent::Refused();

TEST(PrivacyStartUp, NothingLeavesBeforeTheAnswersAndEverythingCarriesTheirFlags) {
  const StartUp cases[] = {
      {"fresh, the gate left waiting", "required", nullptr, Act::Wait, "", std::nullopt, ""},
      {"gate accepted, form answered yes", "required", nullptr, Act::AnswerYes, "dismissed", kYes, "granted"},
      {"gate accepted, form answered no", "required", nullptr, Act::AnswerNo, "dismissed", kNo, "denied"},
      {"Exit at the gate", "required", nullptr, Act::Exit, "", std::nullopt, ""},
      {"gate accepted, no form required", "not-required", nullptr, Act::NoForm, "updated", kYes, ""},
      {"gate accepted, consent client error", "error", nullptr, Act::NoForm, "update_failed", kNo, "denied"},
      {"returning player who refused", "required", "00000000000", Act::Wait, "", kNo, "denied"},
      {"returning player who consented", "required", "11111111111", Act::Wait, "", kYes, "granted"},
  };
  for (const StartUp& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    ResetFlags();
    RegisterGame(h, 2, Base::Common, true);
    Hub(h).SetConsentProfile(*svc::ConsentProfile::Named(c.consentProfile));
    if (c.storedPurposes) {
      h->settings().SetInt("AgePanelPuzzle", 1);
      h->sharedPreferences().SetString(svc::kPurposeConsentsKey, c.storedPurposes);
    }
    h.Load("Splash");
    h.Advance(2);  // the player reads the gate for a while
    auto& form = Hub(h).consentScreen();
    switch (c.act) {
      case Act::Wait: break;
      case Act::Exit: h.Tap("AgeExitBtn"); break;
      case Act::NoForm: h.Tap("AgeAcceptBtn"); break;
      case Act::AnswerYes:
      case Act::AnswerNo:
        h.Tap("AgeAcceptBtn");
        ASSERT_TRUE(h.RunUntil([&] { return form.showing(); }, 3)) << "the form shows after the gate";
        h.Advance(1);  // ... and the player reads it
        form.Choose(c.act == Act::AnswerYes);
        break;
    }
    h.Advance(12);

    const auto lines = Hub(h).events().recorded();
    std::optional<size_t> answerAt, firstOut, firstAd;
    std::string forwarded;
    for (size_t i = 0; i < lines.size(); ++i) {
      const json& l = lines[i];
      if (l["service"] == "consent") {
        if (*c.answerLine && l["event"] == c.answerLine && !answerAt) answerAt = i;
        continue;
      }
      if (!firstOut) firstOut = i;
      if (!firstAd && (l["service"] == "ad-network" || l["service"] == "mediation")) firstAd = i;
      ASSERT_TRUE(c.flags) << "sent though nothing may be: " << l.dump();
      EXPECT_EQ(l.value("consent", json()), c.flags->ToJson()) << l.dump();
      if (l["event"] == "set_consent") forwarded = l["args"]["consent"]["ad_personalization"];
    }
    EXPECT_EQ(forwarded, c.forwarded);
    if (*c.answerLine) {
      ASSERT_TRUE(answerAt && firstOut);
      EXPECT_GT(*firstOut, *answerAt) << "the first outgoing line comes after the answer";
    }
    if (!c.flags) {
      EXPECT_EQ(PrivacyGate::Of(h.engine()).open(), false);
      if (c.act == Act::Exit) {
        EXPECT_EQ(PrivacyGate::Of(h.engine()).held(), 0u) << "nothing kept for later";
        for (auto& [key, value] : h->settings().values())
          EXPECT_TRUE(key == "NoAds" || key == "AdsStop" || key == "MaxAdStop") << "stored after Exit: " << key;
        EXPECT_TRUE(h->sharedPreferences().values().empty());
      }
    }
    auto said = [&](std::optional<size_t> i) {
      if (!i) return std::string("nothing");
      return lines[*i]["service"].get<std::string>() + " " + lines[*i]["event"].get<std::string>() + " at " +
             std::to_string(lines[*i]["t"].get<double>()) + " s";
    };
    std::cout << "start-up | " << c.what << " | answer: " << said(answerAt) << " | first out: " << said(firstOut)
              << " | first ad: " << said(firstAd) << "\n";
  }
}

}  // namespace
