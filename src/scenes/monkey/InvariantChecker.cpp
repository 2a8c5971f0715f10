/*
 * Watches the game's stored progress from frame to frame and records each breach as a finding.
 * Start takes the baseline from a fresh engine and must run again after every restart, since the
 * log and write counters it remembers belong to that engine. AfterFrame then compares the current
 * values with those of the frame before, and rereads the settings file when a write has happened.
 * Findings pile up across restarts.
 */
#include "scenes/monkey/InvariantChecker.h"

#include "engine/settings/SettingsFile.h"
#include "game/framework/CoinAnimator.h"
#include "game/framework/ShopManager.h"
#include "game/framework/Preferences.h"

namespace monkey {

namespace {

// The raw stored number (not through Preferences, which would mend what it reads).
long long Raw(const eng::SettingsStore& store, const char* key, long long absent) {
  // A missing key is normal in a new store and yields the caller's default; only a value of the
  // wrong type gives the out-of-range number.
  const auto* v = store.Find(key);
  if (!v) return absent;
  if (auto* i = std::get_if<int>(v)) return *i;
  return -999999;  // not a whole number: out of every range below
}

// Walks both sets in step, which relies on both iterating in the same key order. The size test
// comes first so that j cannot run past the end of b.
bool SameValues(const eng::SettingsValues& a, const eng::SettingsValues& b) {
  if (a.size() != b.size()) return false;
  for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
    if (i->first != j->first || !eng::SameSettingsValue(i->second, j->second)) return false;
  return true;
}

// The suffix and quotes show the type as well: int 1 gives 1, float 1 gives 1.000000f. Floats that
// differ only beyond the sixth decimal print alike.
std::string Show(const eng::SettingsValue& v) {
  if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&v)) return std::to_string(*f) + "f";
  return "\"" + std::get<std::string>(v) + "\"";
}

// The first key whose value differs ("absent" where one side lacks it).
std::string FirstDifference(const eng::SettingsValues& a, const eng::SettingsValues& b) {
  for (auto& [k, v] : a) {
    auto it = b.find(k);
    if (it == b.end()) return "\"" + k + "\": " + Show(v) + " against absent";
    if (!eng::SameSettingsValue(v, it->second)) return "\"" + k + "\": " + Show(v) + " against " + Show(it->second);
  }
  // Shared keys have all matched by now, so only keys that a lacks are left to find.
  for (auto& [k, v] : b)
    if (!a.count(k)) return "\"" + k + "\": absent against " + Show(v);
  return "none";
}

// The reward comes from the running scene's CoinAnimator, with 5 assumed where the scene has none.
int CoinsPerLevel(eng::Engine& engine) {
  auto* flight = engine.FindFirst<CoinAnimator>(true);
  return flight ? flight->coinsGive : 5;
}

}  // namespace

InvariantChecker::Progress InvariantChecker::Read(const eng::SettingsStore& s) {
  Progress p;
  p.coins = Raw(s, Preferences::coinsAvailableKey, 50);
  p.credited = Raw(s, Preferences::coinsCreditedLevelKey, 0);
  p.level = Raw(s, Preferences::currentLevelKey, 1);
  p.shown = Raw(s, Preferences::currentLevelInfiniteKey, 1);
  p.finished = Raw(s, Preferences::hasLevelFinishedKey, 0);
  return p;
}

void InvariantChecker::Add(eng::Engine& engine, uint64_t event, std::string what) {
  findings_.push_back({event, engine.activeSceneName(), std::move(what)});
}

void InvariantChecker::Start(eng::Engine& engine, uint64_t event, const eng::SettingsValues* before) {
  if (before && !SameValues(*before, engine.settings().values()))
    Add(engine, event, "the stored values did not come back unchanged after a restart (" +
                           FirstDifference(*before, engine.settings().values()) + ")");
  // The baseline equals the current values, so the AfterFrame call below can report values out of
  // range but no change. Problems and writes counted up to here are taken as already seen.
  last_ = Read(engine.settings());
  problemsSeen_ = engine.log().problemCount();
  writesSeen_ = engine.settings().writeCount();
  AfterFrame(engine, event);
}

