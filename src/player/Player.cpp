#include "player/Player.h"

#include <SDL.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/input/InputSystem.h"
#include "game/framework/Preferences.h"
#include "player/AppIcon.h"
#include "player/AdOverlay.h"
#include "player/BrowserOpener.h"
#include "player/ReviewOverlay.h"
#include "player/NotchOverlay.h"
#include "player/AppLifecycle.h"
#include "player/BackupFile.h"
#include "player/ConsentOverlay.h"
#include "player/DataFolder.h"
#include "player/DesktopKeys.h"
#include "player/EventLines.h"
#include "player/FocusPause.h"
#include "player/FontLibrary.h"
#include "player/FramePacing.h"
#include "player/InputTranslator.h"
#include "player/MessageScreen.h"
#include "player/MixerAudioOutput.h"
#include "player/OverlayPainter.h"
#include "player/Painter.h"
#include "player/ReplayDriver.h"
#include "player/RunRecorder.h"
#include "player/ScratchFolder.h"
#include "player/RegionRedraw.h"
#include "player/SceneDrawer.h"
#include "player/SceneWarmUp.h"
#include "player/StopSignals.h"
#include "player/SoundLengths.h"
#include "player/Video.h"
#include "scenes/Autopilot.h"
#include "scenes/monkey/Monkey.h"
#include "services/EventLog.h"
#include "services/ServiceHub.h"

namespace player {

namespace {

// Headless runs step by this amount instead of the clock, so 10 s of engine time takes about 600
// frames however fast the machine is. A replay supplies its own steps.
constexpr float kHeadlessStep = 1.0f / 60.0f;
// Longest step a windowed frame may take, in seconds: after a 2 s stall the game moves on by 0.1 s
// instead of jumping.
constexpr float kLongestFrame = 0.1f;

// Passes translated input on to the engine's input system. It holds only a reference, so no call
// may come after the engine is gone; RunWindowed destroys the engine once its event loop has
// ended.
class EngineInputFeed : public InputFeed {
 public:
  explicit EngineInputFeed(eng::InputSystem& in) : in_(in) {}
  void Mouse(eng::Vec2 p, bool down) override { in_.SetMouse(p, down); }
  void Wheel(float dy) override { in_.AddWheel(dy); }
  void FingerDown(int id, eng::Vec2 p) override { in_.TouchDown(id, p); }
  void FingerMove(int id, eng::Vec2 p) override { in_.TouchMove(id, p); }
  void FingerUp(int id) override { in_.TouchUp(id); }
  void Key(int code) override { in_.KeyDown(code); }

 private:
  eng::InputSystem& in_;
};

// Everything that draws: fonts, painter, scene drawer, overlays.
struct Drawing {
  std::unique_ptr<FontLibrary> fonts;
  std::unique_ptr<Painter> painter;
  std::unique_ptr<SceneDrawer> scene;
  std::unique_ptr<RegionRedraw> region;
  std::unique_ptr<SceneWarmUp> warmUp;  // a new scene's pictures made as it is built
  // Needs no renderer, so overlays can be added before Open, or in a run that never calls it.
  OverlayList overlays;

