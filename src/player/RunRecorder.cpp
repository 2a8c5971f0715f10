/*
 * Records a run by watching the engine from outside through hooks, signal connections and an input
 * observer. Whatever arrives between frames is queued under the number of the coming frame, and
 * that frame's start then closes the group. Effects of a frame itself are left out, because
 * replaying the frame produces them again. To tell the two apart, FrameEnds takes a picture of the
 * ad and store state and FrameStarts compares against it.
 */
#include "player/RunRecorder.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/input/InputSystem.h"
#include "player/FrameHooks.h"
#include "player/RecordedClock.h"
#include "player/ReplayDriver.h"
#include "player/Version.h"
#include "services/ServiceHub.h"

namespace player {

namespace {

// A missing file gives nothing, while an empty one gives an empty text, so a replay can recreate
// either state.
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

RunRecorder::~RunRecorder() { Detach(); }

// Detaches from the previous engine first, so an old observer cannot add to the run. Only the
// first call writes the start; a later one records a Restart for the coming frame and continues
// the clock from elapsed_.
void RunRecorder::Begin(eng::Engine& engine, const PlayerOptions& options) {
  Detach();
  if (!started_) {
    started_ = true;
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
    start.services["consent"] = options.consent;
    writer_->Start(start);
  } else {
    writer_->Event(frame_ + 1, RecordedEvent::Restart());
  }
  engine_ = &engine;
  segmentStart_ = elapsed_;
  inFrame_ = adShowing_ = false;
  settingsSeen_ = engine.settings().values();
  prefsSeen_ = engine.sharedPreferences().values();
  PinRecordedClock(engine, clockStart_, segmentStart_);

  engine.system<eng::InputSystem>().SetFeedObserver([this](const eng::RawInput& in) { Between(RecordedEvent::Of(in)); });
  lowMemory_ = engine.platform().lowMemory.Connect([this] { Between(RecordedEvent::LowMemory()); });
  appPause_ = engine.platform().applicationPause.Connect([this](bool paused) { Between(RecordedEvent::AppPause(paused)); });
  SetFrameHooks(
      engine, [this] { FrameStarts(); }, [this] { FrameEnds(); },
      [this] {
        // The engine is going away under us (a driver that ends its engines itself): its
        // state now is the best end there is. Its observers and hooks go with it.
        if (engine_) end_ = EndOf(*engine_);
        engine_ = nullptr;
      });
}

// Events raised while a frame runs are dropped here, so callers need not check. With frame_ at 41,
// an input between frames is filed under 42.
void RunRecorder::Between(const RecordedEvent& event) {
  if (!inFrame_) writer_->Event(frame_ + 1, event);
}

bool RunRecorder::AdShowing() const {
  auto* hub = engine_ ? engine_->findSystem<svc::ServiceHub>() : nullptr;
  return hub && hub->screen().fullScreenShowing();
}

// Only differences from seen are recorded: if seen holds a=1, b=2 and the store now holds a=1,
// c=3, the events are a set of c and a delete of b.
void RunRecorder::NoteStoreChanges(RecordedEvent::Store which, const eng::SettingsStore& store,
                                   eng::SettingsValues& seen) {
  if (!store.dirty()) return;
  const auto& now = store.values();
  for (const auto& [key, value] : now) {
    auto it = seen.find(key);
    if (it == seen.end() || !eng::SameSettingsValue(it->second, value))
      Between(RecordedEvent::StoreSet(which, key, value));
  }
  for (const auto& [key, value] : seen)
    if (!now.count(key)) Between(RecordedEvent::StoreDelete(which, key));
  seen = now;
}

void RunRecorder::FrameStarts() {
  if (!engine_) return;
  eng::Engine& engine = *engine_;
  // What reached the game since the last frame and not through its input: a full-screen ad
  // that went away was closed by the player; stored values and scene loads asked for from
  // outside (a dialog, the autopilot skipping a level).
  if (adShowing_ && !AdShowing()) Between(RecordedEvent::AdClose());
  NoteStoreChanges(RecordedEvent::Store::Settings, engine.settings(), settingsSeen_);
  NoteStoreChanges(RecordedEvent::Store::SharedPrefs, engine.sharedPreferences(), prefsSeen_);
  if (engine.sceneLoadPending()) Between(RecordedEvent::SceneLoad(engine.pendingSceneName()));
  // The counter moves only after the events above were filed under frame_ + 1, so they and this
  // Frame call carry the same number.
  ++frame_;
  writer_->Frame(frame_, engine.time().unscaledDeltaTime);
  inFrame_ = true;
  // elapsed_ still holds the time at the end of the previous frame, which is the moment the replay
  // pins before the same frame.
  PinRecordedClock(engine, clockStart_, elapsed_);
}

// Taking the stores' values here makes the frame's own writes count as seen; otherwise the next
// FrameStarts would record them as changes from outside.
void RunRecorder::FrameEnds() {
  if (!engine_) return;
  eng::Engine& engine = *engine_;
  inFrame_ = false;
  adShowing_ = AdShowing();
  elapsed_ = segmentStart_ + engine.time().realtime;
  if (engine.settings().dirty()) settingsSeen_ = engine.settings().values();
  if (engine.sharedPreferences().dirty()) prefsSeen_ = engine.sharedPreferences().values();
}

void RunRecorder::Focus(const FocusPause& focus) {
  if (!engine_) return;
  if (focus.focused() == focused_ && focus.minimized() == minimized_ && focus.background() == background_) return;
  focused_ = focus.focused();
  minimized_ = focus.minimized();
  background_ = focus.background();
  Between(RecordedEvent::Focus(focused_, minimized_, background_));
}

// May be called repeatedly; without an engine it does nothing. The callbacks capture this, so they
// must be removed before the recorder is destroyed.
void RunRecorder::Detach() {
  if (!engine_) return;
  engine_->system<eng::InputSystem>().SetFeedObserver({});
  SetFrameHooks(*engine_, {}, {}, {});
  lowMemory_.Disconnect();
  appPause_.Disconnect();
  engine_ = nullptr;
}

bool RunRecorder::Finish(std::string& error) {
  // The end state has to be read before Detach clears engine_. If the engine went away earlier,
  // end_ keeps what its closing hook saved.
  if (engine_) end_ = EndOf(*engine_);
  Detach();
  return writer_->Finish(frame_, end_, error);
}

}  // namespace player
