#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "DemoGame.h"
#include "player/OffscreenDrawing.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "player/FocusPause.h"
#include "player/InputTranslator.h"
#include "player/Letterbox.h"
#include "player/Player.h"
#include "player/RecordingFormat.h"
#include "player/ReplayDriver.h"
#include "player/RunRecorder.h"
#include "scenes/Autopilot.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;

class EngineFeed : public player::InputFeed {
 public:
  explicit EngineFeed(eng::Engine& e) : in_(e.system<eng::InputSystem>()) {}
  void Mouse(eng::Vec2 p, bool down) override { in_.SetMouse(p, down); }
  void Wheel(float dy) override { in_.AddWheel(dy); }
  void FingerDown(int id, eng::Vec2 p) override { in_.TouchDown(id, p); }
  void FingerMove(int id, eng::Vec2 p) override { in_.TouchMove(id, p); }
  void FingerUp(int id) override { in_.TouchUp(id); }

 private:
  eng::InputSystem& in_;
};

// A run as the window plays it: a letterboxed window smaller than the canvas, SDL mouse and
// finger events through the player's input translation, uneven frame times, a focus loss,
// all recorded. The engine starts as the player starts it.
class WindowStyleRun {
 public:
  static constexpr eng::Vec2 kWindow{540, 1200};  // bars of 120 points above and below

  WindowStyleRun(const fs::path& dataDir, const fs::path& file, const player::GameSetup& game)
      : feed_(Start(dataDir, game)), input_(feed_) {
    std::string error;
    recorder_ = player::RunRecorder::Open(file, error);
    if (!recorder_) throw std::runtime_error(error);
    player::PlayerOptions o;
    o.seed = 5;
    recorder_->Begin(*engine_, o);
    engine_->LoadSceneImmediately(game.firstScene);
    input_.SetWindowGeometry(kWindow, kWindow);
  }

  eng::Engine& engine() { return *engine_; }
  player::RunRecorder& recorder() { return *recorder_; }

  void Frames(int n) {
    static const float kTimes[] = {0.016f, 0.0171f, 0.0093f, 0.0332f, 0.0169f};
    for (int i = 0; i < n; ++i) {
      float dt = kTimes[next_++ % 5];
      engine_->RunFrame(dt);
    }
  }
  // The window point (origin top-left) over an object.
  eng::Vec2 WindowPointOf(const std::string& name) {
    auto* o = scenes::FindObjectForInput(*engine_, name);
    if (!o) throw std::runtime_error("no " + name);
    eng::Vec2 screen = eng::Camera::main()->WorldToScreenPoint(o->transform().position()).xy();
    return player::Letterbox::Fit(kWindow).ToDrawable({screen.x, player::kLogicalHeight - screen.y});
  }
  void Mouse(Uint32 type, eng::Vec2 w) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = static_cast<int>(w.x);
      e.motion.y = static_cast<int>(w.y);
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<int>(w.x);
      e.button.y = static_cast<int>(w.y);
    }
    input_.Handle(e);
  }
  void Finger(Uint32 type, eng::Vec2 w) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 77;
    e.tfinger.x = w.x / kWindow.x;
    e.tfinger.y = w.y / kWindow.y;
    input_.Handle(e);
  }
  void Click(const std::string& name) {
    eng::Vec2 p = WindowPointOf(name);
    Mouse(SDL_MOUSEBUTTONDOWN, p);
    Frames(1);
    Mouse(SDL_MOUSEBUTTONUP, p);
    Frames(2);
  }
  void Focus(bool focused) {
    focus_.SetFocused(focused, engine_->pauses());
    recorder_->Focus(focus_);
  }

 private:
  EngineFeed Start(const fs::path& dataDir, const player::GameSetup& game) {
    eng::EngineConfig cfg;
    cfg.dataDir = dataDir;
    cfg.seed = 5;
    engine_ = std::make_unique<eng::Engine>(cfg);
    engine_->settings().SetInt("currentLevelKey", 2);  // the drag level
    engine_->settings().Flush();
    game.registerScenes(*engine_);
    return EngineFeed(*engine_);
  }

  std::unique_ptr<eng::Engine> engine_;
  EngineFeed feed_;
  player::InputTranslator input_;
  std::unique_ptr<player::RunRecorder> recorder_;
  player::FocusPause focus_;
  int next_ = 0;
};

