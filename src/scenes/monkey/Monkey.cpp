#include "scenes/monkey/Monkey.h"

#include <sstream>

#include "engine/core/EngineSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "game/framework/Preferences.h"
#include "scenes/Autopilot.h"
#include "services/ServiceHub.h"

namespace monkey {

namespace {
constexpr float kStep = 1.0f / 60.0f;
constexpr float kSolveTimeout = 40;  // game seconds for tidying up, the script and the end screen

// Copies the stored values when the engine frees its systems: after every scene's hide and
// destroy steps (which may still pay coins in flight) and the last flush, while the stores
// are still there. That is what a restart must find again.
class TeardownSnapshot : public eng::EngineSystem {
 public:
  explicit TeardownSnapshot(eng::Engine& engine) : engine_(engine) {}
  ~TeardownSnapshot() override {
    if (into_) *into_ = engine_.settings().values();
  }
  void Into(eng::SettingsValues* values) { into_ = values; }

 private:
  eng::Engine& engine_;
  eng::SettingsValues* into_ = nullptr;
};
}  // namespace

std::string MonkeyReport::Describe() const {
  std::ostringstream out;
  out << "monkey: seed " << seed << ", " << events << " events, " << frames << " frames, " << solves << " solves, "
      << restarts << " restarts, " << levelsVisited.size() << " levels visited, " << findings.size() << " findings, "
      << notes.size() << " notes\n";
  for (auto& f : findings) out << "finding after event " << f.event << " in " << f.scene << ": " << f.what << "\n";
  for (auto& n : notes) out << "note after event " << n.event << " in " << n.scene << ": " << n.what << "\n";
  return out.str();
}

Monkey::Monkey(MonkeyConfig config, EngineStarter start)
    : config_(std::move(config)),
      start_(std::move(start)),
      events_(config_.seed, config_.odds),
      checker_(static_cast<int>(config_.levels.empty() ? scenes::LevelScenes().size() : config_.levels.size())) {
  if (config_.levels.empty()) config_.levels = scenes::LevelScenes();
  for (auto& l : config_.levels) levelNames_.insert(l.name);
  report_.seed = config_.seed;
}

void Monkey::StartEngine(const eng::SettingsValues* before) {
  engine_ = start_();
  aimVersion_ = 0;
  if (onEngineStarted) onEngineStarted(*engine_);
  checker_.Start(*engine_, report_.events, before);
}

void Monkey::Frame(float seconds) {
  engine_->RunFrame(seconds);
  ++report_.frames;
  if (auto name = engine_->activeSceneName(); levelNames_.count(name)) report_.levelsVisited.insert(name);
  checker_.AfterFrame(*engine_, report_.events);
}

// Bounded by frames, not game time: a level or panel that sets the time scale to 0 stops
// game time, and a wait on it would never end.
bool Monkey::RunUntil(const std::function<bool()>& done, float seconds) {
  for (int frames = static_cast<int>(seconds / kStep); !done(); --frames) {
    if (frames <= 0) return false;
    Frame(kStep);
  }
  return true;
}

Aim Monkey::AimAt() {
  auto& e = *engine_;
  if (aimVersion_ != e.hierarchyVersion()) {
    aimVersion_ = e.hierarchyVersion();
    aim_.targets.clear();
    auto add = [&](eng::Object& o) {
      if (!o.activeInHierarchy()) return;
      if (!o.GetComponent<eng::Collider2D>() && !o.GetComponent<eng::Button>()) return;
      if (auto p = scenes::PressPointOf(o)) aim_.targets.push_back(*p);
    };
    if (auto* s = e.activeScene()) s->ForEachObject(add);
    e.persistentScene().ForEachObject(add);
    aim_.screen = {static_cast<float>(e.platform().screenWidth), static_cast<float>(e.platform().screenHeight)};
  }
  aim_.adShowing = svc::ServiceHub::Of(e).screen().fullScreenShowing();
  return aim_;
}

void Monkey::LetGo() {
  auto& input = engine_->system<eng::InputSystem>();
  input.Feed(eng::RawInput::Mouse(input.mousePosition(), false));
  for (int finger : {0, 1}) input.Feed(eng::RawInput::TouchUp(finger));
  events_.ForgetHeldInput();
}

void Monkey::Restart(bool quit) {
  ++report_.restarts;
  // A game that quit runs no further frame: the app is started again at once.
  if (!quit) {
    LetGo();
    Frame(kStep);
  }
  eng::SettingsValues before = engine_->settings().values();
  engine_->system<TeardownSnapshot>().Into(&before);
  engine_.reset();
  // A new process starts with the process-wide flags at their initial values.
  Preferences::isPause = false;
  Preferences::iskeyboardInput = true;
  StartEngine(&before);
}

// A player stuck after random input would close what is open and try the solution: the
// level's solve script, played by the autopilot (which also passes the age gate and closes
// ads). It must reach the end screen and Next.
void Monkey::Solve() {
  ++report_.solves;
  LetGo();
  Frame(kStep);
  // An ad the random input asked for (a skip, a hint, coins) is watched to its end, as a
  // player would; what it pays (a skip loads the next level) lands before the solve.
  auto& screen = svc::ServiceHub::Of(*engine_).screen();
  RunUntil(
      [&] {
        if (!screen.fullScreenShowing()) return true;
        const bool waitForReward =
            screen.fullScreen()->kind == svc::FullScreenKind::Rewarded && !screen.rewardEarned();
        if (screen.CanClose() && !waitForReward) screen.PressClose();
        return false;
      },
      30.0f);
  // Let a verdict, a reload or a scene load that is under way finish.
  RunUntil([] { return false; }, 1.5f);
  for (int round = 0; round < 3; ++round) {
    bool closed = false;
    auto close = [&](eng::Object& o) {
      const std::string& n = o.name();
      if (!closed && o.activeInHierarchy() && n.size() > 8 && n.compare(n.size() - 8, 8, "CloseBtn") == 0) {
        scenes::ScriptRunner tap(*engine_, {scenes::SolveStep::TapOn(n)});
        for (int frames = 0; !tap.done() && frames < 120; ++frames) {
          tap.BeforeFrame();
          Frame(kStep);
        }
        closed = true;
      }
    };
    if (auto* s = engine_->activeScene()) s->ForEachObject(close);
    if (!closed) break;
    Frame(kStep);
  }
  const std::string level = engine_->activeSceneName();
  std::string why = PlaySolveScript();
  if (why.empty()) return;
  if (Preferences::isPause) why += "; the pause flag is set with no panel open";
  // Lost: try once more on the level loaded afresh, as a player who restarts would have it.
  // Winning there means the random input left something a person would undo (a note); losing
  // there too means the game itself is stuck (a finding).
  engine_->LoadScene(engine_->activeSceneName());
  RunUntil([] { return false; }, 1.0f);
  std::string fresh = PlaySolveScript();
  if (fresh.empty()) {
    report_.notes.push_back({report_.events, level, "the solve script lost after random input (" + why +
                                                        ") and won on the level reloaded"});
    return;
  }
  checker_.Add(*engine_, report_.events,
               "soft-locked: the solve script no longer wins after random input (" + why + "), nor on the level reloaded (" +
                   fresh + ")");
  // Go on from the next level, as a player who skips would.
  const int next = engine_->settings().GetInt("currentLevelKey", 1) % static_cast<int>(config_.levels.size()) + 1;
  Preferences::SetCurrentLevelNumber(next);
  engine_->LoadScene(config_.levels[static_cast<size_t>(next - 1)].name);
  Frame(kStep);
}

std::string Monkey::PlaySolveScript() {
  const std::string level = engine_->activeSceneName();
  scenes::AutopilotConfig cfg;
  cfg.levels = config_.levels;
  cfg.count = 1;
  scenes::Autopilot pilot(*engine_, cfg);
  std::string why;
  pilot.onLevelDone = [&why](const scenes::LevelOutcome& o) {
    if (!o.solved) why = o.name + ": " + o.why;
  };
  for (int frames = static_cast<int>(kSolveTimeout / kStep); !pilot.finished() && frames > 0; --frames) {
    pilot.BeforeFrame();
    Frame(kStep);
  }
  if (!pilot.finished()) why = level + ": the solve did not finish";
  return why;
}

void Monkey::Play(const MonkeyEvent& e) {
  // The consent form is answered as soon as it shows (a replay answers it the same way).
  if (auto& consent = svc::ServiceHub::Of(*engine_).consentScreen(); consent.showing()) consent.Choose(true);
  switch (e.kind) {
    case MonkeyEvent::Kind::Input:
      engine_->system<eng::InputSystem>().Feed(e.input);
      Frame(e.frameSeconds);
      return;
    case MonkeyEvent::Kind::Idle: Frame(e.frameSeconds); return;
    case MonkeyEvent::Kind::CloseAd: {
      auto& screen = svc::ServiceHub::Of(*engine_).screen();
      if (screen.fullScreenShowing() && screen.CanClose()) screen.PressClose();
      Frame(kStep);
      return;
    }
    case MonkeyEvent::Kind::Solve: Solve(); return;
    case MonkeyEvent::Kind::RestartApp: Restart(); return;
  }
}

void Monkey::PlayThenRestartIfQuit(const MonkeyEvent& e) {
  Play(e);
  // The game was left (the age gate's exit): the player starts it again.
  if (engine_->platform().quitRequested) Restart(true);
}

MonkeyReport Monkey::Run() {
  StartEngine(nullptr);
  while (report_.events < config_.events && !(stopRequested && stopRequested())) {
    const MonkeyEvent e = events_.Next(AimAt());
    if (onEvent) onEvent(e, *engine_);
    ++report_.events;
    PlayThenRestartIfQuit(e);
  }
  report_.findings = checker_.findings();
  engine_.reset();
  return report_;
}

}  // namespace monkey
