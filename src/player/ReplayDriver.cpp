/*
 * Runs a recorded session again, frame by frame, on a live engine. LoadRecording accepts or
 * refuses the file, StartOptions and PrepareDataFolder set up the start, and Begin readies an
 * engine before its first scene. BeforeFrame then counts the frame, feeds the events listed for it
 * and pins the clock. The place in the recording (next_, nextEvent_) and segmentStart_ carry over
 * restarts, so EndEngine must run on the old engine before Begin runs on the new one. The checksum
 * functions sum up both stores so that two runs can be compared.
 */
#include "player/ReplayDriver.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <ostream>

#include "engine/input/InputSystem.h"
#include "services/ServiceHub.h"
#include "services/ServiceProfile.h"
#include "services/consent/ConsentClient.h"
#include "game/framework/Preferences.h"
#include "player/Version.h"
#include "player/FrameHooks.h"
#include "player/RecordedClock.h"
#include "player/RecordingFormat.h"

namespace player {

namespace {

constexpr const char* kSettingsFile = "settings.json";
constexpr const char* kSharedPrefsFile = "shared_prefs.json";

// A new file only (O_EXCL: never through a link, never over something there).
bool WriteFile(const std::filesystem::path& file, const std::string& text, std::string& error) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  bool ok = fd >= 0;
  // One write may take only part of the text: of 10 bytes it may take 4, and the next pass goes on
  // from offset 4. Empty text skips the loop and leaves an empty file.
  for (size_t off = 0; ok && off < text.size();) {
    ssize_t n = ::write(fd, text.data() + off, text.size() - off);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) off += static_cast<size_t>(n);
  }
  if (!ok) error = "cannot write " + file.string() + ": " + std::strerror(errno);
  // close can report a write error that came late, so it counts as a failure too, but never
  // replaces an earlier error.
  if (fd >= 0 && ::close(fd) != 0 && ok) {
    error = "cannot write " + file.string() + ": " + std::strerror(errno);
    ok = false;
  }
  return ok;
}

// Every name the game keeps in a data folder: a replay's folder holds none of them yet.
constexpr const char* kGameEntries[] = {"settings.json",  "settings.json.bak", "shared_prefs.json",
                                        "shared_prefs.json.bak", "events.jsonl", "events.jsonl.1",
                                        "outwit.lock"};

// FNV-1a, 64 bits.
struct Fnv {
  uint64_t h = 1469598103934665603ull;
  void Bytes(const void* data, size_t n) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  }
  void Text(const std::string& s) {
    // The length goes in first, so that "ab" then "c" hashes differently from "a" then "bc".
    uint64_t n = s.size();
    Bytes(&n, sizeof n);
    Bytes(s.data(), s.size());
  }
};

void HashStore(Fnv& fnv, const eng::SettingsStore& store) {
  uint64_t n = store.values().size();
  fnv.Bytes(&n, sizeof n);
  for (const auto& [key, value] : store.values()) {
    fnv.Text(key);
    // The type's index in the variant is hashed before the value, so an int and a float with the
    // same number do not pass for each other.
    char type = static_cast<char>('0' + value.index());
    fnv.Bytes(&type, 1);
    if (auto* i = std::get_if<int>(&value)) {
      int64_t v = *i;
      fnv.Bytes(&v, sizeof v);
    } else if (auto* f = std::get_if<float>(&value)) {
      // The exact bits are hashed, so the smallest difference counts, and 0.0 differs from -0.0.
      uint32_t bits = std::bit_cast<uint32_t>(*f);
      fnv.Bytes(&bits, sizeof bits);
    } else {
      fnv.Text(std::get<std::string>(value));
    }
  }
}

}  // namespace

std::optional<Recording> LoadRecording(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read the recording " + file.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  auto result = ReadRecording(in);
  if (!result.recording) {
    error = file.string() + ": " + result.error;
    return std::nullopt;
  }
  if (result.recording->start.version != kVersion) {
    error = fmt::format("{}: recorded with Outwit {}, this is Outwit {}: replay it with the version that made it",
                        file.string(), result.recording->start.version, kVersion);
    return std::nullopt;
  }
  // An entry passes only as "ads" or "consent" with a profile known under that name; another
  // service name is refused as well.
  for (const auto& [service, profile] : result.recording->start.services)
    if (!(service == "ads" && svc::ServiceProfile::Named(profile)) &&
        !(service == "consent" && svc::ConsentProfile::Named(profile))) {
      error = fmt::format("{}: the recording's {} service profile \"{}\" is not one this game has", file.string(),
                          service, profile);
      return std::nullopt;
    }
  return std::move(result.recording);
}

