/*
 * Checks which addresses OpenURL hands to the urlOpener hook and what it leaves in openedUrls and
 * in the log. A table of addresses runs through one parameterized test whose hook captures its
 * argument. Two more tests cover a platform with no hook and a hook that fails or throws. Each
 * test builds its own Engine, so records and log lines from one case cannot satisfy another.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"

namespace {

struct UrlCase {
  const char* url;
  bool accepted;
};

class OpenUrl : public ::testing::TestWithParam<UrlCase> {};

TEST_P(OpenUrl, OnlyPlainWebAddressesReachTheBrowser) {
  eng::Engine engine;
  std::vector<std::string> handed;
  engine.platform().urlOpener = [&](const std::string& url, std::string&) {
    handed.push_back(url);
    return true;
  };
  const auto& c = GetParam();
  EXPECT_EQ(engine.platform().OpenURL(c.url), c.accepted);
  // A refused address must reach neither the hook nor openedUrls, so both counts stay 0; an
  // accepted one appears exactly once in each.
  EXPECT_EQ(handed.size(), c.accepted ? 1u : 0u);
  EXPECT_EQ(engine.platform().openedUrls.size(), c.accepted ? 1u : 0u);
  if (!c.accepted) {
    EXPECT_TRUE(engine.log().Contains("Not opening a web address"));
  }
}

INSTANTIATE_TEST_SUITE_P(Addresses, OpenUrl,
                         ::testing::Values(UrlCase{"https://outwit.example/privacy", true},
                                           UrlCase{"http://outwit.example/p?a=1&b=2", true},
                                           UrlCase{"file:///etc/passwd", false},
                                           UrlCase{"javascript:alert(1)", false},
                                           UrlCase{"https://x.example/a b", false},
                                           UrlCase{"https://x.example/\"; rm -rf ~", false},
                                           UrlCase{"https://x.example/$(id)`id`", false},
                                           UrlCase{"https://x.example/\x7f", false},
                                           UrlCase{"", false}));

// With no hook set, OpenURL still reports success, so callers and tests can run without a browser.
TEST(OpenUrlHook, WithoutAnOpenerTheRequestIsRecorded) {
  eng::Engine engine;
  EXPECT_TRUE(engine.platform().OpenURL("https://outwit.example/privacy"));
  ASSERT_EQ(engine.platform().openedUrls.size(), 1u);
  EXPECT_EQ(engine.platform().openedUrls[0], "https://outwit.example/privacy");
}

TEST(OpenUrlHook, ABrowserThatFailsOrThrowsIsALogLine) {
  eng::Engine engine;
  auto& p = engine.platform();
  p.urlOpener = [](const std::string&, std::string& error) {
    error = "no handler";
    return false;
  };
  EXPECT_FALSE(p.OpenURL("https://outwit.example/privacy"));
  EXPECT_TRUE(engine.log().Contains("Could not open https://outwit.example/privacy in the browser: no handler"));

  // The explicit bool return type is needed: the body only throws, so it would be deduced as void
  // and not fit the hook's type.
  p.urlOpener = [](const std::string&, std::string&) -> bool { throw std::runtime_error("exec failed"); };
  EXPECT_FALSE(p.OpenURL("https://outwit.example/privacy"));
  EXPECT_TRUE(engine.log().Contains("in the browser: exec failed"));
  EXPECT_EQ(p.openedUrls.size(), 2u);  // both were asked for
}

}  // namespace
