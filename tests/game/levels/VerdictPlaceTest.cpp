// Where the verdict shows, played through the solve scripts: the HUD's place is the question
// card, which a plain card covers while the tick shows, so the tick never lands on the thing
// just solved; a level that names a place of its own keeps it; under a notch the verdict
// goes down with the question card.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RectTransform.h"
#include "game/levels/LevelPlayFixture.h"

namespace {

eng::Rect WorldRect(const eng::Object& o) {
  eng::Vec3 c[4];
  o.GetComponent<eng::RectTransform>()->GetWorldCorners(c);
  return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

bool Inside(const eng::Rect& inner, const eng::Rect& outer, float slack) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}

class VerdictPlace : public level_tests::LevelPlayFixture {
 protected:
  // The HUD's question card (one level carries it among its own UI).
  eng::Object& QuestionCard() {
    if (auto* card = h.Find("HUD/QuestionCard")) return *card;
    return h.Get("HUD/LevelUI/QuestionCard");
  }
  // The verdict picture once it is up at full size (the HUD's or a level's own), within 6 s.
  eng::Object* WaitForVerdict() {
    for (int i = 0; i < 6 * 60; ++i, h.Frame())
      for (const char* name : {"VerdictImage", "AnswerVerdict"})
        if (auto* o = h.Find(name); o && o->activeInHierarchy() && o->transform().localScale().x > 0.9f) return o;
    return nullptr;
  }
};

class OnTheQuestion : public VerdictPlace, public ::testing::WithParamInterface<const char*> {};

TEST_P(OnTheQuestion, TheTickCoversTheQuestionNotTheScene) {
  Preferences::iskeyboardInput = false;
  Start(scenes::LevelScene(GetParam()));
  PlaySolveScript();
  auto* verdict = WaitForVerdict();
  ASSERT_NE(verdict, nullptr) << "no verdict within 6 s";
  const eng::Rect card = WorldRect(QuestionCard());
  EXPECT_TRUE(Inside(WorldRect(*verdict), card, 0.05f)) << "the tick sits on the question card";
  EXPECT_TRUE(Shown("HUD/Verdict/VerdictCard")) << "and a plain card covers the question under it";
}

// The levels whose tick used to land on the answer (the face, the cowboy, the radish, the
// girl, the man, the bicycle, the kettle, the phone, the rainbow, the safe's keys, the cards,
// the squares to count, the kid).
INSTANTIATE_TEST_SUITE_P(Levels, OnTheQuestion,
                         ::testing::Values("Level14_BoyTaller", "Level61_Wanted", "Level64_Radish", "Level75_HiddenGirl",
                                           "Level59", "Level37", "Level31_TurnOffKettle", "Level8_FindPassword",
                                           "Level5_RainBow", "Level13_SnowMan", "Level16_SafeCode", "Level10",
                                           "Level11", "Level_28_Feb", "Level34", "Level35", "Level40", "Level56",
                                           "Level57"),
                         [](const auto& p) { return std::string(p.param); });

TEST_F(VerdictPlace, ALevelsOwnPlaceIsKeptWithoutTheCard) {
  for (const char* name : {"Level42", "Level6_ThiefCatch", "Level63_Clue", "Level23_BalloonSize"}) {
    SCOPED_TRACE(name);
    Start(scenes::LevelScene(name));
    PlaySolveScript();
    auto* verdict = WaitForVerdict();
    ASSERT_NE(verdict, nullptr) << "no verdict within 6 s";
    EXPECT_FALSE(Inside(WorldRect(*verdict), WorldRect(QuestionCard()), 0.05f));
    EXPECT_FALSE(Shown("HUD/Verdict/VerdictCard"));
  }
}

TEST_F(VerdictPlace, UnderANotchTheVerdictGoesDownWithTheQuestion) {
  h->platform().safeArea = {0, 100, 1080, 1620};  // 200 px cut off at the top
  Start(scenes::LevelScene("Level14_BoyTaller"));
  PlaySolveScript();
  auto* verdict = WaitForVerdict();
  ASSERT_NE(verdict, nullptr) << "no verdict within 6 s";
  EXPECT_TRUE(Inside(WorldRect(*verdict), WorldRect(QuestionCard()), 0.05f));
}

}  // namespace
