#include "game/framework/Preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "game/framework/Saturating.h"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();

// What a key may hold. Out of range: clamped into it (numbers), or the default (switches).
struct Range {
  const char* key;
  int defaultValue;
  int min;
  int max;
  // Decides how Fix repairs a number: true moves it to the nearest limit, false replaces it with
  // defaultValue.
  bool clamp;

  // Takes long long so that a stored float too large for int can be compared before it is
  // narrowed.
  bool Holds(long long v) const { return v >= min && v <= max; }
  int Fix(long long v) const { return clamp ? static_cast<int>(std::clamp<long long>(v, min, max)) : defaultValue; }
};

constexpr Range kMusic{Preferences::MusicKey, 1, 0, 1, false};
constexpr Range kSound{Preferences::SoundKey, 1, 0, 1, false};
constexpr Range kVibrate{Preferences::VibrateKey, 1, 0, 1, false};
constexpr Range kFullscreen{Preferences::FullscreenKey, 0, 0, 1, false};
constexpr Range kCoins{Preferences::coinsAvailableKey, 50, 0, kMax, true};
constexpr Range kLevel{Preferences::currentLevelKey, 1, 1, kMax, true};  // the list's end is the splash's check
constexpr Range kShownLevel{Preferences::currentLevelInfiniteKey, 1, 1, kMax, true};
constexpr Range kFinished{Preferences::hasLevelFinishedKey, 0, 0, 1, true};
// The default 0 lies below the first shown level, 1, so on a fresh store no level counts as paid.
constexpr Range kCredited{Preferences::coinsCreditedLevelKey, 0, 0, kMax, true};

std::string Span(const Range& r) { return std::to_string(r.min) + ".." + std::to_string(r.max); }

// Without a running engine (never in play) reads give the default and writes are dropped.
int Read(const Range& r) {
  auto* engine = eng::Engine::Current();
  if (!engine) return r.defaultValue;
  auto& store = engine->settings();
  const auto* stored = store.Find(r.key);
  // A missing key is normal: it gives the default without a report and without writing anything.
  if (!stored) return r.defaultValue;
  std::string was;
  int value = r.defaultValue;
  if (auto* i = std::get_if<int>(stored)) {
    if (r.Holds(*i)) return *i;
    was = std::to_string(*i);
    value = r.Fix(*i);
  } else if (auto* f = std::get_if<float>(stored); f && std::isfinite(*f)) {
    // A whole number written as a float (by hand, or by another tool) still means that number.
    const double whole = std::clamp(std::trunc(static_cast<double>(*f)), -1e18, 1e18);
    was = "the float " + std::to_string(*f);
    // 12.9 was cut to 12 above. The limit of 1e18 keeps the conversion to long long defined, since
    // a larger double might not fit. Infinity and NaN do not get here; they take the branch below
    // and become the default.
    value = r.Holds(static_cast<long long>(whole)) ? static_cast<int>(whole) : r.Fix(static_cast<long long>(whole));
  } else {
    was = "a value that is not a number";
  }
  engine->log().Problem(std::string("stored \"") + r.key + "\" holds " + was + " (expected " + Span(r) +
                        "): read as " + std::to_string(value));
  store.SetInt(r.key, value);  // mended once, so it is not reported every frame
  return value;
}

// Corrects and reports a bad value instead of failing, so callers get no sign that something else
// was stored.
void Write(const Range& r, int value) {
  auto* engine = eng::Engine::Current();
  if (!engine) return;
  if (!r.Holds(value)) {
    const int fixed = r.Fix(value);
    engine->log().Problem(std::string("refused to store ") + std::to_string(value) + " as \"" + r.key +
                          "\" (expected " + Span(r) + "): stored " + std::to_string(fixed));
    value = fixed;
  }
  engine->settings().SetInt(r.key, value);
}

// The level list the running game plays (kept by the engine, so a restart starts without one).
class RunningLevelList : public eng::EngineSystem {
 public:
  explicit RunningLevelList(eng::Engine&) {}
  LevelDatabaseRef list;
};

const std::vector<std::string>* RunningList(eng::Engine& engine) {
  auto* known = engine.findSystem<RunningLevelList>();
  return known && known->list ? &known->list->levelSceneNames : nullptr;
}

