/*
 * Checks the easing curves as pure functions from progress t to eased value, without an engine or
 * a tween. One parameterized suite runs every listed ease through its ends, a few middle points
 * and out-of-range input, and a second checks how the In, Out and InOut curves of a family relate
 * to each other. These relations hold for many wrong formulas too, so a table of known values pins
 * the actual shapes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Ease.h"

using eng::Ease;
using eng::EaseValue;

namespace {

// Written out by hand, so an ease added to the enum is not covered until it is listed here.
constexpr Ease kAllEases[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,     Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc,  Ease::InBack,     Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,   Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce, Ease::Flash,    Ease::InFlash,      Ease::OutFlash,   Ease::InOutFlash,
};

class EveryEase : public ::testing::TestWithParam<Ease> {};

TEST_P(EveryEase, EndsAreExactAndTheMiddleIsFinite) {
  Ease e = GetParam();
  // Exact equality, not nearness: a rounding error at t = 1 would leave whatever is being eased
  // slightly off its end value.
  EXPECT_EQ(EaseValue(e, 0), 0.0f);
  EXPECT_EQ(EaseValue(e, 1), 1.0f);
  for (float t : {0.25f, 0.5f, 0.75f}) {
    float v = EaseValue(e, t);
    EXPECT_TRUE(std::isfinite(v)) << t;
    EXPECT_GT(v, -0.5f) << t;  // back and elastic overshoot a little, nothing runs away
    EXPECT_LT(v, 1.5f) << t;
  }
  // Progress outside 0..1 is clamped.
  EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);
  EXPECT_EQ(EaseValue(e, 2.0f), 1.0f);
}

// The generator names each case after the enum's number, which is unique per ease and uses only
// characters that test names allow.
INSTANTIATE_TEST_SUITE_P(Eases, EveryEase, ::testing::ValuesIn(kAllEases),
                         [](const auto& p) { return std::to_string(static_cast<int>(p.param)); });

// Each family's Out curve mirrors its In curve: Out(t) = 1 - In(1 - t).
struct Family {
  Ease in, out, inOut;
  bool inOutIsHalves;  // InOut(t) = In(2t) / 2 on the first half (not for back and elastic,
                       // whose in-out form has its own overshoot and period)
};

class EachFamily : public ::testing::TestWithParam<Family> {};

TEST_P(EachFamily, OutMirrorsInAndInOutIsSymmetric) {
  Family f = GetParam();
  for (float t : {0.1f, 0.25f, 0.5f, 0.75f, 0.9f}) {
    // With quad at t = 0.25: Out gives 0.4375, and 1 - In(0.75) = 1 - 0.5625 = 0.4375.
    EXPECT_NEAR(EaseValue(f.out, t), 1 - EaseValue(f.in, 1 - t), 1e-5) << t;
    // Symmetry about the point (0.5, 0.5): for quad, InOut(0.25) = 0.125 and 1 - InOut(0.75) = 1 -
    // 0.875 = 0.125.
    EXPECT_NEAR(EaseValue(f.inOut, t), 1 - EaseValue(f.inOut, 1 - t), 1e-5) << t;
    // Limited to the first half because 2t passes 1 after it and would be clamped. The symmetry
    // check above covers the second half.
    if (f.inOutIsHalves && t <= 0.5f) {
      // For quad at t = 0.25: In(0.5) / 2 = 0.25 / 2 = 0.125.
      EXPECT_NEAR(EaseValue(f.inOut, t), EaseValue(f.in, 2 * t) / 2, 1e-5) << t;
    }
  }
  // Symmetry already forces the middle to 0.5, but this holds it to a tighter tolerance.
  EXPECT_NEAR(EaseValue(f.inOut, 0.5f), 0.5f, 1e-6);
}

// Flash is also marked false, so its InOut curve is held only to symmetry, like back and elastic.
INSTANTIATE_TEST_SUITE_P(Families, EachFamily,
                         ::testing::Values(Family{Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
                                           Family{Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
                                           Family{Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
                                           Family{Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
                                           Family{Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, true},
                                           Family{Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
                                           Family{Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
                                           Family{Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
                                           Family{Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
                                           Family{Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
                                           Family{Ease::InFlash, Ease::OutFlash, Ease::InOutFlash, false}));

struct Known {
  Ease ease;
  float t, value;
};

TEST(Ease, KnownMidpoints) {
  // Worked values: InExpo is 2^(10t - 10), so 2^-5 = 0.03125 at the middle; OutBounce starts as
  // 7.5625 t^2, so 0.4726563 at 0.25; InBounce at the middle is 1 - 0.765625 = 0.234375.
  const Known cases[] = {
      {Ease::Linear, 0.25f, 0.25f},         {Ease::InQuad, 0.5f, 0.25f},           {Ease::OutQuad, 0.25f, 0.4375f},
      {Ease::InCubic, 0.5f, 0.125f},        {Ease::InQuart, 0.5f, 0.0625f},        {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InSine, 0.5f, 0.2928932f},     {Ease::OutSine, 0.5f, 0.7071068f},     {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},      {Ease::InCirc, 0.5f, 0.1339746f},      {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBack, 0.5f, 1.0876975f},     {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.25f, 0.4726563f}, {Ease::InBounce, 0.5f, 0.234375f},     {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InElastic, 0.5f, -0.015625f},  {Ease::InOutElastic, 0.5f, 0.5f},
      // Flash: two blinks to the end and back before arriving (sin^2 of 2.5 half-waves).
      {Ease::Flash, 0.2f, 1.0f},            {Ease::Flash, 0.4f, 0.0f},             {Ease::Flash, 0.5f, 0.5f},
      {Ease::Flash, 0.6f, 1.0f},            {Ease::Flash, 0.8f, 0.0f},
  };
  // The table holds rounded decimals, hence the wider tolerance. The streamed number is the enum
  // value of the failing ease.
  for (const auto& c : cases)
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.value, 1e-4) << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, DefaultIsOutQuad) { EXPECT_EQ(eng::kDefaultEase, Ease::OutQuad); }

}  // namespace
