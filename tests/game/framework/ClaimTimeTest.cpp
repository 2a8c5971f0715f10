// The stored claim time's text: exactly "YYYY-MM-DD HH:MM:SS", a real date and time of day,
// read back as written; spans in wall-clock hours across months, leap days and years.
#include <gtest/gtest.h>

#include "game/framework/ClaimTime.h"

namespace {

// Checks the claim-time text and the span calculation with tables of values. A parse row pairs a
// text with the date it must give, or with nullopt when it must be refused; accepted texts are
// also formatted back. A span row pairs two local times with the hours between them. The last test
// sends the real clock through the same format and parse path.
struct ParseCase {
  const char* text;
  std::optional<LocalDateTime> read;
};

class ClaimTimeParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ClaimTimeParse, ReadsOnlyARealLocalTimeInTheStoredForm) {
  const auto& c = GetParam();
  // Comparing optionals covers both outcomes at once: a refused text must give nullopt, and an
  // accepted one must match in its fields.
  EXPECT_EQ(claim_time::Parse(c.text), c.read) << c.text;
  if (c.read) {
    // Catches lost zero padding, for example year 1 written as "1" where the text has "0001".
    EXPECT_EQ(claim_time::Format(*c.read), c.text) << "reads back as written";
  }
}

// Most refused rows stay close to the valid form and break one rule. "+026" has the right length,
// but carries a sign that a lenient number parser would take; "2026-1-01" has real values but
// lacks a padding zero.
INSTANTIATE_TEST_SUITE_P(
    Texts, ClaimTimeParse,
    ::testing::Values(ParseCase{"2026-12-23 16:07:59", LocalDateTime{2026, 12, 23, 16, 7, 59}},
                      ParseCase{"2024-02-29 00:00:00", LocalDateTime{2024, 2, 29, 0, 0, 0}},
                      ParseCase{"0001-01-01 23:59:59", LocalDateTime{1, 1, 1, 23, 59, 59}},
                      ParseCase{"2025-02-29 10:00:00", std::nullopt},   // not a leap year
                      ParseCase{"2026-04-31 10:00:00", std::nullopt},   // April has 30 days
                      ParseCase{"2026-13-01 10:00:00", std::nullopt},
                      ParseCase{"2026-00-10 10:00:00", std::nullopt},
                      ParseCase{"2026-01-01 24:00:00", std::nullopt},
                      ParseCase{"2026-01-01 10:60:00", std::nullopt},
                      ParseCase{"2026-01-01 10:00:60", std::nullopt},
                      ParseCase{"0000-01-01 10:00:00", std::nullopt},
                      ParseCase{"2026-1-01 10:00:00", std::nullopt},
                      ParseCase{"2026-01-01 10:00:00 ", std::nullopt},  // trailing junk
                      ParseCase{"2026-01-01T10:00:00", std::nullopt},
                      ParseCase{"+026-01-01 10:00:00", std::nullopt},
                      ParseCase{"12/23/2026 4:07:59 PM", std::nullopt},
                      ParseCase{"", std::nullopt}));

// A span runs from the first time to the second, so it is negative when the second is earlier.
struct SpanCase {
  LocalDateTime from, to;
  double hours;
};

class ClaimTimeSpan : public ::testing::TestWithParam<SpanCase> {};

TEST_P(ClaimTimeSpan, CountsWallClockHoursWithFractions) {
  // Fractions count: 10:00 to 9:54 the next day is 23 h 54 min, and 23 + 54/60 = 23.9.
  EXPECT_DOUBLE_EQ(claim_time::HoursBetween(GetParam().from, GetParam().to), GetParam().hours);
}

// 28 February to 1 March is 48 h in 2024, which has a 29 February, and 24 h in 2025.
INSTANTIATE_TEST_SUITE_P(
    Spans, ClaimTimeSpan,
    ::testing::Values(SpanCase{{2026, 12, 23, 10, 0, 0}, {2026, 12, 24, 10, 0, 0}, 24.0},
                      SpanCase{{2026, 12, 23, 10, 0, 0}, {2026, 12, 24, 9, 54, 0}, 23.9},
                      SpanCase{{2026, 12, 31, 23, 0, 0}, {2027, 1, 1, 1, 0, 0}, 2.0},
                      SpanCase{{2024, 2, 28, 12, 0, 0}, {2024, 3, 1, 12, 0, 0}, 48.0},
                      SpanCase{{2025, 2, 28, 12, 0, 0}, {2025, 3, 1, 12, 0, 0}, 24.0},
                      SpanCase{{2026, 12, 24, 10, 0, 0}, {2026, 12, 23, 10, 0, 0}, -24.0}));

TEST(ClaimTime, TheLocalClockFormatsToWhatItReadsBack) {
  // The clock is read once and that value is used on both sides, so a second ticking over cannot
  // break the comparison.
  const auto now = claim_time::ToLocal(std::chrono::system_clock::now());
  EXPECT_EQ(claim_time::Parse(claim_time::Format(now)), now);
}

}  // namespace
