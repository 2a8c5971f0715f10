// The progress backup code reader: any text gives a record or a refusal with a message,
// never a crash; whatever it accepts is within range and writes back to the same record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzRequire.h"
#include "game/framework/BackupCode.h"

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto r = backup_code::Read(text, 71);
  Require(r.record.has_value() == (r.problem == backup_code::Problem::None));
  Require(r.record.has_value() || !r.message.empty());
  if (r.record) {
    const auto& p = *r.record;
    Require(p.coins >= 0 && p.currentLevel >= 1 && p.currentLevel <= 71 && p.currentLevelInfinite >= 1);
    Require(p.coinsCreditedLevel >= 0 && p.coinsCreditedLevel <= p.currentLevelInfinite);
    Require(!p.purposeConsents || (!p.purposeConsents->empty() && p.purposeConsents->size() <= backup_code::kMaxPurposes));
    auto again = backup_code::Read(backup_code::Write(p), 71);
    Require(again.record && *again.record == p);
  }
  return 0;
}