struct Png {
  SDL_Surface* s = nullptr;
  explicit Png(const fs::path& file) {
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
      s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Png() { SDL_FreeSurface(s); }
  size_t DifferingPixels(const Png& other) const {
    if (!s || !other.s || s->w != other.s->w || s->h != other.s->h) return SIZE_MAX;
    size_t n = 0;
    for (int y = 0; y < s->h; ++y) {
      auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
      auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(other.s->pixels) + y * other.s->pitch);
      for (int x = 0; x < s->w; ++x) n += (a[x] & 0xffffff) != (b[x] & 0xffffff);
    }
    return n;
  }
};

std::string Field(const std::string& out, const std::string& label) {
  std::smatch m;
  if (!std::regex_search(out, m, std::regex(label + ": ([^\n]*)"))) return "(no " + label + ")";
  return m[1];
}

TEST(Replay, AWindowRunReplayedHeadlessEndsWithTheSameStateAndPicture) {
  testing_support::TempDir dir;
  auto file = dir.path() / "run.jsonl";
  auto game = demo::Game();
  std::string recordedSum, recordedTime;
  fs::path original = dir.path() / "original.png";
  {
    WindowStyleRun run(dir.path() / "data", file, game);
    run.Frames(40);  // the splash loads the drag level
    ASSERT_EQ(run.engine().activeSceneName(), "DemoDrag");
    // Drag the box with the mouse onto the goal, in uneven steps.
    eng::Vec2 from = run.WindowPointOf("Box"), to = run.WindowPointOf("Goal");
    run.Mouse(SDL_MOUSEMOTION, from);
    run.Mouse(SDL_MOUSEBUTTONDOWN, from);
    run.Frames(1);
    for (int i = 1; i <= 6; ++i) {
      run.Mouse(SDL_MOUSEMOTION, from + (to - from) * (i / 6.0f));
      run.Frames(i % 2 + 1);
    }
    run.Mouse(SDL_MOUSEBUTTONUP, to);
    run.Frames(2);
    // The window loses focus for a while: game time stands still.
    run.Focus(false);
    run.Frames(25);
    run.Focus(true);
    run.Frames(80);  // the end screen shows after a second of game time
    run.Click("NextBtn");  // level 1 is stored and loads
    run.Frames(10);
    // Tap the star with a finger, and a press in the bar above the canvas that goes nowhere.
    eng::Vec2 star = run.WindowPointOf("Star");
    run.Finger(SDL_FINGERDOWN, {270, 40});
    run.Finger(SDL_FINGERUP, {270, 40});
    run.Frames(1);
    run.Finger(SDL_FINGERDOWN, star);
    run.Frames(2);
    run.Finger(SDL_FINGERUP, star);
    run.Frames(70);
    ASSERT_TRUE(scenes::FindObjectForInput(run.engine(), "EndScreen")->activeInHierarchy());
    std::string error;
    ASSERT_TRUE(run.recorder().Finish(error)) << error;
    recordedSum = run.recorder().end().checksum;
    std::ostringstream t;
    t << std::fixed << std::setprecision(2) << run.engine().time().time;
    recordedTime = t.str();
    EXPECT_EQ(run.engine().settings().GetInt("currentLevelKey"), 1);

    player::OffscreenDrawing drawing;
    ASSERT_TRUE(drawing.Open()) << drawing.error;
    drawing.drawer->Draw(run.engine());
    drawing.painter->EndFrame();
    ASSERT_TRUE(drawing.video->SavePng(original.string(), error)) << error;
  }

  player::PlayerOptions o;
  o.replay = file.string();
  o.screenshot = (dir.path() / "replayed.png").string();
  std::ostringstream out, err;
  ASSERT_EQ(player::RunPlayer(o, game, out, err), 0) << out.str() << err.str();
  EXPECT_EQ(Field(out.str(), "stored state checksum"), recordedSum) << out.str();
  EXPECT_NE(out.str().find(recordedTime + " s of game time"), std::string::npos) << recordedTime << "\n" << out.str();
  EXPECT_EQ(Field(out.str(), "level reached"), "1 (list position 1, scene DemoTap)") << out.str();
  EXPECT_EQ(Field(out.str(), "coins"), "50");
  EXPECT_EQ(Png(original).DifferingPixels(Png(o.screenshot)), 0u);
}