  bool Open(SDL_Renderer* renderer, const PlayerOptions& o, std::string& error) {
    fonts = FontLibrary::Open(o.fontPath, o.emojiFontPath, error);
    if (!fonts) return false;
    painter = std::make_unique<Painter>(renderer, *fonts);
    scene = std::make_unique<SceneDrawer>(*painter);
    region = std::make_unique<RegionRedraw>(*painter, SDL_RenderGetWindow(renderer));
    warmUp = std::make_unique<SceneWarmUp>(*painter, *scene);
    return true;
  }
  // The overlays hold the services' screens of one engine: an app restart (in a replay)
  // makes them again for the new one, never drawing from the freed ones.
  void ShowOverlaysOf(eng::Engine& engine, const PlayerOptions& o) {
    overlays = OverlayList{};
    overlays.Add(std::make_shared<AdOverlay>(svc::ServiceHub::Of(engine).screen()));
    overlays.Add(std::make_shared<ReviewOverlay>(svc::ServiceHub::Of(engine).reviewScreen()));
    overlays.Add(std::make_shared<ConsentOverlay>(svc::ServiceHub::Of(engine).consentScreen()));
    if (o.safeArea) overlays.Add(std::make_shared<NotchOverlay>(*o.safeArea));
    if (warmUp) warmUp->Follow(engine);
  }
  void Paint(eng::Engine& engine) {
    // A bottom banner gets a strip of its own below the canvas: it never covers the game.
    painter->SetReservedBottom(svc::ServiceHub::Of(engine).screen().BannerInset(svc::AdPosition::Bottom) * kAdPointScale);
    scene->Draw(engine);
    painter->ClipToCanvas(false);
    overlays.PaintAll(*painter);
  }
  void Frame(eng::Engine& engine) {
    Paint(engine);
    painter->EndFrame();
  }
  // What Frame would draw, as a signature; nothing is drawn (what it draws is kept for
  // DrawChanged).
  uint64_t Signature(eng::Engine& engine) {
    return region->Sign([&] { Paint(engine); });
  }
  // Draws and presents the frame last signed: where it changed, or `whole`.
  void DrawChanged(eng::Engine& engine, bool whole) {
    region->DrawAndPresent([&] { Paint(engine); }, whole);
  }
};

// A log that does not exist yet is no error and gives 0; one that cannot be read gives 1. Damaged
// lines are only reported on `err`, so `out` holds nothing but events and the status stays 0. With
// `asStored` each event is one line of compact JSON, in which invalid UTF-8 is replaced instead of
// throwing.
int PrintEvents(const std::filesystem::path& dir, bool asStored, std::ostream& out, std::ostream& err) {
  auto file = dir / kEventLogFile;
  std::error_code ec;
  // The error_code form does not throw: a path that cannot be examined counts as a missing log.
  if (!std::filesystem::exists(file, ec)) {
    out << "no events yet (" << file.string() << ")\n";
    return 0;
  }
  std::string error;
  auto log = svc::ReadEventLog(file, &error);
  if (!error.empty()) {
    err << "outwit: " << error << "\n";
    return 1;
  }
  for (auto& e : log.events)
    out << (asStored ? e.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) : FormatEventLine(e)) << "\n";
  // Problems with the player's own files are always said.
  if (log.badLines) err << "outwit: skipped " << log.badLines << " unreadable line(s) of " << file.string() << "\n";
  if (log.tornLastLine) err << "outwit: skipped the unfinished last line of " << file.string() << "\n";
  return 0;
}

// The telemetry services serving the values of a remote-config file. A file that cannot be
// used is said on stderr and the server answers with an error: the defaults stay.
svc::TelemetryProfile RemoteConfigProfile(const std::string& file, std::ostream& problems) {
  std::string error;
  if (auto profile = svc::LoadRemoteConfigFile(file, error)) return *profile;
  problems << "outwit: remote config " << file << ": " << error << "; the remote values keep their defaults\n";
  svc::TelemetryProfile unusable;
  unusable.fetch = svc::FetchOutcome::Error;
  return unusable;
}

// A recording, or a replay of one, that the run feeds or is fed by.
struct RunTape {
  // Both pointers are borrowed. A plain run has neither, and the callers here set at most one of
  // them.
  RunRecorder* recorder = nullptr;
  ReplayDriver* replay = nullptr;
};

// The stores of a --reset, removed only once the engine holds the folder's lock: a copy
// that does not hold it never touches another copy's saves. Empty when done, else why not.
std::string ResetStores(eng::Engine& engine) {
  if (!engine.ownsDataFolder()) {
    return engine.dataFolderLock() == eng::FolderLock::Outcome::InUse
               ? "the data folder " + engine.dataDir().string() + " is in use by another copy of the game"
               : "the data folder " + engine.dataDir().string() + " cannot be locked";
  }
  for (auto* store : {&engine.settings(), &engine.sharedPreferences()})
    if (std::string why = store->Reset(); !why.empty()) return why;
  return {};
}

// `tape` sees the engine just before the first scene loads. Null (said on `problems`, status
// in `refused`) when a --reset cannot be done.
std::unique_ptr<eng::Engine> StartEngine(const PlayerOptions& o, const GameSetup& game,
                                         const std::filesystem::path& dataDir, bool echoLog, std::ostream& problems,
                                         RunTape tape = {}, int* refused = nullptr) {
  eng::EngineConfig cfg;
  cfg.dataDir = dataDir;
  cfg.seed = o.seed;
  cfg.echoLog = echoLog;
  cfg.problemStream = &problems;
  auto engine = std::make_unique<eng::Engine>(cfg);
  if (o.reset && !dataDir.empty()) {
    if (std::string why = ResetStores(*engine); !why.empty()) {
      problems << "outwit: --reset refused: " << why << "; nothing was deleted\n";
      if (refused) *refused = engine->ownsDataFolder() ? 1 : 2;
      return nullptr;
    }
  }
  auto& p = engine->platform();
#ifdef __EMSCRIPTEN__
  p.desktop = false;  // a page in the browser: no Quit, and fullscreen is the browser's
#endif
  // Screen pixels are reference pixels: the canvas is letterboxed, never stretched.
  p.screenWidth = static_cast<int>(kLogicalWidth);
  p.screenHeight = static_cast<int>(kLogicalHeight);
  p.safeArea = {0, 0, kLogicalWidth, kLogicalHeight};
  if (o.safeArea) {
    // The safe area's y counts from the bottom edge.
    const float top = static_cast<float>(o.safeArea->top), bottom = static_cast<float>(o.safeArea->bottom);
    p.safeArea = {0, bottom, kLogicalWidth, kLogicalHeight - top - bottom};
  }
  if (o.memoryMB) p.systemMemoryMB = *o.memoryMB;
  if (auto profile = svc::ServiceProfile::Named(o.ads, o.seed)) svc::ServiceHub::Of(*engine).SetAdsProfile(*profile);
  if (auto consent = svc::ConsentProfile::Named(o.consent)) svc::ServiceHub::Of(*engine).SetConsentProfile(*consent);
  if (!o.remoteConfig.empty()) svc::ServiceHub::Of(*engine).SetTelemetryProfile(RemoteConfigProfile(o.remoteConfig, problems));
  if (auto network = svc::NetworkProfile::Named(o.network)) svc::ServiceHub::Of(*engine).SetNetworkProfile(*network);
  if (o.level) {
    engine->settings().SetInt("currentLevelKey", *o.level);
    // The level asked for, not the one a stored name would find (the first scene stores its name).
    engine->settings().DeleteKey(Preferences::currentLevelNameKey);
    // The label shows the level number the player has reached, which never runs behind the
    // level list's position.
    int shown = engine->settings().GetInt("currentLevelInfiniteKey", 1);
    if (shown < *o.level) engine->settings().SetInt("currentLevelInfiniteKey", *o.level);
    engine->settings().Flush();
  }
  if (game.registerScenes) game.registerScenes(*engine);
  if (tape.replay) tape.replay->Begin(*engine);
  if (tape.recorder) tape.recorder->Begin(*engine, o);
  if (engine->HasScene(game.firstScene)) {
    engine->LoadSceneImmediately(game.firstScene);
  } else if (!game.levels.empty()) {
    // No first scene yet: go straight to the stored level.
    int n = engine->settings().GetInt("currentLevelKey", 1);
    if (n < 1 || n > static_cast<int>(game.levels.size())) n = 1;
    if (engine->HasScene(game.levels[static_cast<size_t>(n - 1)].name))
      engine->LoadSceneImmediately(game.levels[static_cast<size_t>(n - 1)].name);
  }
  return engine;
}

// The pilot works on `engine` and its callback writes to `out`, so both must still exist whenever
// it is used. It has to get a BeforeFrame call ahead of each RunFrame.
std::unique_ptr<scenes::Autopilot> MakeAutopilot(eng::Engine& engine, const PlayerOptions& o, const GameSetup& game,
                                                 std::ostream& out) {
  scenes::AutopilotConfig cfg;
  cfg.levels = game.levels;
  cfg.count = o.levels.value_or(0);
  auto pilot = std::make_unique<scenes::Autopilot>(engine, cfg);
  pilot->onLevelDone = [&out](const scenes::LevelOutcome& r) { out << scenes::DescribeOutcome(r) << std::endl; };
  return pilot;
}

// One failed level is enough for status 1. A run that failed none gives 0, even if it solved none.
int AutoplaySummary(const scenes::Autopilot& pilot, std::ostream& out) {
  out << "autoplay: " << pilot.solvedCount() << " solved, " << pilot.failedCount() << " failed, " << pilot.adsShown()
      << " ads shown" << std::endl;
  return pilot.failedCount() == 0 ? 0 : 1;
}

// Closes the recording; false (said on `err`) when it could not be written.
bool FinishRecording(RunRecorder* recorder, std::ostream& out, std::ostream& err, const PlayerOptions& o) {
  // Having nothing to record counts as success, so callers need not check for a recorder first.
  if (!recorder) return true;
  std::string error;
  if (!recorder->Finish(error)) {
    err << "outwit: " << o.record << ": " << error << "\n";
    return false;
  }
  out << "recorded " << recorder->framesRecorded() << " frames to " << o.record << " (stored state checksum "
      << recorder->end().checksum << ")" << std::endl;
  return true;
}

// True (said on `err`) when the run ends with changes that never reached the disk (a full
// disk, a read-only folder, a store that could not be read): not a success. A copy that
// found the folder in use plays without saving by design, and was told so at its start.
bool UnsavedChanges(eng::Engine& engine, std::ostream& err) {
  if (engine.dataDir().empty() || engine.dataFolderLock() == eng::FolderLock::Outcome::InUse) return false;
  std::vector<std::string> unsaved;
  for (auto* store : {&engine.settings(), &engine.sharedPreferences()})
    if (!store->Flush()) unsaved.push_back(store->file().filename().string());
  if (unsaved.empty()) return false;
  err << "outwit: the changes of this run to " << unsaved[0] << (unsaved.size() > 1 ? " and " + unsaved[1] : "")
      << " are not saved (see above)\n";
  return true;
}

int RunHeadless(const PlayerOptions& o, const GameSetup& game, const std::filesystem::path& dataDir,
                std::ostream& out, std::ostream& err, RunTape tape = {}) {
  int refused = 1;
  auto engine = StartEngine(o, game, dataDir, false, err, tape, &refused);
  if (!engine) return refused;
  std::unique_ptr<Video> video;
  Drawing drawing;
  drawing.ShowOverlaysOf(*engine, o);
  if (!o.screenshot.empty()) {
    std::string error;
    video = Video::OpenOffscreen(error);
    if (!video || !drawing.Open(video->renderer(), o, error)) {
      err << "outwit: " << error << "\n";
      return 1;
    }
  }
  std::unique_ptr<scenes::Autopilot> pilot;
  if (o.autoplay) {
    if (game.levels.empty()) {
      out << "autoplay: the level list is empty\n";
      return 1;
    }
    pilot = MakeAutopilot(*engine, o, game, out);
  }
  bool shotPending = !o.screenshot.empty();
  // A replay's screenshot without --at is of its last frame.
  bool shotAtEnd = tape.replay && !o.atGiven;
  // A bound on game time, so that a stuck game cannot keep a headless run going for ever.
  double limit = pilot ? (game.levels.size() + 1) * 70.0 : shotPending ? o.at + 1 : o.runFor;
  while (tape.replay || engine->time().realtime <= limit + 60) {
    bool replayDone = tape.replay && tape.replay->finished();
    if (shotPending && (shotAtEnd ? replayDone : engine->time().time >= o.at)) {
      drawing.Frame(*engine);
      std::string error;
      if (!video->SavePng(o.screenshot, error)) {
        err << "outwit: " << error << "\n";
        return 1;
      }
      shotPending = false;
    }
    bool done = tape.replay ? replayDone
                : pilot       ? pilot->finished()
                              : !shotPending && (o.screenshot.size() || engine->time().time >= o.runFor);
    if (done && !shotPending) break;
    // A recorded run whose game quit (the gate's exit) went on with the app started again.
    bool restartNext = tape.replay && tape.replay->RestartDue();
    if (replayDone || (engine->platform().quitRequested && !restartNext) || PendingStopSignal()) break;
    if (pilot) pilot->BeforeFrame();
    float dt = kHeadlessStep;
    if (tape.replay) {
      if (tape.replay->RestartDue()) {
        // The recorded app was closed and started again.
        tape.replay->EndEngine(*engine);
        engine.reset();
        // A plain start on the same folder: --reset and --level applied once.
        PlayerOptions again = o;
        again.reset = false;
        again.level.reset();
        engine = StartEngine(again, game, dataDir, false, err, tape);
        drawing.ShowOverlaysOf(*engine, o);
      }
      dt = tape.replay->BeforeFrame(*engine);
    }
    engine->RunFrame(dt);
  }
  bool recorded = FinishRecording(tape.recorder, out, err, o);
  if (int signal = PendingStopSignal()) {
    err << "outwit: stopped by signal " << signal << "\n";
    return ExitStatusForSignal(signal);
  }
  // The game refused to run here (a device with too little memory): one clear line.
  if (int status = engine->platform().quitStatus) {
    err << "outwit: " << engine->platform().quitReason << "\n";
    return status;
  }
  if (UnsavedChanges(*engine, err)) return 1;
  if (shotPending) {
    if (tape.replay)
      err << "outwit: the recording ends at " << engine->time().time << " s of game time, before --at " << o.at << "\n";
    else
      err << "outwit: the game never reached " << o.at << " s of game time\n";
    return 1;
  }
  if (tape.replay) {
    PrintReplayEnd(*tape.replay, *engine, out);
    std::string differs = EndDifference(tape.replay->recording().end, EndOf(*engine));
    if (tape.replay->finished() && !differs.empty()) {
      err << "outwit: the replay went another way than the recorded run: " << differs << "\n";
      return 1;
    }
    if (tape.replay->finished()) return 0;
    err << "outwit: the game quit at frame " << tape.replay->frame() << ", before the recording's last frame "
        << tape.replay->recording().lastFrame << ": the replay went another way than the recorded run\n";
    return 1;
  }
  if (!recorded) return 1;
  if (pilot) {
    if (!pilot->finished()) out << "autoplay: stopped, the game did not get through its levels\n";
    return pilot->finished() ? AutoplaySummary(*pilot, out) : 1;
  }
  return 0;
}

int RunMonkey(const PlayerOptions& options, const GameSetup& game, const std::filesystem::path& dataDir,
              std::ostream& out, std::ostream& err, RunRecorder* recorder) {
  if (game.levels.empty()) {
    err << "outwit: --monkey: the level list is empty\n";
    return 1;
  }
  // Every monkey run is recorded, so that a finding is replayed by one command.
  PlayerOptions o = options;
  std::unique_ptr<RunRecorder> own;
  if (!recorder) {
    o.record = (dataDir / ("monkey-seed" + std::to_string(o.seed) + ".jsonl")).string();
    std::string error;
    own = RunRecorder::Open(o.record, error);
    if (!own) {
      err << "outwit: " << error << "\n";
      return 1;
    }
    recorder = own.get();
  }
  monkey::MonkeyConfig cfg;
  cfg.seed = o.seed;
  cfg.events = *o.monkey;
  cfg.levels = game.levels;
  int refused = 1;
  auto firstEngine = StartEngine(o, game, dataDir, false, err, {recorder, nullptr}, &refused);
  if (!firstEngine) return refused;
  monkey::Monkey m(cfg, [&] {
    if (firstEngine) return std::move(firstEngine);
    // A restart is a plain start on the same folder: --reset and --level apply once.
    PlayerOptions start = o;
    start.reset = false;
    start.level.reset();
    return StartEngine(start, game, dataDir, false, err, {recorder, nullptr});
  });
  m.stopRequested = [] { return PendingStopSignal() != 0; };
  auto report = m.Run();
  out << report.Describe() << std::flush;
  if (FinishRecording(recorder, out, err, o)) out << "replay it with: outwit --replay " << o.record << std::endl;
  if (int signal = PendingStopSignal()) return ExitStatusForSignal(signal);
  return report.findings.empty() ? 0 : 1;
}

}  // namespace

