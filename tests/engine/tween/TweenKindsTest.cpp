// End states and paths of each kind of tween.
#include "TweenScene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

using namespace eng;
using tween_test::TweenScene;

namespace {

TEST_F(TweenScene, WorldMovesAreInWorldUnitsUnderAMovedParent) {
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetLocalScale({2, 2, 1});
  Tweens::Move(child->transform(), {12, 4, 0}, 0.1f);
  Tweens::LocalMove(thing->transform(), {1, 1, 0}, 0.1f);
  Run(0.2f);
  EXPECT_TRUE(NearlyEqual(child->transform().position(), {12, 4, 0}));
  // The parent sits at x = 10 with scale 2, so world (12, 4) is local ((12 - 10) / 2, 4 / 2) = (1,
  // 2).
  EXPECT_TRUE(NearlyEqual(child->transform().localPosition(), {1, 2, 0}));
}

TEST_F(TweenScene, SingleAxisMovesLeaveTheOtherAxesToOthers) {
  t().SetLocalPosition({0, 5, 7});
  // Both moves act on one position. If a move wrote back the whole vector it read at its start, it
  // would keep resetting y to 5.
  Tweens::LocalMoveX(t(), 2, 0.2f);
  Tweens::LocalMoveY(t(), -1, 0.4f).SetEase(Ease::Linear);
  h.Frame(kStep);  // creation frame
  Run(0.2f);
  EXPECT_FLOAT_EQ(t().localPosition().x, 2);
  // From 5 to -1 in 0.4 s, half way is 5 - 3 = 2.
  EXPECT_NEAR(t().localPosition().y, 2, 1e-3) << "the y move is half way, not undone by the x move";
  EXPECT_FLOAT_EQ(t().localPosition().z, 7);
  Run(0.2f);
  EXPECT_EQ(t().localPosition(), Vec3(2, -1, 7));

  // The splash bar: world x to 0, y and z stay.
  child->transform().SetPosition({-4, 3, 1});
  Tweens::MoveX(child->transform(), 0, 0.3f).SetEase(Ease::Linear);
  // Longer than the 0.3 s move because the creation frame makes no progress.
  Run(0.4f);
  EXPECT_TRUE(NearlyEqual(child->transform().position(), {0, 3, 1}));
}

TEST_F(TweenScene, JumpArcsThroughItsHopsAndLandsOnTheTarget) {
  struct Case {
    int hops;
    float power;
  } cases[] = {{1, 2.0f}, {3, 0.5f}};
  for (const auto& c : cases) {
    t().SetLocalPosition({});
    Tweens::LocalJump(t(), {4, 0, 0}, c.power, c.hops, 1).SetEase(Ease::Linear);
    h.Frame(kStep);
    float peak = 0;
    int landings = 0;
    float prevY = 0;
    // 100 frames of 0.01 s are the whole jump, so the last sample is taken at its end.
    for (int i = 0; i < 100; ++i) {
      h.Frame(kStep);
      float y = t().localPosition().y;
      peak = std::max(peak, y);
      // A landing is a fall from at or above 5 % of the jump power to below it, for example
      // through 0.1 when the power is 2. Comparing with the previous height counts each descent
      // once, and leaves out the low frames at the take-off.
      if (y < 0.05f * c.power && prevY >= 0.05f * c.power) ++landings;
      prevY = y;
    }
    // The frames may step over the exact top of a hop, so the highest sample can lie slightly
    // below the power.
    EXPECT_NEAR(peak, c.power, 0.01f) << c.hops;
    EXPECT_EQ(landings, c.hops);
    EXPECT_EQ(t().localPosition(), Vec3(4, 0, 0));
  }
  // World jump from a world start.
  child->transform().SetPosition({1, 1, 0});
  Tweens::Jump(child->transform(), {3, 1, 0}, 2, 1, 0.5f);
  Run(0.6f);
  EXPECT_TRUE(NearlyEqual(child->transform().position(), {3, 1, 0}));
}

TEST_F(TweenScene, PunchSwingsBothWaysDiesAwayAndEndsExactlyAtHome) {
  struct Case {
    float elasticity;
    bool goesBehind;
  } cases[] = {{1, true}, {0, false}};
  for (const auto& c : cases) {
    t().SetLocalPosition({2, 3, 0});
    Tweens::PunchPosition(t(), {8, 0, 0}, 1, 10, c.elasticity);
    // The start position is read in this frame and is the home that the punch swings around.
    h.Frame(kStep);
    float maxX = 2, minX = 2, lateMax = 0;
    for (int i = 0; i < 100; ++i) {
      h.Frame(kStep);
      float px = t().localPosition().x;
      maxX = std::max(maxX, px);
      minX = std::min(minX, px);
      // Tracks the largest distance from home during the last fifth of the punch, to either side.
      if (i >= 80) lateMax = std::max(lateMax, std::fabs(px - 2));
      EXPECT_FLOAT_EQ(t().localPosition().y, 3);
    }
    // The punch is 8 units from x = 2, so passing 7 means the first swing covers more than 5 of
    // them.
    EXPECT_GT(maxX, 2 + 5) << "the first swing goes most of the punch";
    // With elasticity 1 the swing must pass behind home to below 1.5. With elasticity 0 it must
    // not get that far back.
    EXPECT_EQ(minX < 2 - 0.5f, c.goesBehind) << c.elasticity;
    // 1.6 is a fifth of the 8-unit punch.
    EXPECT_LT(lateMax, 1.6f) << "swings die away";
    // Compared exactly, since a small remainder would add up when the same object is punched again
    // and again.
    EXPECT_EQ(t().localPosition(), Vec3(2, 3, 0)) << "exactly where it started";
  }
}

struct RotateCase {
  const char* name;
  float from, to;
  RotateMode mode;
  float midway;  // z at half time, read back in 0..360
};

// Uses WithParamInterface because TestWithParam would bring in a second ::testing::Test base
// beside the one from TweenScene.
class Rotations : public TweenScene, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(Rotations, TakeTheWayTheirModeSays) {
  const RotateCase& c = GetParam();
  t().SetLocalEulerAngles({0, 0, c.from});
  Tweens::LocalRotate(t(), {0, 0, c.to}, 1, c.mode).SetEase(Ease::Linear);
  h.Frame(kStep);
  Run(0.5f);
  // DeltaAngle compares around the circle, so a reading of 359.99 counts as 0.01 away from 0 and
  // not as almost a full turn.
  EXPECT_NEAR(DeltaAngle(c.midway, t().localEulerAngles().z), 0, 0.05f);
  Run(0.6f);
  // The difference on the circle also lets a target of -90 match a reading of 270, and 720 match
  // 0.
  EXPECT_NEAR(DeltaAngle(c.to, t().localEulerAngles().z), 0, 0.01f);
}

// Half-way values follow from the distance travelled. Fast from 350 to 10 goes +20 and passes 0;
// Fast from 0 to -90 is at -45, read as 315. FastBeyond360 takes the numbers literally: from 350
// to 10 it goes -340 and is at 350 - 170 = 180.
INSTANTIATE_TEST_SUITE_P(
    Modes, Rotations,
    ::testing::Values(RotateCase{"ShortWayAcrossZero", 350, 10, RotateMode::Fast, 0},
                      RotateCase{"ShortWayBack", 10, 350, RotateMode::Fast, 0},
                      RotateCase{"ShortWayFromNegative", 0, -90, RotateMode::Fast, 315},
                      RotateCase{"FullTurnsGoTheLongWay", 0, 350, RotateMode::FastBeyond360, 175},
                      RotateCase{"TwoTurns", 0, 720, RotateMode::FastBeyond360, 0},
                      RotateCase{"FullTurnFrom350", 350, 10, RotateMode::FastBeyond360, 180}),
    [](const auto& p) { return std::string(p.param.name); });

// The two-turn case above reads 0 both half way and at the end, just as a tween that did not move
// would. A quarter of the time gives 720 / 4 = 180, which shows real turning.
TEST_F(TweenScene, TwoTurnsPassEveryAngleTwice) {
  Tweens::LocalRotate(t(), {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  h.Frame(kStep);
  Run(0.25f);
  EXPECT_NEAR(t().localEulerAngles().z, 180, 0.05f);
}

TEST_F(TweenScene, WorldRotationUnderARotatedParent) {
  parent->transform().SetEulerAngles({0, 0, 90});
  Tweens::Rotate(child->transform(), {0, 0, 0}, 0.2f);
  Run(0.3f);
  EXPECT_NEAR(DeltaAngle(0, child->transform().eulerAngles().z), 0, 0.01f);
  // The parent adds 90 degrees, so a world angle of 0 needs a local one of -90, which reads back
  // as 270.
  EXPECT_NEAR(child->transform().localEulerAngles().z, 270, 0.01f);
}

TEST_F(TweenScene, ColourFadeAndFillOnEachVisual) {
  auto& image = thing->AddComponent<Image>();
  auto& text = parent->AddComponent<Text>();
  auto& renderer = child->AddComponent<SpriteRenderer>();
  image.color = Color(1, 0, 0, 1);
  Tweens::Fade(image, 0.2f, 0.1f);
  Tweens::Fade(text, 0, 0.1f);
  Tweens::Color(renderer, Color(0, 0, 1, 0.5f), 0.1f).SetEase(Ease::Linear);
  // Runs beside the fade on the same image: the two change different properties and must both
  // arrive.
  Tweens::Fill(image, 0.25f, 0.1f);
  h.Frame(kStep);
  Run(0.05f);
  // Half way from full white: red is (1 + 0) / 2 = 0.5, and alpha is (1 + 0.5) / 2 = 0.75.
  EXPECT_NEAR(renderer.color.r, 0.5f, 1e-4);
  EXPECT_NEAR(renderer.color.a, 0.75f, 1e-4);
  Run(0.1f);
  EXPECT_EQ(image.color.r, 1) << "a fade changes only the alpha";
  EXPECT_EQ(image.color.g, 0);
  EXPECT_NEAR(image.color.a, 0.2f, 1e-6);
  EXPECT_FLOAT_EQ(text.color.a, 0);
  EXPECT_EQ(renderer.color, Color(0, 0, 1, 0.5f));
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.25f);
}

TEST_F(TweenScene, AFadeAndAColourTweenOnOneGraphicDoNotUndoEachOther) {
  auto& image = thing->AddComponent<Image>();
  Tweens::Color(image, Color(0, 0, 0, 1), 0.2f);
  // For the first 0.1 s both tweens write the alpha. After the fade ends, the colour tween goes on
  // writing its own alpha up to the end.
  Tweens::Fade(image, 0, 0.1f);
  Run(0.3f);
  EXPECT_EQ(image.color, Color(0, 0, 0, 1)) << "the later-ending colour tween sets the alpha it was given";
}

TEST_F(TweenScene, FillStaysWithinZeroAndOne) {
  auto& image = thing->AddComponent<Image>();
  image.SetFillAmount(0.5f);
  Tweens::Fill(image, 3.0f, 0.1f).SetEase(Ease::OutBack);  // overshooting ease, out-of-range end
  // Each frame is checked, not only the last, because the overshoot happens on the way.
  for (int i = 0; i < 15; ++i) {
    h.Frame(kStep);
    EXPECT_GE(image.fillAmount(), 0.0f);
    EXPECT_LE(image.fillAmount(), 1.0f);
  }
  EXPECT_FLOAT_EQ(image.fillAmount(), 1);
}

TEST_F(TweenScene, RelativeEndValuesAreOffsetsFromTheStart) {
  auto& image = thing->AddComponent<Image>();
  image.SetFillAmount(0.5f);
  t().SetLocalPosition({1, 1, 0});
  // The end is start plus offset: (1, 1) + (2, -1) = (3, 0).
  Tweens::LocalMove(t(), {2, -1, 0}, 0.1f).SetRelative();
  // Here 0.5 - 0.25 = 0.25. Taken as an absolute end, -0.25 would be held at 0.
  Tweens::Fill(image, -0.25f, 0.1f).SetRelative();
  Run(0.2f);
  EXPECT_EQ(t().localPosition(), Vec3(3, 0, 0));
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.25f);
}

TEST_F(TweenScene, ScaleAndPunchScale) {
  // The callback starts the second scale from inside the first one's completion, and 0.3 s of
  // frames leaves room for both.
  Tweens::Scale(t(), Vec3(0.93f, 0.93f, 0), 0.15f).SetEase(Ease::Linear).OnComplete([this] {
    Tweens::Scale(t(), Vec3(1, 1, 0), 0.1f).SetEase(Ease::OutBack);
  });
  Run(0.3f);
  EXPECT_TRUE(NearlyEqual(t().localScale(), {1, 1, 0}));
  Tweens::PunchScale(child->transform(), {0.5f, 0.5f, 0}, 0.3f);
  Run(0.1f);
  // Guards against a punch that does nothing, which would pass the final check as well.
  EXPECT_NE(child->transform().localScale(), Vec3(1, 1, 1));
  Run(0.3f);
  EXPECT_EQ(child->transform().localScale(), Vec3(1, 1, 1));
}

TEST_F(TweenScene, GenericToReadsItsStartWhenItStarts) {
  float value = 2;
  Vec3 vec{1, 1, 1};
  // The getter must be called when the delay is over, not when the tween is created.
  Tweens::To(*thing, [&] { return value; }, [&](float v) { value = v; }, 4, 0.2f).SetEase(Ease::Linear).SetDelay(0.1f);
  Tweens::ToVector(*thing, [&] { return vec; }, [&](Vec3 v) { vec = v; }, {3, 5, 1}, 0.2f).SetEase(Ease::Linear);
  h.Frame(kStep);  // creation frame
  Run(0.05f);
  value = 0;  // changed during the delay: the tween starts from 0
  Run(0.15f);  // 0.1 s of delay, then half of the play
  // From 0 to 4, half way is 2. A start value of 2 read at creation would give 3 here.
  EXPECT_NEAR(value, 2, 1e-3);
  // The vector tween has no delay, so its 0.2 s are already over.
  EXPECT_TRUE(NearlyEqual(vec, {3, 5, 1}, 1e-3f));
  Run(0.2f);
  EXPECT_FLOAT_EQ(value, 4);
}

TEST_F(TweenScene, IncrementalLoopsAddUpColoursAndValues) {
  float v = 0;
  Tweens::To(*thing, [&] { return v; }, [&](float f) { v = f; }, 1, 0.1f).SetLoops(3, LoopType::Incremental);
  // Each loop starts where the last one ended and adds the same distance, so three loops of 1 end
  // at 3.
  Run(0.4f);
  EXPECT_FLOAT_EQ(v, 3);
}

}  // namespace