// The frame at which the end screen first shows, for a run fed by `beforeFrame`.
uint64_t EndScreenFrame(eng::Engine& engine, const std::function<float()>& beforeFrame, uint64_t frames) {
  for (uint64_t i = 0; i < frames; ++i) {
    engine.RunFrame(beforeFrame());
    auto* end = scenes::FindObjectForInput(engine, "EndScreen");
    if (end && end->activeInHierarchy()) return engine.time().frameCount;
  }
  return 0;
}

TEST(Replay, AReplayedWinReachesTheEndScreenAtTheSameFrame) {
  testing_support::TempDir dir;
  auto file = dir.path() / "win.jsonl";
  auto game = demo::Game();
  uint64_t recordedFrame = 0;
  {
    testing_support::Harness h(3, dir.path() / "data");
    h->settings().SetInt("currentLevelKey", 2);
    game.registerScenes(h.engine());
    std::string error;
    auto recorder = player::RunRecorder::Open(file, error);
    ASSERT_TRUE(recorder) << error;
    player::PlayerOptions o;
    o.seed = 3;
    recorder->Begin(h.engine(), o);
    h.Load(game.firstScene);
    scenes::AutopilotConfig cfg;
    cfg.levels = game.levels;
    cfg.count = 1;
    scenes::Autopilot pilot(h.engine(), cfg);
    recordedFrame = EndScreenFrame(h.engine(), [&] {
      pilot.BeforeFrame();
      return 1.0f / 60;
    }, 600);
    ASSERT_GT(recordedFrame, 0u);
    ASSERT_TRUE(recorder->Finish(error)) << error;
  }
  std::ifstream in(file);
  auto read = player::ReadRecording(in);
  ASSERT_TRUE(read.recording) << read.error;
  ASSERT_EQ(read.recording->lastFrame, recordedFrame);

  player::ReplayDriver replay(*read.recording);
  testing_support::TempDir replayDir;
  std::string error;
  ASSERT_TRUE(replay.PrepareDataFolder(replayDir.path(), error)) << error;
  testing_support::Harness h(replay.recording().start.seed, replayDir.path());
  game.registerScenes(h.engine());
  replay.Begin(h.engine());
  h.Load(game.firstScene);
  EXPECT_EQ(EndScreenFrame(h.engine(), [&] { return replay.BeforeFrame(h.engine()); }, recordedFrame), recordedFrame);
  EXPECT_TRUE(replay.finished());
}

// Without the recorded inputs the same start does not win: the replay really is fed.
TEST(Replay, TheSameStartWithoutItsInputsDoesNotWin) {
  testing_support::TempDir dir;
  auto game = demo::Game();
  testing_support::Harness h(3, dir.path());
  h->settings().SetInt("currentLevelKey", 2);
  game.registerScenes(h.engine());
  h.Load(game.firstScene);
  EXPECT_EQ(EndScreenFrame(h.engine(), [] { return 1.0f / 60; }, 600), 0u);
}

