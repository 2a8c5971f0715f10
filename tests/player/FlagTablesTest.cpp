// The flag tables of the README and docs/player.md list exactly the flags the parser
// defines, so a new flag cannot go undocumented and a removed one cannot linger.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "player/CommandLine.h"

namespace {

// The flags named in the first column of a markdown table's rows ("| `--at SECONDS` | ...",
// "| `--events --json` | ...").
std::set<std::string> TableFlags(const std::string& file) {
  std::ifstream in(std::string(OUTWIT_SOURCE_DIR) + "/" + file);
  EXPECT_TRUE(in) << file;
  std::set<std::string> flags;
  const std::regex flag("[` ](--[a-z0-9-]+)");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("| `--", 0) != 0) continue;
    const std::string first = line.substr(0, line.find('|', 1));
    for (std::sregex_iterator it(first.begin(), first.end(), flag), end; it != end; ++it) flags.insert((*it)[1]);
  }
  return flags;
}

class FlagTable : public ::testing::TestWithParam<const char*> {};

TEST_P(FlagTable, ListsExactlyTheParsersFlags) {
  const auto defined = player::CommandLineFlags();
  const std::set<std::string> parser(defined.begin(), defined.end());
  const auto documented = TableFlags(GetParam());
  for (const auto& f : parser) EXPECT_TRUE(documented.count(f)) << f << " is not in the table of " << GetParam();
  for (const auto& f : documented) EXPECT_TRUE(parser.count(f)) << f << " is in the table of " << GetParam() << " only";
}

INSTANTIATE_TEST_SUITE_P(Docs, FlagTable, ::testing::Values("README.md", "docs/player.md"),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                           return std::string(p.param) == "README.md" ? std::string("Readme") : std::string("PlayerDoc");
                         });

}  // namespace
