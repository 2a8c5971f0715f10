/*
 * Checks which load attempts a service profile lets fill, for named profiles, counted failures and
 * seeded random ones. Each sequence is drawn from a new dice built on the profile, so it starts
 * from the beginning and can be compared with another.
 */
#include "services/ServiceProfile.h"

#include <gtest/gtest.h>

namespace {

std::vector<bool> Outcomes(const svc::ServiceProfile& p, int n) {
  svc::ServiceDice dice(p);
  std::vector<bool> out;
  for (int i = 0; i < n; ++i) out.push_back(dice.NextLoadFills());
  return out;
}

TEST(ServiceProfile, NamedProfilesOfThePlayer) {
  for (const auto& name : svc::ServiceProfile::Names()) EXPECT_TRUE(svc::ServiceProfile::Named(name)) << name;
  EXPECT_FALSE(svc::ServiceProfile::Named("sometimes"));
  EXPECT_EQ(Outcomes(*svc::ServiceProfile::Named("fill"), 5), std::vector<bool>(5, true));
  EXPECT_EQ(Outcomes(*svc::ServiceProfile::Named("nofill"), 5), std::vector<bool>(5, false));
  EXPECT_EQ(Outcomes(*svc::ServiceProfile::Named("off"), 5), std::vector<bool>(5, false));
}

TEST(ServiceProfile, FailureModes) {
  svc::ServiceProfile p;
  p.failures = svc::FailureMode::EveryNth;
  p.failEveryNth = 3;
  // Counting starts at one, so with 3 the third and sixth loads fail.
  EXPECT_EQ(Outcomes(p, 6), (std::vector<bool>{true, true, false, true, true, false}));
  p.failures = svc::FailureMode::Every;
  EXPECT_EQ(Outcomes(p, 3), std::vector<bool>(3, false));
}

TEST(ServiceProfile, RandomFailuresFollowTheSeed) {
  auto a = *svc::ServiceProfile::Named("flaky", 7);
  auto b = *svc::ServiceProfile::Named("flaky", 7);
  auto c = *svc::ServiceProfile::Named("flaky", 8);
  auto oa = Outcomes(a, 64);
  EXPECT_EQ(oa, Outcomes(b, 64));
  EXPECT_NE(oa, Outcomes(c, 64));
  auto fills = std::count(oa.begin(), oa.end(), true);
  // Between 17 and 47 fills of 64 pass, a wide band around half. The seed is fixed, so the count
  // does not change from run to run.
  EXPECT_GT(fills, 16);
  EXPECT_LT(fills, 48);
}

}  // namespace
