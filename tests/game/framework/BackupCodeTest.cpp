// The progress backup code: what is written reads back as it was, and every code a player
// could mistype, a newer game wrote or this game cannot hold is refused with its reason.
#include "game/framework/BackupCode.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using backup_code::Problem;
using backup_code::ProgressRecord;

namespace {

// The level count passed to Read as the upper bound of currentLevel: 71 is accepted and 72
// refused. currentLevelInfinite may exceed it, as 88 does in Sample.
constexpr int kLevels = 71;

// Every value must stay within what Read accepts: level 17 is within 71, and the credited level 87
// does not pass the shown level 88. Raising the credited level alone to 89 would make the record
// unreadable.
ProgressRecord Sample() {
  ProgressRecord r;
  r.coins = 1234;
  r.currentLevel = 17;
  r.currentLevelInfinite = 88;
  r.hasLevelFinished = true;
  r.coinsCreditedLevel = 87;
  r.music = false;
  r.sound = true;
  r.vibration = false;
  r.ageAccepted = true;
  r.purposeConsents = "11110011011";
  r.gdprApplies = true;
  return r;
}

TEST(BackupCode, WhatIsWrittenReadsBackAsItWas) {
  ProgressRecord fresh;
  ProgressRecord large = Sample();
  large.coins = INT_MAX;
  large.currentLevel = kLevels;
  large.currentLevelInfinite = INT_MAX;
  large.coinsCreditedLevel = INT_MAX;
  large.purposeConsents = std::string(backup_code::kMaxPurposes, '1');
  ProgressRecord refused = Sample();
  // All zeros is an answer of its own, so its ten digits must come back in full and not shrink to
  // an empty or shorter string.
  refused.purposeConsents = "0000000000";
  for (const ProgressRecord& r : {fresh, Sample(), large, refused}) {
    std::string code = backup_code::Write(r);
    auto back = backup_code::Read(code, kLevels);
    ASSERT_TRUE(back.record) << code << ": " << back.message;
    EXPECT_EQ(*back.record, r) << code;
  }
  EXPECT_LE(backup_code::Write(Sample()).size(), 40u) << "short enough to write down";
}

TEST(BackupCode, AReadableCodeIsReadHoweverItIsTyped) {
  std::string code = backup_code::Write(Sample());
  std::string typed;
  for (char c : code) {
    if (c == '-') continue;
    char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Tests the digit before the lowered letter, so 0 is typed as o and 1 as l. A piece such as
    // "A1-0B" becomes "a l o b " with its dash gone.
    typed += (c == '0' ? 'o' : c == '1' ? 'l' : lower);  // the look-alikes read the same
    typed += ' ';
  }
  auto back = backup_code::Read("  " + typed + "\n", kLevels);
  ASSERT_TRUE(back.record) << typed << ": " << back.message;
  EXPECT_EQ(*back.record, Sample());
}

TEST(BackupCode, EveryChangedCharacterAndEverySwapIsCaught) {
  const std::string code = backup_code::Write(Sample());
  // These 32 characters leave out I, L, O and U. Look-alikes are kept out because they can read as
  // the right digit, and such a typo would rightly be accepted.
  const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  int tried = 0;
  // Starts at index 3, so the first three characters are left as they are and only the rest of the
  // code is altered.
  for (size_t i = 3; i < code.size(); ++i) {
    if (code[i] == '-') continue;
    for (char c : alphabet) {
      if (c == code[i]) continue;
      std::string typo = code;
      typo[i] = c;
      auto r = backup_code::Read(typo, kLevels);
      EXPECT_FALSE(r.record) << typo;
      ++tried;
    }
    // Steps over a dash to reach the neighbouring character: in "AB-CD", B at index 1 is swapped
    // with C at index 3.
    size_t next = i + 1 < code.size() && code[i + 1] == '-' ? i + 2 : i + 1;
    // Swapping two equal characters gives the same valid code back, so such pairs are skipped.
    if (next < code.size() && code[next] != code[i]) {
      std::string swapped = code;
      std::swap(swapped[i], swapped[next]);
      EXPECT_FALSE(backup_code::Read(swapped, kLevels).record) << swapped;
    }
  }
  // Guards against a loop that tried next to nothing. Each position gives 31 wrong characters, so
  // passing 500 takes at least 17 positions (17 × 31 = 527).
  EXPECT_GT(tried, 500);
  std::string shorter = code.substr(0, code.size() - 1);
  // A missing or an extra character must be reported as a typing mistake, not as text that is no
  // code at all.
  EXPECT_EQ(backup_code::Read(shorter, kLevels).problem, Problem::Mistyped);
  EXPECT_EQ(backup_code::Read(code + "A", kLevels).problem, Problem::Mistyped);
}

// Bytes as a code with a correct checksum, as a later or a broken writer would make it.
std::string Encode(std::vector<uint8_t> bytes) { return backup_code::WriteBytes(std::move(bytes)); }

// The cases built with Encode carry a correct checksum, so they get past the typing check and are
// refused for their content. Level bounds in the table depend on kLevels, so changing that
// constant means changing them too.
TEST(BackupCode, CodesThisGameCannotTakeAreRefusedWithTheirReason) {
  struct Case {
    const char* what;
    std::string text;
    Problem problem;
  };
  // version, coins, level, shown level, credited, flags (music, sound, vibration)
  const Case cases[] = {
      {"nothing typed", " - \n", Problem::Empty},
      {"another text", "hello world", Problem::NotACode},
      {"a letter no code has", "OW-ABCU-1234", Problem::NotACode},
      {"a newer game's code", Encode({2, 10, 1, 1, 0, 0x0E}), Problem::NewerVersion},
      {"version 0", Encode({0, 10, 1, 1, 0, 0x0E}), Problem::NotACode},
      {"a level past the list's end", Encode({1, 10, 72, 72, 0, 0x0E}), Problem::OutOfRange},
      {"level 0", Encode({1, 10, 0, 1, 0, 0x0E}), Problem::OutOfRange},
      {"credited a play not yet reached", Encode({1, 10, 3, 3, 4, 0x0E}), Problem::OutOfRange},
      {"coins past an int", Encode({1, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 1, 1, 0, 0x0E}), Problem::OutOfRange},
      {"a number that never ends", Encode({1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 1, 0, 0x0E}), Problem::NotACode},
      {"cut short", Encode({1, 10, 1}), Problem::NotACode},
      {"bytes left over", Encode({1, 10, 1, 1, 0, 0x0E, 7}), Problem::NotACode},
      {"an unknown switch", Encode({1, 10, 1, 1, 0, 0x8E}), Problem::NotACode},
      {"an empty consent answer", Encode({1, 10, 1, 1, 0, 0x2E, 0}), Problem::NotACode},
      {"a consent answer too long", Encode({1, 10, 1, 1, 0, 0x2E, 33, 0, 0, 0, 0, 0}), Problem::NotACode},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = backup_code::Read(c.text, kLevels);
    EXPECT_FALSE(r.record) << c.text;
    // The reason is compared as well as the refusal, since a case refused for the wrong reason
    // would otherwise pass unnoticed.
    EXPECT_EQ(r.problem, c.problem) << c.text << ": " << r.message;
    EXPECT_FALSE(r.message.empty());
  }
  // The plain form that most cases above vary in one place. That it reads shows that those cases
  // fail because of their change and not because of the hand-made layout.
  auto ok = backup_code::Read(Encode({1, 10, 1, 1, 0, 0x0E}), kLevels);
  ASSERT_TRUE(ok.record) << "a hand-made version 1 code reads: " << ok.message;
  EXPECT_EQ(ok.record->coins, 10);
}

}  // namespace
