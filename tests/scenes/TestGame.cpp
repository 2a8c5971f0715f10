#include "scenes/TestGame.h"

#include "game/framework/Preferences.h"
#include "scenes/FirstScene.h"
#include "services/ServiceHub.h"
#include "services/consent/ConsentClient.h"

namespace test_game {

namespace {

// The first scene switches the log off at its creation; flow tests read it, so it comes back on.
class LogBackOn : public eng::Component {
 protected:
  void OnCreate() override { engine().log().SetEnabled(true); }
};

}  // namespace

std::string LevelName(int n) { return "TestLevel" + std::to_string(n); }

void RegisterGame(testing_support::Harness& h, int levels, Base base, bool firstRun) {
  std::vector<std::string> names;
  for (int i = 1; i <= levels; ++i) names.push_back(LevelName(i));
  RegisterGame(h, names, base, firstRun);
}

void RegisterGame(testing_support::Harness& h, const std::vector<std::string>& levels, Base base, bool firstRun) {
  auto db = std::make_shared<LevelDatabase>();
  db->levelSceneNames = levels;
  h.Register("Splash", [db, firstRun](eng::Engine& e) {
    // Flow tests start as a returning player who accepted the age gate and consented (so
    // reports go out from the first frame) and are not asked again, in every run of the
    // harness; the first-run tests keep both.
    if (!firstRun) {
      e.settings().SetInt("AgePanelPuzzle", 1);
      if (!e.sharedPreferences().HasKey(svc::kPurposeConsentsKey))
        e.sharedPreferences().SetString(svc::kPurposeConsentsKey, "11111111111");
      svc::ServiceHub::Of(e).SetConsentProfile(*svc::ConsentProfile::Named("not-required"));
    }
    scenes::BuildFirstScene(e, db);
    e.CreateObject("LogBackOn").AddComponent<LogBackOn>();
  });
  for (size_t i = 0; i < levels.size(); ++i) {
    h.Register(levels[i], [db, base, i](eng::Engine& e) {
      scenes::HudOptions options;
      options.question = "Test question " + std::to_string(i + 1);
      options.levelDatabase = db;
      auto hud = scenes::BuildHud(e, options);
      auto& script = e.CreateObject("Level");
      if (base == Base::Common)
        script.AddComponent<ProbeLevel>().correct = hud.correct;
      else
        script.AddComponent<ProbeBaseLevel>();
    });
  }
}

ProbeLevel* Common(testing_support::Harness& h) { return h->FindFirst<ProbeLevel>(); }
ProbeBaseLevel* Old(testing_support::Harness& h) { return h->FindFirst<ProbeBaseLevel>(); }

void ResetFlags() {
  Preferences::isPause = false;
  Preferences::iskeyboardInput = true;
}

}  // namespace test_game