PlayerOptions ReplayDriver::StartOptions(const PlayerOptions& options) const {
  PlayerOptions o = options;
  o.seed = rec_.start.seed;
  // A service the recording does not list keeps the profile from the caller's options.
  if (auto it = rec_.start.services.find("ads"); it != rec_.start.services.end()) o.ads = it->second;
  if (auto it = rec_.start.services.find("consent"); it != rec_.start.services.end()) o.consent = it->second;
  o.network = rec_.start.networkReachable ? "on" : "off";  // the recording holds the network
  o.memoryMB = rec_.start.memoryMB;
  o.level.reset();  // a --level of the recorded run is in its stored state already
  o.reset = false;
  o.autoplay = false;
  return o;
}

bool ReplayDriver::PrepareDataFolder(const std::filesystem::path& dir, std::string& error) const {
  // All names are checked before anything is written, so a refused folder is left as it was. Only
  // ENOENT counts as absent.
  for (const char* name : kGameEntries) {
    struct stat st {};
    if (::lstat((dir / name).c_str(), &st) == 0 || errno != ENOENT) {  // links count, dangling or not
      error = "the replay's data folder " + dir.string() + " already holds " + name +
              "; a replay starts from the recorded state, so give an empty or new folder";
      return false;
    }
  }
  // A store the recording lacks gets no file. If the second write fails, the first file stays
  // behind.
  if (rec_.start.settings && !WriteFile(dir / kSettingsFile, *rec_.start.settings, error)) return false;
  if (rec_.start.sharedPrefs && !WriteFile(dir / kSharedPrefsFile, *rec_.start.sharedPrefs, error)) return false;
  return true;
}

void ReplayDriver::Begin(eng::Engine& engine) {
  engine.platform().networkReachable = rec_.start.networkReachable;
  // segmentStart_ is 0 for the first engine; after a restart it holds the real seconds of the
  // engines before, so the clock goes on instead of starting over.
  PinRecordedClock(engine, rec_.start.clockStartMicros, segmentStart_);
  // A new process starts with the game's process-wide flags as they are at start-up.
  Preferences::isPause = false;
  Preferences::iskeyboardInput = true;
  focus_ = FocusPause();
}

bool ReplayDriver::RestartDue() const {
  // next_ moves on only when its frame number is reached exactly, so the list must ascend: an
  // entry already passed would hold up all those after it.
  if (next_ >= rec_.frames.size() || rec_.frames[next_].frame != frame_ + 1) return false;
  const auto& events = rec_.frames[next_].events;
  return nextEvent_ < events.size() && events[nextEvent_].kind == RecordedEvent::Kind::Restart;
}

void ReplayDriver::EndEngine(eng::Engine& engine) {
  // Reads the old engine's time, so that engine must still exist.
  segmentStart_ += engine.time().realtime;
  // Steps past the Restart just carried out. With events Restart, Restart, Input, two calls bring
  // nextEvent_ to 2, and BeforeFrame starts at the Input. RestartDue must be asked before this
  // call, as its answer may change here.
  if (RestartDue()) ++nextEvent_;
}

