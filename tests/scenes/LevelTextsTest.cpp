// The level-texts table: what the format accepts, the faults it names by line, and the
// game's own table against the level list.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Graphic.h"
#include "scenes/Hud.h"
#include "scenes/LevelTexts.h"
#include "scenes/SceneCatalog.h"
#include "support/Harness.h"

namespace {

using scenes::ParseLevelTexts;

// ParseLevelTexts() turns a text of named blocks into a table from level name to question and
// hint, and throws an error with a line number at a fault. The format tests feed it small texts
// written in place, one good sample and one text for each fault. The later tests use the game's
// real table: it is matched against the level list in both directions, and then read through a HUD
// to see which texts it fills in.
TEST(LevelTextsFormat, ReadsBlocksPassingOverCommentsBlanksAndCarriageReturns) {
  // The sample mixes both kinds of line ending, puts the two keys in either order, varies the
  // blanks around '=' and ends without a newline, all of which must be accepted.
  const auto table = ParseLevelTexts(
      "# the game's texts\r\n"
      "\r\n"
      "[Level1]\r\n"
      "question =  Help the truck!  \r\n"
      "hint=Drag the donut. Then 1 + 1 = 2.\r\n"
      "\n"
      "[Level_2]  \n"
      "hint = Tap it.\n"
      "question = Wake the dog!");
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table.at("Level1").question, "Help the truck!");
  EXPECT_EQ(table.at("Level1").hint, "Drag the donut. Then 1 + 1 = 2.") << "only the first '=' splits";
  EXPECT_EQ(table.at("Level_2").question, "Wake the dog!");
  EXPECT_EQ(table.at("Level_2").hint, "Tap it.");
  EXPECT_TRUE(ParseLevelTexts("").empty());
}

// line counts from 1, and says is a piece of the expected message, so the rest of its wording may
// change freely.
struct Fault {
  const char* label;
  std::string text;
  size_t line;
  const char* says;
};
// GoogleTest finds this by the type of its argument and uses it to print the parameter, so a
// failing case shows its label.
void PrintTo(const Fault& f, std::ostream* os) { *os << f.label; }

class LevelTextsFault : public ::testing::TestWithParam<Fault> {};

TEST_P(LevelTextsFault, IsNamedWithItsLine) {
  const auto& f = GetParam();
  // The exception is caught by hand because its line and message are checked. Any other exception
  // type passes this handler and fails the test.
  try {
    ParseLevelTexts(f.text);
    FAIL() << "accepted";
  } catch (const scenes::LevelTextsError& e) {
    EXPECT_EQ(e.line, f.line) << e.what();
    EXPECT_NE(std::string(e.what()).find(f.says), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelTextsFault,
    ::testing::Values(Fault{"TextBeforeAnyBlock", "question = Q\n[A]\n", 1, "before the first"},
                      Fault{"UnclosedName", "[A\nquestion = Q\n", 1, "closed by ']'"},
                      Fault{"NameWithBlanks", "[Level 1]\n", 1, "letters, digits"},
                      Fault{"NameNotAtTheStartOfItsLine", "  [A]\nquestion = Q\nhint = H\n", 1, "starts its line"},
                      Fault{"EmptyName", "[]\n", 1, "letters, digits"},
                      Fault{"UnknownKey", "[A]\nanswer = 42\n", 2, "unknown key 'answer'"},
                      Fault{"LineWithoutKey", "[A]\njust words\n", 2, "expected"},
                      Fault{"EmptyText", "[A]\nquestion =   \n", 2, "empty"},
                      Fault{"SecondQuestion", "[A]\nquestion = Q\nquestion = R\nhint = H\n", 3, "a second question"},
                      Fault{"SecondBlock", "[A]\nquestion = Q\nhint = H\n[A]\n", 4, "a second block"},
                      Fault{"NoHintAtTheEnd", "[A]\nquestion = Q\n", 1, "both a question and a hint"},
                      Fault{"NoQuestionBeforeTheNext", "[A]\nhint = H\n[B]\nquestion = Q\nhint = H\n", 1,
                            "both a question and a hint"},
                      Fault{"TextTooLong", "[A]\nquestion = " + std::string(1001, 'x') + "\n", 2, "longer than"}),
    [](const ::testing::TestParamInfo<Fault>& p) { return std::string(p.param.label); });

// Checked in both directions: a level without texts fails in the first loop, and texts left behind
// by a renamed or removed level fail in the second.
TEST(GameLevelTexts, HoldExactlyTheLevelsOfTheList) {
  std::set<std::string> listed;
  for (const auto& level : scenes::LevelScenes()) {
    listed.insert(level.name);
    EXPECT_NE(scenes::FindLevelText(level.name), nullptr) << level.name << " has no texts";
  }
  for (const auto& [name, text] : scenes::GameLevelTexts())
    EXPECT_TRUE(listed.count(name)) << "texts for " << name << ", which the level list does not have";
  // An unknown name gives null, not an exception or an empty entry, so callers can test for it.
  EXPECT_EQ(scenes::FindLevelText("NoSuchLevel"), nullptr);
}

// The HUD takes from the table only what the level does not give itself.
TEST(GameLevelTexts, FillWhatTheHudIsNotGiven) {
  testing_support::Harness h;
  // The scene is registered under a real level's name, since that is how its texts are looked up.
  // Only the question is given, so the hint has to come from the table.
  h.Register("Level1_DonutLevel", [](eng::Engine& e) { scenes::BuildHud(e, {.question = "Its own question"}); });
  h.Load("Level1_DonutLevel");
  h.Frame();
  // The level's own question wins, although the table has one for this level too.
  EXPECT_EQ(h.Get("Question").GetComponent<eng::Text>()->text, "Its own question");
  EXPECT_EQ(h->FindFirst<HintManager>(true)->hint, scenes::FindLevelText("Level1_DonutLevel")->hint);
}

}  // namespace
