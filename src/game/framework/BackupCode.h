#pragma once
// The progress backup code: a player's stored progress as a short text that survives being
// written down, read out or pasted ("OW1-7K2M-..."). Crockford base32 in groups of four, so
// 0/O and 1/I/L read the same and case does not matter; a CRC-16 at the end catches every
// mistyped character and every swap of two neighbours. The code is outside input: any text
// is read without a crash, and everything in it is range-checked.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backup_code {

// The version of the code's layout. A code of a later layout comes from a newer game.
inline constexpr int kFormatVersion = 1;
inline constexpr std::string_view kPrefix = "OW";

// What a code holds: the progress, the switches and the consent answer; never the event log.
struct ProgressRecord {
  int coins = 50;
  int currentLevel = 1;          // list position, 1-based
  int currentLevelInfinite = 1;  // the level number the player sees
  bool hasLevelFinished = false;
  int coinsCreditedLevel = 0;
  bool music = true;
  bool sound = true;
  bool vibration = true;
  bool ageAccepted = false;
  // The consent framework's purpose string ('0'/'1', purpose 1 first, up to kMaxPurposes),
  // nothing when the player has not answered the form.
  std::optional<std::string> purposeConsents;
  bool gdprApplies = false;

  bool operator==(const ProgressRecord&) const = default;
};

inline constexpr size_t kMaxPurposes = 32;

std::string Write(const ProgressRecord& record);

// Any bytes as a code: the checksum added, base32 in groups after the prefix. Write's last
// step; tests and tools make codes of other layouts with it.
std::string WriteBytes(std::vector<uint8_t> bytes);

enum class Problem {
  None,
  Empty,          // nothing but spaces and dashes
  NotACode,       // a character that no code has, or the wrong start
  Mistyped,       // the checksum does not match: a character was changed, left out or added
  NewerVersion,   // made by a newer version of the game
  OutOfRange,     // a value this game cannot hold (a level past the end of its list, ...)
};

struct ReadResult {
  std::optional<ProgressRecord> record;
  Problem problem = Problem::None;
  // What the player is told, one sentence.
  std::string message;
};

// Reads a code typed or pasted by the player; `levelCount` is the length of this game's level
// list. Spaces, dashes and line breaks anywhere are ignored.
ReadResult Read(std::string_view text, int levelCount);

}  // namespace backup_code
