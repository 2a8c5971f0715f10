// The lists of the documentation that mirror the code: the flag tables of the README and
// docs/player.md list exactly the flags the parser defines, and the README's fuzz targets
// are the build's, so a new one cannot go undocumented and a removed one cannot linger.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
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

// The build writes its fuzz targets to fuzz-targets.txt (scripts/fuzz.sh runs that list).
TEST(FuzzTargets, TheReadmeListsTheBuildsTargets) {
  std::ifstream built(std::string(OUTWIT_BINARY_DIR) + "/fuzz/fuzz-targets.txt");
  ASSERT_TRUE(built) << "the build's list of fuzz targets";
  std::set<std::string> targets;
  for (std::string line; std::getline(built, line);)
    if (!line.empty()) targets.insert(line);
  std::ifstream readme(std::string(OUTWIT_SOURCE_DIR) + "/README.md");
  std::string text((std::istreambuf_iterator<char>(readme)), std::istreambuf_iterator<char>());
  const auto from = text.find("<!-- fuzz targets -->"), to = text.find("<!-- end of fuzz targets -->");
  ASSERT_TRUE(from != std::string::npos && to != std::string::npos && from < to) << "the README's fuzz list";
  const std::string list = text.substr(from, to - from);
  std::set<std::string> listed;
  const std::regex name("`([a-z0-9_]+)`");
  for (std::sregex_iterator it(list.begin(), list.end(), name), end; it != end; ++it) listed.insert((*it)[1]);
  EXPECT_EQ(listed, targets);
  EXPECT_GE(targets.size(), 8u);
}

// The worked example of docs/game.md is the compiled files of docs/examples/, shown whole.
TEST(WorkedExample, ThePageShowsTheCompiledFiles) {
  auto read = [](const std::string& file) {
    std::ifstream in(std::string(OUTWIT_SOURCE_DIR) + "/" + file);
    EXPECT_TRUE(in) << file;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  const std::string page = read("docs/game.md");
  for (const char* file : {"game/levels/Level90_OpenDoor.h", "game/levels/Level90_OpenDoor.cpp",
                           "scenes/levels/Level90_OpenDoor.cpp"})
    EXPECT_NE(page.find("```cpp\n" + read(std::string("docs/examples/") + file) + "```"), std::string::npos)
        << "docs/game.md does not show docs/examples/" << file << " as it is";
}

}  // namespace
