// A recording holds the consent decision: the consent client's profile in its start line and
// the player's answer to the form as the purpose string it stored, so the replay answers the
// form the same way at the same moment and ends with the same stored state.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "engine/settings/SettingsStore.h"
#include "player/Letterbox.h"
#include "player/Player.h"
#include "player/ReplayDriver.h"
#include "player/RunRecorder.h"
#include "services/EventLog.h"
#include "services/ServiceHub.h"
#include "services/ServiceProfile.h"
#include "services/consent/ConsentClient.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;

std::string Field(const std::string& out, const std::string& label) {
  std::smatch m;
  if (!std::regex_search(out, m, std::regex(label + ": ([^\n]*)"))) return "(no " + label + ")";
  return m[1];
}

struct ConsentCase {
  const char* name;
  const char* profile;  // --consent
  bool consents;        // the answer the player gives when the form shows
  const char* storedPurposes;  // "": none stored
  size_t formsShown;
};

class ReplayConsent : public ::testing::TestWithParam<ConsentCase> {};

TEST_P(ReplayConsent, TheReplayAnswersTheFormAsTheRecordedPlayerDid) {
  const auto& c = GetParam();
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "run.jsonl", played = dir.path() / "played", replayed = dir.path() / "replayed";
  std::string error, recordedSum;
  {
    eng::EngineConfig cfg;
    cfg.dataDir = played;
    cfg.seed = 3;
    eng::Engine engine(cfg);
    engine.settings().SetInt("AgePanelPuzzle", 1);  // past the age gate
    // As the player sets up its engine.
    auto& screen = engine.platform();
    screen.screenWidth = static_cast<int>(player::kLogicalWidth);
    screen.screenHeight = static_cast<int>(player::kLogicalHeight);
    screen.safeArea = {0, 0, player::kLogicalWidth, player::kLogicalHeight};
    auto& hub = svc::ServiceHub::Of(engine);
    hub.SetAdsProfile(*svc::ServiceProfile::Named("fill", cfg.seed));
    hub.SetConsentProfile(*svc::ConsentProfile::Named(c.profile));
    auto game = player::GameSetup::Outwit();
    game.registerScenes(engine);
    auto recorder = player::RunRecorder::Open(file, error);
    ASSERT_TRUE(recorder) << error;
    player::PlayerOptions o;
    o.seed = 3;
    o.consent = c.profile;
    recorder->Begin(engine, o);
    engine.LoadSceneImmediately(game.firstScene);
    for (int frame = 0; frame < 60 * 10; ++frame) {
      // The player reads the form for a moment, then answers it between two frames.
      if (hub.consentScreen().showing() && frame % 40 == 0) hub.consentScreen().Choose(c.consents);
      engine.RunFrame(1.0f / 60);
    }
    EXPECT_EQ(engine.sharedPreferences().GetString(svc::kPurposeConsentsKey), c.storedPurposes);
    ASSERT_TRUE(recorder->Finish(error)) << error;
    recordedSum = recorder->end().checksum;
  }
  auto recording = player::LoadRecording(file, error);
  ASSERT_TRUE(recording) << error;
  EXPECT_EQ(recording->start.services["consent"], c.profile);

  player::PlayerOptions r;
  r.replay = file.string();
  r.dataDir = replayed.string();
  std::ostringstream out, err;
  ASSERT_EQ(player::RunPlayer(r, player::GameSetup::Outwit(), out, err), 0) << out.str() << err.str();
  EXPECT_EQ(Field(out.str(), "stored state checksum"), recordedSum) << out.str();
  eng::SettingsStore prefs(replayed / "shared_prefs.json");
  EXPECT_EQ(prefs.GetString(svc::kPurposeConsentsKey), c.storedPurposes);
  auto log = svc::ReadEventLog(replayed / "events.jsonl");
  size_t shown = 0;
  std::string choice;
  for (auto& e : log.events) {
    if (e["service"] != "consent") continue;
    if (e["event"] == "show_form") ++shown;
    if (e["event"] == "dismissed") choice = e["args"].value("choice", "");
  }
  EXPECT_EQ(shown, c.formsShown) << "the replay's consent client follows the recorded profile";
  if (c.formsShown) {
    EXPECT_EQ(choice, c.consents ? "consent" : "do not consent");
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, ReplayConsent,
                         ::testing::Values(ConsentCase{"DoNotConsent", "required", false, "00000000000", 1},
                                           ConsentCase{"Consent", "required", true, "11111111111", 1},
                                           ConsentCase{"NoFormAsked", "not-required", false, "", 0}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
