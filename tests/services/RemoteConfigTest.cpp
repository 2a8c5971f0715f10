// The remote-config file: what the simulated server serves, and every way a file is refused.
#include <gtest/gtest.h>

#include "services/telemetry/TelemetryProfile.h"

namespace {

// Values come back as text whatever their JSON type: the number 90 reads as "90", 0.25 as "0.25"
// and true as "true". Keys that hold numbers may also be quoted in the file, as "targetAdLvl":"3"
// is here.
TEST(RemoteConfigFile, ReadsTheFetchOutcomeAndValuesOverTheServerDefaults) {
  std::string error;
  auto p = svc::ParseRemoteConfig(R"({"fetch":"slow","values":{"ab_test_group_name":"B","timer":90,
      "targetAdLvl":"3","custom_rev":0.25,"Revenue_OnImpression":"25","extra":true}})",
                                  error);
  // The lines below dereference p, so the test has to stop here if parsing failed.
  ASSERT_TRUE(p) << error;
  EXPECT_EQ(p->fetch, svc::FetchOutcome::Slow);
  EXPECT_EQ(p->values.at("ab_test_group_name"), "B");
  EXPECT_EQ(p->values.at("timer"), "90");
  EXPECT_EQ(p->values.at("targetAdLvl"), "3");
  EXPECT_EQ(p->values.at("custom_rev"), "0.25");
  EXPECT_EQ(p->values.at("extra"), "true");

  // With "fetch" left out the outcome is Success, and naming one value replaces only that value:
  // timer becomes "45" while the others keep their defaults.
  auto partial = svc::ParseRemoteConfig(R"({"values":{"timer":45}})", error);
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->fetch, svc::FetchOutcome::Success);
  EXPECT_EQ(partial->values.at("timer"), "45");
  EXPECT_EQ(partial->values.at("ab_test_group_name"), "default") << "keys the file leaves out keep the server's";
  EXPECT_EQ(partial->values.at("custom_rev"), "0.15");
}

TEST(RemoteConfigFile, RefusesMalformedFilesAndWrongTypesSayingWhy) {
  struct Case {
    const char* text;
    const char* why;  // a fragment of the error
  };
  // The rows go from broken syntax, through a wrong overall shape, to wrong single values. Quoting
  // a number is allowed, so "abc" is refused for its content and not for being a string, but the
  // bare number 7 is not accepted where text is wanted. In the raw string "a\nb" the backslash
  // reaches the JSON parser as an escape, so the JSON is valid and it is the decoded newline that
  // gets refused.
  const Case cases[] = {
      {"", "not valid JSON"},
      {R"({"values":{"timer":90,)", "not valid JSON"},
      {"[1,2]", "one JSON object"},
      {R"({"fetch":"sometimes"})", "\"fetch\" must be one of success, throttled, error, nonetwork, slow"},
      {R"({"fetch":3})", "\"fetch\" must be one of"},
      {R"({"values":[1]})", "\"values\" must be an object"},
      {R"({"timer":90})", "unknown member \"timer\""},
      {R"({"values":{"timer":"abc"}})", "\"timer\" must be a whole number, got \"abc\""},
      {R"({"values":{"timer":1.5}})", "\"timer\" must be a whole number"},
      {R"({"values":{"timer":-1}})", "\"timer\" must be between 0 and 86400"},
      {R"({"values":{"targetAdLvl":true}})", "\"targetAdLvl\" must be a whole number"},
      {R"({"values":{"custom_rev":"0,2"}})", "\"custom_rev\" must be a decimal number"},
      {R"({"values":{"custom_rev":"-1"}})", "\"custom_rev\" must not be negative"},
      {R"({"values":{"Revenue_OnImpression":"many"}})", "\"Revenue_OnImpression\" must be a whole number"},
      {R"({"values":{"ab_test_group_name":7}})", "\"ab_test_group_name\" must be text"},
      {R"({"values":{"ab_test_group_name":""}})", "must be 1 to 64 characters"},
      {R"({"values":{"ab_test_group_name":"a\nb"}})", "control character"},
      {R"({"values":{"other":{"a":1}}})", "\"other\" must be text, a number or true/false"},
  };
  for (const auto& c : cases) {
    // A new string for each row, so text left by an earlier row cannot satisfy the search.
    std::string error;
    EXPECT_FALSE(svc::ParseRemoteConfig(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.why), std::string::npos) << c.text << " -> " << error;
  }
  std::string error;
  // One byte over the limit, built from the constant so the case follows a change to it.
  EXPECT_FALSE(svc::ParseRemoteConfig(std::string(svc::kMaxRemoteConfigBytes + 1, ' '), error));
  EXPECT_FALSE(svc::LoadRemoteConfigFile("no/such/remote-config.json", error));
  // The whole text is compared, so the loader must replace whatever the previous call left in
  // error.
  EXPECT_EQ(error, "cannot be read");
}

}  // namespace