// Everything a windowed run holds between two frames.
struct WindowedRun::State {
  State(const PlayerOptions& options, const GameSetup& g, Video& v, std::ostream& o, std::ostream& e, RunRecorder* r)
      : opts(options), game(g), video(v), out(o), err(e), recorder(r), pacing(FramePacing::RefreshRateOf(v.window())) {}
  PlayerOptions opts;
  const GameSetup& game;
  Video& video;
  std::ostream& out;
  std::ostream& err;
  RunRecorder* recorder;
  FramePacing pacing;
  Drawing drawing;
  std::unique_ptr<eng::Engine> engine;
  std::shared_ptr<MixerAudioOutput> audio;
  std::unique_ptr<EngineInputFeed> feed;
  std::unique_ptr<InputTranslator> input;
  FocusPause focus;
  std::unique_ptr<scenes::Autopilot> pilot;
  DesktopKeys desktop;
  bool running = true;
  bool soundStarted = false;
};

WindowedRun::WindowedRun(std::unique_ptr<State> state) : s_(std::move(state)) {}
WindowedRun::~WindowedRun() = default;

std::unique_ptr<WindowedRun> WindowedRun::Start(const PlayerOptions& o, const GameSetup& game,
                                                const std::filesystem::path& dataDir, Video& video, std::ostream& out,
                                                std::ostream& err, RunRecorder* recorder) {
  auto s = std::make_unique<State>(o, game, video, out, err, recorder);
  Drawing& drawing = s->drawing;
  std::string error;
  if (!drawing.Open(video.renderer(), o, error)) {
    err << "outwit: " << error << "\n";
    return nullptr;
  }
#ifndef __EMSCRIPTEN__
  // The same picture as the installed icon, for window lists that read the window's own (a
  // browser's tab takes the page's icon instead).
  if (SDL_Surface* icon = DrawAppIcon(*drawing.fonts, 64, error)) {
    SDL_SetWindowIcon(video.window(), icon);
    SDL_FreeSurface(icon);
  }
#endif
  s->engine = StartEngine(o, game, dataDir, true, err, {recorder, nullptr});
  if (!s->engine) return nullptr;
  eng::Engine& engine = *s->engine;
  drawing.ShowOverlaysOf(engine, o);
  s->feed = std::make_unique<EngineInputFeed>(engine.system<eng::InputSystem>());
  s->input = std::make_unique<InputTranslator>(*s->feed);
  s->input->SetOverlayPress([&drawing](eng::Vec2 logical) { return drawing.overlays.Press(logical); });
  s->input->SetOverlayCovers([&drawing] { return drawing.overlays.CoversGame(); });
  if (o.autoplay && !game.levels.empty()) s->pilot = MakeAutopilot(engine, o, game, out);
  engine.platform().urlOpener = OpenInBrowser;
  engine.platform().backup = {
      [](const std::string& code, std::string& where) { return SaveBackupCode(DocumentsFolder(), code, where); },
      [](std::string& code, std::string& why) { return LoadBackupCode(DocumentsFolder(), code, why); }};
  std::unique_ptr<WindowedRun> run(new WindowedRun(std::move(s)));
#ifndef __EMSCRIPTEN__
  run->StartSound();  // a page starts it after its first drawn frame
#endif
  return run;
}

