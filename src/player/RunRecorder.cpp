#include "player/RunRecorder.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/input/InputSystem.h"
#include "services/ServiceHub.h"
#include "player/Version.h"
#include "player/RecordedClock.h"
#include "player/ReplayDriver.h"

namespace player {

namespace {

std::optional<std::string> FileText(const std::filesystem::path& file) {
  if (file.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::unique_ptr<RunRecorder> RunRecorder::Open(const std::filesystem::path& file, std::string& error) {
  auto writer = RecordingWriter::Open(file, error);
  if (!writer) return nullptr;
  return std::unique_ptr<RunRecorder>(new RunRecorder(std::move(writer)));
}

RunRecorder::~RunRecorder() { Stop(); }

void RunRecorder::Begin(eng::Engine& engine, const PlayerOptions& options) {
  engine_ = &engine;
  RecordingStart start;
  start.version = kVersion;
  start.seed = options.seed;
  start.memoryMB = engine.platform().systemMemoryMB;
  start.networkReachable = engine.platform().networkReachable;
  using namespace std::chrono;
  clockStart_ = duration_cast<microseconds>(engine.platform().clock.Now().time_since_epoch()).count();
  start.clockStartMicros = clockStart_;
  // What is on disk is what a fresh process would start from.
  engine.settings().Flush();
  engine.sharedPreferences().Flush();
  start.settings = FileText(engine.settings().file());
  start.sharedPrefs = FileText(engine.sharedPreferences().file());
  // The stand-ins draw from their profile's generator, seeded with the game's seed.
  start.services["ads"] = options.ads;
  writer_->Start(start);
  PinRecordedClock(engine, clockStart_);

  engine.system<eng::InputSystem>().SetFeedObserver([this](const eng::RawInput& in) { Between(RecordedEvent::Of(in)); });
  lowMemory_ = engine.platform().lowMemory.Connect([this] { Between(RecordedEvent::LowMemory()); });
  appPause_ = engine.platform().applicationPause.Connect([this](bool paused) { Between(RecordedEvent::AppPause(paused)); });
}

void RunRecorder::Between(const RecordedEvent& event) {
  if (!inFrame_) writer_->Event(engine_->time().frameCount + 1, event);
}

bool RunRecorder::AdShowing() const {
  auto* hub = engine_ ? engine_->findSystem<svc::ServiceHub>() : nullptr;
  return hub && hub->screen().fullScreenShowing();
}

void RunRecorder::BeforeFrame(eng::Engine& engine, float dt) {
  // A full-screen ad that went away since the last frame was closed by the player.
  if (adShowing_ && !AdShowing()) Between(RecordedEvent::AdClose());
  lastFrame_ = engine.time().frameCount + 1;
  PinRecordedClock(engine, clockStart_);
  writer_->Frame(lastFrame_, dt);
  inFrame_ = true;
}

void RunRecorder::AfterFrame(eng::Engine& engine) {
  inFrame_ = false;
  adShowing_ = AdShowing();
}

void RunRecorder::Focus(const FocusPause& focus) {
  if (!engine_) return;
  if (focus.focused() == focused_ && focus.minimized() == minimized_ && focus.background() == background_) return;
  focused_ = focus.focused();
  minimized_ = focus.minimized();
  background_ = focus.background();
  writer_->Event(engine_->time().frameCount + 1, RecordedEvent::Focus(focused_, minimized_, background_));
}

void RunRecorder::Stop() {
  if (!engine_) return;
  engine_->system<eng::InputSystem>().SetFeedObserver({});
  lowMemory_.Disconnect();
  appPause_.Disconnect();
  engine_ = nullptr;
}

bool RunRecorder::Finish(std::string& error) {
  if (engine_) end_ = EndOf(*engine_);
  Stop();
  return writer_->Finish(lastFrame_, end_, error);
}

}  // namespace player
