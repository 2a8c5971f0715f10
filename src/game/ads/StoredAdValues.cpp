/*
 * Reads numbers from the settings store and repairs bad ones in place. An unacceptable value is
 * logged, overwritten with a valid one, and that replacement is returned, so the next read finds
 * it in order. ReadCount and ReadRevenue take a missing key as zero and write nothing, while
 * ReadPin treats it like a bad value.
 */
#include "game/ads/StoredAdValues.h"

#include <limits>
#include <variant>

#include "engine/core/Engine.h"
#include "game/ads/AdCaller.h"

namespace stored_ad_values {

int64_t ReadPin(eng::Engine& engine, const std::string& key, int64_t lo, int64_t hi, int64_t current) {
  auto& store = engine.settings();
  const std::string text = store.GetString(key, "");
  // Both bounds are accepted: with 0..100, "100" is returned and "101" is replaced by current.
  if (auto v = ParseWhole(text); v && *v >= lo && *v <= hi) return *v;
  engine.log().Problem("stored \"" + key + "\" holds \"" + text.substr(0, 40) + "\" (expected " +
                       std::to_string(lo) + ".." + std::to_string(hi) + "): pinned afresh to " +
                       std::to_string(current));
  store.SetString(key, std::to_string(current));
  return current;
}

int ReadCount(eng::Engine& engine, const std::string& key) {
  auto& store = engine.settings();
  const auto* stored = store.Find(key);
  if (!stored) return 0;
  // A value stored as another type gives null here, so it is reset just like a negative count.
  if (auto* i = std::get_if<int>(stored); i && *i >= 0) return *i;
  engine.log().Problem("stored \"" + key + "\" is not a count from 0 up: read as 0");
  store.SetInt(key, 0);
  return 0;
}

int Next(int count) { return count < std::numeric_limits<int>::max() ? count + 1 : count; }

double ReadRevenue(eng::Engine& engine, const std::string& key) {
  auto& store = engine.settings();
  if (!store.HasKey(key)) return 0;
  const std::string text = store.GetString(key, "");
  if (auto v = AdCaller::ParseStoredRevenue(text); v && *v >= 0) return *v;
  engine.log().Problem("stored \"" + key + "\" holds \"" + text.substr(0, 40) +
                       "\" (expected a revenue from 0 up): read as 0");
  store.SetString(key, "0");
  return 0;
}

}  // namespace stored_ad_values