TEST(Replay, ARecordingFromAnotherStartIsToldApartByItsChecksum) {
  testing_support::TempDir dir;
  auto game = demo::Game();
  auto run = [&](const char* name, int coins) {
    player::PlayerOptions o;
    o.headless = true;
    o.runFor = 1;
    o.dataDir = (dir.path() / name).string();
    o.record = (dir.path() / (std::string(name) + ".jsonl")).string();
    fs::create_directories(o.dataDir);
    std::ofstream(fs::path(o.dataDir) / "settings.json")
        << R"({"version": 1, "values": {"coinsAvailable": {"int": )" << coins << "}}}";
    std::ostringstream out, err;
    EXPECT_EQ(player::RunPlayer(o, game, out, err), 0) << err.str();
    player::PlayerOptions r;
    r.replay = o.record;
    std::ostringstream rout, rerr;
    EXPECT_EQ(player::RunPlayer(r, game, rout, rerr), 0) << rerr.str();
    EXPECT_EQ(Field(rout.str(), "coins"), std::to_string(coins));
    return Field(rout.str(), "stored state checksum");
  };
  EXPECT_NE(run("a", 70), run("b", 71));
}

}  // namespace

namespace {

// The game's own levels with its ad services: the autopilot closes an interstitial as a
// player would, which the recording carries, so the replay ends the same way; with that
// close swapped for a harmless low-memory warning the ad stays up and the replay says it
// went another way.
TEST(Replay, AnAdThePlayerClosedIsClosedAgainOnReplay) {
  testing_support::TempDir dir;
  auto game = player::GameSetup::Outwit();
  player::PlayerOptions o;
  o.headless = o.autoplay = true;
  o.levels = 8;  // past the pacer's 30 s, so that one interstitial comes up
  o.dataDir = (dir.path() / "data").string();
  o.record = (dir.path() / "ads.jsonl").string();
  std::ostringstream out, err;
  ASSERT_EQ(player::RunPlayer(o, game, out, err), 0) << out.str() << err.str();
  ASSERT_NE(out.str().find("1 ads shown"), std::string::npos) << out.str();

  std::stringstream text;
  text << std::ifstream(o.record).rdbuf();
  std::string recording = text.str();
  size_t close = recording.find(R"(["adclose"])");
  ASSERT_NE(close, std::string::npos);

  auto replay = [&](const std::string& body, std::string& said) {
    auto file = dir.path() / "replayed.jsonl";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << body;
    player::PlayerOptions r;
    r.replay = file.string();
    std::ostringstream rout, rerr;
    int status = player::RunPlayer(r, game, rout, rerr);
    said = rout.str() + rerr.str();
    return status;
  };
  std::string said;
  EXPECT_EQ(replay(recording, said), 0) << said;
  std::string withoutClose = recording;
  withoutClose.replace(close, std::string(R"(["adclose"])").size(), R"(["lowmem"])");
  EXPECT_EQ(replay(withoutClose, said), 1) << said;
  EXPECT_NE(said.find("the replay went another way than the recorded run"), std::string::npos) << said;
}

}  // namespace