float ReplayDriver::BeforeFrame(eng::Engine& engine) {
  uint64_t frame = ++frame_;
  if (next_ < rec_.frames.size() && rec_.frames[next_].frame == frame) {
    const RecordedFrame& f = rec_.frames[next_++];
    // Events before this index were used up by restarts. nextEvent_ goes back to 0 because next_
    // already points at the following entry.
    size_t first = nextEvent_;
    // The form is answered before the loop, so the recorded store values are written after
    // whatever the answer stored.
    AnswerConsentForm(engine, f, first);
    nextEvent_ = 0;
    // Kept for frames that are not listed: with frame 1 at 0.016 and frame 4 at 0.033, frames 2
    // and 3 also return 0.016.
    dt_ = f.dt;
    auto& input = engine.system<eng::InputSystem>();
    for (size_t i = first; i < f.events.size(); ++i) {
      const RecordedEvent& e = f.events[i];
      auto& store = e.store == RecordedEvent::Store::Settings ? engine.settings() : engine.sharedPreferences();
      switch (e.kind) {
        case RecordedEvent::Kind::Restart: break;  // the caller restarts before the frame (RestartDue)
        case RecordedEvent::Kind::SceneLoad: engine.LoadScene(e.name); break;
        case RecordedEvent::Kind::StoreDelete: store.DeleteKey(e.name); break;
        case RecordedEvent::Kind::StoreSet:
          if (auto* n = std::get_if<int>(&e.value)) store.SetInt(e.name, *n);
          else if (auto* x = std::get_if<float>(&e.value)) store.SetFloat(e.name, *x);
          else store.SetString(e.name, std::get<std::string>(e.value));
          break;
        case RecordedEvent::Kind::Input: input.Feed(e.input); break;
        case RecordedEvent::Kind::LowMemory: engine.platform().lowMemory.Emit(); break;
        case RecordedEvent::Kind::AppPause: engine.platform().applicationPause.Emit(e.paused); break;
        case RecordedEvent::Kind::AdClose:
          if (auto* hub = engine.findSystem<svc::ServiceHub>()) hub->screen().PressClose();
          break;
        case RecordedEvent::Kind::Focus:
          // The signal goes out only on a real change of focus, and the old state must be read
          // before SetFocused replaces it. The three setters run either way, since minimized or
          // background may have changed alone.
          if (e.focused != focus_.focused()) engine.platform().applicationFocus.Emit(e.focused);
          focus_.SetFocused(e.focused, engine.pauses());
          focus_.SetMinimized(e.minimized, engine.pauses());
          focus_.SetBackground(e.background, engine.pauses());
          break;
      }
    }
  }
  // Done on every frame, listed or not. If earlier engines ran 30 s and this one 2.5 s, the clock
  // is pinned 32.5 s after the recorded start.
  PinRecordedClock(engine, rec_.start.clockStartMicros, segmentStart_ + engine.time().realtime);
  return dt_;
}

void ReplayDriver::AnswerConsentForm(eng::Engine& engine, const RecordedFrame& frame, size_t first) {
  auto* hub = engine.findSystem<svc::ServiceHub>();
  if (!hub || !hub->consentScreen().showing()) return;
  // The answer is in the recording as the purpose string it stored, before the frame in
  // which the player gave it: the form gets the same answer at the same moment.
  for (size_t i = first; i < frame.events.size(); ++i) {
    const RecordedEvent& e = frame.events[i];
    // What follows a restart belongs to the next engine, not to the form now on screen.
    if (e.kind == RecordedEvent::Kind::Restart) return;
    auto* purposes = std::get_if<std::string>(&e.value);
    if (e.kind == RecordedEvent::Kind::StoreSet && e.store == RecordedEvent::Store::SharedPrefs &&
        e.name == svc::kPurposeConsentsKey && purposes) {
      // Only a string equal to the profile's full consent string counts as a yes; any other stored
      // string is a no. The first match decides.
      hub->consentScreen().Choose(*purposes == hub->consentProfile().consentString);
      return;
    }
  }
}

std::string StoredStateChecksum(eng::Engine& engine) {
  Fnv fnv;
  HashStore(fnv, engine.settings());
  HashStore(fnv, engine.sharedPreferences());
  return fmt::format("{:016x}", fnv.h);
}

RecordedEnd EndOf(eng::Engine& engine) {
  return {StoredStateChecksum(engine), engine.time().time, engine.activeSceneName()};
}

std::string EndDifference(const RecordedEnd& a, const RecordedEnd& b) {
  std::string d;
  auto add = [&](std::string what) { d += (d.empty() ? "" : "; ") + what; };
  // A side without a checksum, game time or scene is not compared on that point, so an empty
  // result can also mean there was nothing to compare.
  if (!a.checksum.empty() && !b.checksum.empty() && a.checksum != b.checksum)
    add(fmt::format("stored state checksum {} instead of {}", b.checksum, a.checksum));
  // Compared exactly, not to the three decimals shown.
  if (a.gameTime && b.gameTime && *a.gameTime != *b.gameTime)
    add(fmt::format("{:.3f} s of game time instead of {:.3f}", *b.gameTime, *a.gameTime));
  if (a.scene && b.scene && *a.scene != *b.scene) add(fmt::format("scene {} instead of {}", *b.scene, *a.scene));
  return d;
}

// Needs the engine still running: time, scene and stores are read from it here.
void PrintReplayEnd(const ReplayDriver& replay, eng::Engine& engine, std::ostream& out) {
  out << fmt::format("replay: {} frames, {:.2f} s of game time\n", replay.frame(), engine.time().time);
  out << fmt::format("level reached: {} (list position {}, scene {})\n", Preferences::CurrentLevelNumberInfinite(),
                     Preferences::CurrentLevelNumber(), engine.activeSceneName());
  out << fmt::format("coins: {}\n", Preferences::CoinsAvailable());
  out << fmt::format("stored state checksum: {}\n", StoredStateChecksum(engine));
}

}  // namespace player