void WindowedRun::StartSound() {
  State& s = *s_;
  if (s.soundStarted) return;
  s.soundStarted = true;
  eng::Engine& engine = *s.engine;
  s.audio = MixerAudioOutput::Open(engine.log());
  if (!s.audio) return;
  s.audio->SetMasterMute(s.focus.paused());
  // What sounds already (the scene's music) starts at the next frame, where it has got to.
  engine.system<eng::AudioSystem>().SetOutput(s.audio);
  engine.system<eng::SoundLibrary>().WarmUpInBackground();  // the music first: it starts with the scene
}

eng::Engine& WindowedRun::engine() { return *s_->engine; }
FocusPause& WindowedRun::focus() { return s_->focus; }

void WindowedRun::FocusChanged() {
  if (s_->audio) s_->audio->SetMasterMute(s_->focus.paused());
  if (s_->recorder) s_->recorder->Focus(s_->focus);
}

void WindowedRun::ReleaseCaches() {
  s_->drawing.painter->cache().Clear();
  s_->drawing.region->Forget();
}

float WindowedRun::reservedBottom() const { return s_->drawing.painter->reservedBottom(); }

bool WindowedRun::Step(float dt, bool draw) {
  const auto stepStart = SceneWarmUp::Clock::now();
  State& s = *s_;
  eng::Engine& engine = *s.engine;
  Drawing& drawing = s.drawing;
  InputTranslator& input = *s.input;
  FocusPause& focus = s.focus;
  s.desktop.FollowWindowMode(s.video.window());
  input.SetWindowGeometry(s.video.windowSize(), s.video.drawableSize());
  input.SetReservedBottom(drawing.painter->reservedBottom());
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    s.pacing.Event(e);
    if (e.type == SDL_QUIT) s.running = false;
    if (auto key = DesktopKeys::Handle(e, drawing.overlays); key != DesktopKeys::Outcome::NotOurs) {
      if (key == DesktopKeys::Outcome::Quit) s.running = false;
      continue;
    }
    if (HandleAppEvent(e, engine, focus, [this] { ReleaseCaches(); })) {
      FocusChanged();
      continue;
    }
    if (e.type == SDL_WINDOWEVENT) {
      auto& t = engine.pauses();
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          focus.SetFocused(false, t);
          engine.platform().applicationFocus.Emit(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          focus.SetFocused(true, t);
          engine.platform().applicationFocus.Emit(true);  // back from another window: no return from the background
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          if (!focus.minimized()) engine.platform().applicationPause.Emit(true);
          focus.SetMinimized(true, t);
          break;
        case SDL_WINDOWEVENT_RESTORED:  // back from minimised: the app-open ad's moment
          if (focus.minimized()) engine.platform().applicationPause.Emit(false);
          focus.SetMinimized(false, t);
          break;
        case SDL_WINDOWEVENT_CLOSE: s.running = false; break;
        default: break;
      }
      FocusChanged();
      continue;
    }
    if (s.pilot) input.PressOverlay(e);
    else input.Handle(e);
  }
  if (s.pilot) {
    s.pilot->BeforeFrame();
    if (s.pilot->finished()) s.running = false;
  }
  engine.RunFrame(dt);
  if (engine.platform().quitRequested || PendingStopSignal()) s.running = false;
  // A picture that cannot have changed is neither drawn nor presented; one that did is
  // drawn where it changed.
  if (draw) {
    uint64_t signature = drawing.Signature(engine);
    bool whole = s.pacing.spoiled();
    if (s.pacing.ShouldDraw(signature) || drawing.region->unsettled()) drawing.DrawChanged(engine, whole);
    // What the scene shows later is made in what is left of the frame.
    drawing.warmUp->Continue(engine, stepStart);
  }
  return s.running;
}