namespace {

// What reaches the game from outside its frames and not as input (a stored value written
// by a dialog or by the autopilot skipping a level, a scene it loads) and an app restart on
// the same folder are in the recording, and the replay ends as the recorded run did.
// Records the run described above into `file`, with its end checksum.
void RecordARunWithARestart(const testing_support::TempDir& dir, const player::GameSetup& game, const fs::path& file,
                            std::string& checksum) {
  std::string error;
  auto recorder = player::RunRecorder::Open(file, error);
  ASSERT_TRUE(recorder) << error;
  player::PlayerOptions o;
  o.seed = 4;
  auto start = [&] {
    eng::EngineConfig cfg;
    cfg.dataDir = dir.path() / "data";
    cfg.seed = o.seed;
    auto engine = std::make_unique<eng::Engine>(cfg);
    game.registerScenes(*engine);
    recorder->Begin(*engine, o);
    engine->LoadSceneImmediately(game.firstScene);
    return engine;
  };
  auto engine = start();
  engine->Advance(1);
  ASSERT_EQ(engine->activeSceneName(), "DemoTap");
  engine->settings().SetInt("coinsAvailable", 77);
  engine->sharedPreferences().SetString("IABTCF_PurposeConsents", "1010");
  engine->LoadScene("DemoDrag");
  engine->Advance(0.5f);
  engine->settings().SetInt("currentLevelKey", 2);
  engine->sharedPreferences().DeleteKey("IABTCF_PurposeConsents");
  engine->Advance(0.5f);
  engine.reset();  // the app closes and starts again
  engine = start();
  engine->Advance(1.2f);
  ASSERT_EQ(engine->activeSceneName(), "DemoDrag");  // from the stored level
  ASSERT_TRUE(recorder->Finish(error)) << error;
  checksum = recorder->end().checksum;
}

TEST(Replay, OutsideWritesSceneLoadsAndRestartsAreReplayed) {
  testing_support::TempDir dir;
  auto game = demo::Game();
  auto file = dir.path() / "restart.jsonl";
  std::string recordedSum;
  RecordARunWithARestart(dir, game, file, recordedSum);
  ASSERT_FALSE(HasFailure());

  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  for (const char* kind : {R"(["restart"])", R"(["load","DemoDrag"])", R"(["seti","settings","coinsAvailable",77])",
                           R"(["del","shared_prefs","IABTCF_PurposeConsents"])"})
    EXPECT_NE(text.str().find(kind), std::string::npos) << kind;

  player::PlayerOptions r;
  r.replay = file.string();
  std::ostringstream out, err;
  EXPECT_EQ(player::RunPlayer(r, game, out, err), 0) << out.str() << err.str();
  EXPECT_EQ(Field(out.str(), "coins"), "77");
  EXPECT_EQ(Field(out.str(), "stored state checksum"), recordedSum);
  EXPECT_NE(out.str().find("scene DemoDrag"), std::string::npos) << out.str();
}

// A picture taken after a recorded restart is drawn from the new engine's services (the
// overlays once kept drawing from the first engine's, freed at the restart).
TEST(Replay, AScreenshotAfterARecordedRestartIsDrawn) {
  testing_support::TempDir dir;
  auto game = demo::Game();
  auto file = dir.path() / "restart.jsonl";
  std::string checksum;
  RecordARunWithARestart(dir, game, file, checksum);
  ASSERT_FALSE(HasFailure());
  // Without --at: the last frame, drawn by the engine started at the restart.
  player::PlayerOptions r;
  r.replay = file.string();
  r.screenshot = (dir.path() / "end.png").string();
  std::ostringstream out, err;
  ASSERT_EQ(player::RunPlayer(r, game, out, err), 0) << out.str() << err.str();
  EXPECT_GT(fs::file_size(r.screenshot), 0u);
}

}  // namespace

namespace {

// The monkey records every run; its recording, random frame lengths, solves, ad closes and
// app restarts included, replays to the same end.
TEST(Replay, AMonkeyRunIsReplayedByOneCommand) {
  testing_support::TempDir dir;
  auto game = player::GameSetup::Outwit();
  player::PlayerOptions o;
  o.headless = true;
  o.monkey = 1500;
  o.seed = 6;  // a run with an app restart in it
  o.dataDir = dir.path().string();
  std::ostringstream out, err;
  player::RunPlayer(o, game, out, err);
  std::smatch m;
  std::string said = out.str();
  ASSERT_TRUE(std::regex_search(said, m, std::regex("replay it with: outwit --replay ([^\n]+)"))) << said << err.str();
  player::PlayerOptions r;
  r.replay = m[1];
  std::ostringstream rout, rerr;
  EXPECT_EQ(player::RunPlayer(r, game, rout, rerr), 0) << rout.str() << rerr.str();
  EXPECT_TRUE(std::regex_search(said, std::regex("[1-9][0-9]* restarts"))) << said;
}

}  // namespace