// The name of the level at `position` beside it, or no name when it cannot be known.
void StoreLevelName(eng::Engine& engine, int position) {
  auto* names = RunningList(engine);
  if (names && position >= 1 && position <= static_cast<int>(names->size()))
    engine.settings().SetString(Preferences::currentLevelNameKey, (*names)[static_cast<size_t>(position - 1)]);
  else
    engine.settings().DeleteKey(Preferences::currentLevelNameKey);
}

}  // namespace

int Preferences::MusicState() { return Read(kMusic); }
void Preferences::SetMusicState(int v) { Write(kMusic, v); }
int Preferences::SoundState() { return Read(kSound); }
void Preferences::SetSoundState(int v) { Write(kSound, v); }
int Preferences::VibrateState() { return Read(kVibrate); }
void Preferences::SetVibrateState(int v) { Write(kVibrate, v); }
int Preferences::FullscreenState() { return Read(kFullscreen); }
void Preferences::SetFullscreenState(int v) { Write(kFullscreen, v); }
int Preferences::CoinsAvailable() { return Read(kCoins); }
void Preferences::SetCoinsAvailable(int v) { Write(kCoins, v); }
int Preferences::CurrentLevelNumber() { return Read(kLevel); }
void Preferences::SetCurrentLevelNumber(int v) {
  Write(kLevel, v);
  if (auto* engine = eng::Engine::Current()) StoreLevelName(*engine, engine->settings().GetInt(kLevel.key, 1));
}

void Preferences::ResolveStoredLevel(LevelDatabaseRef list) {
  auto* engine = eng::Engine::Current();
  if (!engine || !list || list->levelSceneNames.empty()) return;
  engine->system<RunningLevelList>().list = list;
  auto& store = engine->settings();
  if (!store.HasKey(kLevel.key)) {
    store.DeleteKey(currentLevelNameKey);  // a first run: level 1, nothing to find
    return;
  }
  const auto& names = list->levelSceneNames;
  const int count = static_cast<int>(names.size());
  const int position = Read(kLevel);
  const auto* stored = store.Find(currentLevelNameKey);
  const auto* name = stored ? std::get_if<std::string>(stored) : nullptr;
  if (stored && !name) engine->log().Problem(std::string("stored \"") + currentLevelNameKey + "\" is not a level name: ignored");
  if (name) {
    auto it = std::find(names.begin(), names.end(), *name);
    if (it != names.end()) {
      const int at = static_cast<int>(it - names.begin()) + 1;
      if (at != position) {
        engine->log().Problem("the stored level " + std::to_string(position) + " (\"" + *name +
                              "\") is now at position " + std::to_string(at) + " of the level list: the game goes on there");
        store.SetInt(kLevel.key, at);
      }
      return;
    }
    engine->log().Problem("the stored level \"" + *name + "\" is no longer in the level list: the game goes on at its position " +
                          std::to_string(position));
  }
  // Past the list (it got shorter) counts as a played-through list: the splash starts it again.
  if (position > count)
    engine->log().Problem("the stored level " + std::to_string(position) + " is past the level list (" + std::to_string(count) +
                          " levels): the game starts again at level 1");
  StoreLevelName(*engine, position);
}
int Preferences::CurrentLevelNumberInfinite() { return Read(kShownLevel); }
void Preferences::SetCurrentLevelNumberInfinite(int v) { Write(kShownLevel, v); }
int Preferences::HasLevelFinished() { return Read(kFinished); }
void Preferences::SetHasLevelFinished(int v) { Write(kFinished, v); }
int Preferences::CoinsCreditedLevel() { return Read(kCredited); }

void Preferences::AddCoins(int coins) {
  const int now = CoinsAvailable();
  // Spending more than the balance leaves 0: 30 coins and -50 give 0. The addition saturates, so a
  // large grant cannot wrap to a negative sum.
  const int sum = std::max(0, SaturatingAdd(now, coins));
  // Testing coins > 0 first matters, because kMax minus a negative number would overflow.
  if (coins > 0 && now > kMax - coins)
    eng::Debug::LogWarning("coins are at their largest: " + std::to_string(coins) + " more are not counted");
  SetCoinsAvailable(sum);
}

bool Preferences::CreditLevelCoins(int play, int coins) {
  if (CoinsCreditedLevel() == play) {
    eng::Debug::Log("the coins of level " + std::to_string(play) + " were credited already");
    return false;
  }
  // Both values change within one frame, so the store writes them to disk together.
  AddCoins(coins);
  Write(kCredited, play);
  // A completed level's reward is on disk by the end of its frame, power loss included.
  if (auto* engine = eng::Engine::Current()) engine->settings().SyncFolderAtNextFlush();
  return true;
}