void WindowedRun::WaitForNextFrame() { s_->pacing.WaitForNextFrame(); }

int WindowedRun::Finish() {
  State& s = *s_;
  eng::Engine& engine = *s.engine;
  engine.settings().Flush();
  engine.sharedPreferences().Flush();
  bool recorded = FinishRecording(s.recorder, s.out, s.err, s.opts);
  int status = s.pilot ? AutoplaySummary(*s.pilot, s.out) : recorded ? 0 : 1;
  if (int signal = PendingStopSignal()) status = ExitStatusForSignal(signal);
  if (int refused = engine.platform().quitStatus) {
    const std::string& why = engine.platform().quitReason;
    s.err << "outwit: " << why << "\n";
    ShowMessage(s.video, *s.drawing.painter, why);  // in the window where there is no message box
    status = refused;
  }
  engine.system<eng::AudioSystem>().SetOutput(nullptr);
  s.engine.reset();
  return status;
}

namespace {

int RunWindowed(const PlayerOptions& o, const GameSetup& game, const std::filesystem::path& dataDir, Video& video,
                std::ostream& out, std::ostream& err, RunRecorder* recorder) {
  auto run = WindowedRun::Start(o, game, dataDir, video, out, err, recorder);
  if (!run) return 1;
  auto last = std::chrono::steady_clock::now();
  for (;;) {
    auto now = std::chrono::steady_clock::now();
    float dt = std::min(kLongestFrame, std::chrono::duration<float>(now - last).count());
    last = now;
    if (!run->Step(dt)) break;
    run->WaitForNextFrame();
  }
  return run->Finish();
}

}  // namespace