void InvariantChecker::CheckStoreOnDisk(eng::Engine& engine, uint64_t event) {
  auto& store = engine.settings();
  // The file is read only when the write count has moved, which spares a disk read on every frame.
  // The count is stored before the checks, so a bad file is reported once per write.
  if (store.writeCount() == writesSeen_ || store.file().empty()) return;
  writesSeen_ = store.writeCount();
  auto file = eng::settings_file::Read(store.file(), eng::SettingsStore::kMaxFileBytes);
  if (file.state != eng::settings_file::ReadResult::State::Read)
    return Add(engine, event, "the settings file could not be read back after a write");
  auto parsed = eng::ParseSettings(file.bytes);
  if (parsed.outcome != eng::ParsedSettings::Outcome::Ok || !parsed.repairs.empty())
    return Add(engine, event, "the settings file does not parse cleanly: " + parsed.error);
  // While the store is dirty, memory holds changes the file has yet to receive, and a difference
  // is expected.
  if (!store.dirty() && !SameValues(parsed.values, store.values()))
    Add(engine, event, "the settings file differs from what the game holds (" +
                           FirstDifference(parsed.values, store.values()) + ")");
}

void InvariantChecker::AfterFrame(eng::Engine& engine, uint64_t event) {
  const Progress now = Read(engine.settings());
  auto say = [&](const std::string& what) { Add(engine, event, what); };
  if (now.coins < 0) say("coins are negative: " + std::to_string(now.coins));
  if (now.coins > last_.coins) {
    const long long gain = now.coins - last_.coins;
    // Besides a completion, only the shop grants coins, a fixed number at a time.
    auto granted = [](long long coins) { return coins >= 0 && coins % ShopManager::GRANT_COINS == 0; };
    // An unchanged credited level means no completion was paid, so the whole gain must be made of
    // shop grants.
    if (now.credited == last_.credited) {
      // The credited level may be the one shown now or the one shown a frame ago: a payment for
      // level 4 is accepted in the frame where the shown number turns from 4 to 5.
      if (!granted(gain)) say("coins rose by " + std::to_string(gain) + " without a completion");
    } else if (now.credited != now.shown && now.credited != last_.shown) {
      // (Coins in the air when Next loads the next scene are paid as the old scene goes.)
      say("coins credited for level " + std::to_string(now.credited) + " while level " + std::to_string(now.shown) +
          " is played");
    } else if (gain > CoinsPerLevel(engine) && !granted(gain - CoinsPerLevel(engine))) {
      say("a completion paid " + std::to_string(gain) + " coins");
    }
  }
  if (now.credited != last_.credited && now.credited <= last_.credited)
    say("the paid-play record went back from " + std::to_string(last_.credited) + " to " + std::to_string(now.credited));
  if (now.level < 1 || now.level > levelCount_) say("the stored level is " + std::to_string(now.level));
  // Unlike the stored level, the shown number has no upper limit here; it only has to start at 1
  // and never fall.
  if (now.shown < 1) say("the shown level number is " + std::to_string(now.shown));
  if (now.shown < last_.shown)
    say("the shown level number went back from " + std::to_string(last_.shown) + " to " + std::to_string(now.shown));
  if (now.finished != 0 && now.finished != 1) say("hasLevelFinishedKey is " + std::to_string(now.finished));
  // Several problems within one frame make one finding, which quotes the last line of the log.
  if (engine.log().problemCount() != problemsSeen_) {
    problemsSeen_ = engine.log().problemCount();
    std::string line = engine.log().lines().empty() ? std::string() : engine.log().lines().back().text;
    say("a data problem was reported: " + line);
  }
  CheckStoreOnDisk(engine, event);
  // Must come last, as the checks above need the old values. It moves on even after a breach, so a
  // bad change is reported once, while a value out of range is reported every frame it lasts.
  last_ = now;
}

}  // namespace monkey