// Gives RunPlayer the game as data. The sound lengths are handed over together with the scenes, so
// they are known before StartEngine loads the first one.
GameSetup GameSetup::Outwit() {
  auto registerScenes = [](eng::Engine& e) {
    scenes::RegisterAllScenes(e);
    e.system<eng::SoundLibrary>().KnowLengths(GameSoundLengths());  // clips wait for their samples
  };
  return {registerScenes, scenes::kFirstScene, scenes::LevelScenes()};
}

// A variable that is set but empty counts as not set. True is only a hint that a display exists:
// opening the window can still fail, and RunPlayer then falls back to a headless run.
bool DisplayAvailable() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// Plays a recording back headless, in a scratch folder unless --data-dir names one.
int RunReplay(const PlayerOptions& options, const GameSetup& game, std::ostream& out, std::ostream& err) {
  std::string error;
  auto recording = LoadRecording(options.replay, error);
  if (!recording) {
    err << "outwit: " << error << "\n";
    return 2;
  }
  ReplayDriver replay(std::move(*recording));
  // Declared at this level so that the scratch folder's owner lives until the replay has returned.
  std::unique_ptr<ScratchFolder> scratch;
  std::filesystem::path dir;
  if (options.dataDir.empty()) {
    scratch = ScratchFolder::Create(error);
    if (!scratch) {
      err << "outwit: " << error << "\n";
      return 1;
    }
    dir = scratch->path();
  } else {
    auto folder = ResolveDataFolder(options.dataDir);
    if (folder.path.empty()) {
      err << "outwit: " << folder.error << "\n";
      return 1;
    }
    dir = folder.path;
  }
  // Must come before the engine starts, which builds its settings on what it finds in this folder.
  if (!replay.PrepareDataFolder(dir, error)) {
    err << "outwit: " << error << "\n";
    return 1;
  }
  PlayerOptions o = replay.StartOptions(options);
  o.headless = true;
  return RunHeadless(o, game, dir, out, err, {nullptr, &replay});
}

int RunPlayer(const PlayerOptions& options, const GameSetup& game, std::ostream& out, std::ostream& err) {
  // Only the game knows its list: a level past it used to be stored as the shown number.
  if (options.level && !game.levels.empty() && *options.level > static_cast<int>(game.levels.size())) {
    err << "outwit: --level must be from 1 to " << game.levels.size() << " (the levels in the list), not "
        << *options.level << "\n";
    return 2;
  }
  if (!options.replay.empty()) return RunReplay(options, game, out, err);
  // A window run without a display stops before it touches anything of the player's.
  std::unique_ptr<Video> video;
  if (!options.events && !options.monkey && !options.headless && options.screenshot.empty()) {
    std::string error = "no DISPLAY or WAYLAND_DISPLAY is set";
    if (DisplayAvailable()) video = Video::OpenWindow(error);
    if (!video) {
      err << "outwit: no display (" << error << "): the game needs a window; --headless runs it without one\n";
      return 1;
    }
  }
  auto folder = ResolveDataFolder(options.dataDir);
  if (folder.path.empty()) {
    err << "outwit: " << folder.error << "\n";
    return 1;
  }
  if (options.events) return PrintEvents(folder.path, options.json, out, err);
  PlayerOptions o = options;
  // A reset deletes nothing while another copy holds the folder (the engine checks again
  // once it holds the lock itself).
  if (o.reset) {
    auto outcome = eng::FolderLock::Outcome::Unavailable;
    std::string why;
    if (!eng::FolderLock::Acquire(folder.path, outcome, why)) {
      err << "outwit: --reset refused: the data folder " << folder.path.string()
          << (outcome == eng::FolderLock::Outcome::InUse ? " is in use by another copy of the game"
                                                          : " cannot be locked (" + why + ")")
          << "; nothing was deleted\n";
      return 2;
    }
  }
  std::unique_ptr<RunRecorder> recorder;
  if (!o.record.empty()) {
    std::string error;
    recorder = RunRecorder::Open(o.record, error);
    if (!recorder) {
      err << "outwit: " << error << "\n";
      return 1;
    }
  }
  if (o.monkey) return RunMonkey(o, game, folder.path, out, err, recorder.get());
  if (!video) return RunHeadless(o, game, folder.path, out, err, {recorder.get(), nullptr});
  return RunWindowed(o, game, folder.path, *video, out, err, recorder.get());
}

}  // namespace player
