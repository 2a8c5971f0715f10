// The dive: the pool raised above its mark when she lands is a win; at the mark or below
// she misses, cries in a loop under the cross and the level reloads.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/levels/Level36_DiveJump.h"
#include "game/levels/LevelPlayFixture.h"

namespace {

class DiveJump : public level_tests::LevelPlayFixture {
 protected:
  Level36_DiveJump& StartLevel() {
    Start(scenes::LevelScene("Level36_DiveJump"));
    level = h->FindFirst<Level36_DiveJump>();
    return *level;
  }
  float PoolY() { return Pos("Pool").y; }
  const eng::AudioSource* Source(const eng::AudioClipRef& clip) {
    for (auto* s : h->FindAll<eng::AudioSource>())
      if (s->clip() == clip && s->isPlaying()) return s;
    return nullptr;
  }
  eng::Handle<Level36_DiveJump> level;
};

TEST_F(DiveJump, PoolRaisedToItsShadowCatchesHerAndTheTickFollowsASecondLater) {
  auto& l = StartLevel();
  h.Drag(h.Get("Pool"), h.Get("PoolShadow").transform().position());
  EXPECT_GT(PoolY(), Level36_DiveJump::kPoolSafeY);
  h.Tap("JumpBtn");
  EXPECT_FALSE(Shown("GirlStanding"));
  EXPECT_TRUE(Shown("Girl"));
  EXPECT_TRUE(Playing(l.jumpClip));
  EXPECT_FALSE(l.jumpButton->interactable);
  EXPECT_FALSE(l.drag->is_dragable);
  h.Advance(0.5f);
  EXPECT_TRUE(Shown("WaterSplash"));
  EXPECT_TRUE(Playing(l.waterSplashClip));
  EXPECT_TRUE(h.RunUntil([&] { return Shown("GirlSuccess"); }, 0.3f));
  EXPECT_FALSE(Shown("Girl"));
  EXPECT_TRUE(Playing(l.girlHappyClip));
  EXPECT_TRUE(h.log().Contains("success"));
  h.Advance(0.9f);
  EXPECT_FALSE(TickShown()) << "the tick comes a second after she lands";
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 0.2f));
  EXPECT_TRUE(level) << "no reload after a win";
}

TEST_F(DiveJump, EveryFrameLogsThePoolHeight) {
  StartLevel();
  h.Frames(3);
  EXPECT_GE(h.log().Count("pool position : -2.55"), 3u);
}

// Where the pool is when she jumps: left where it starts, or pushed up against a lift top
// lowered to the mark itself (the mark is not high enough).
struct MissCase {
  const char* label;
  bool toTheMark;
  bool fellShort;  // the pool well below her jump: the drop from its end is drawn
};

class DiveJumpMiss : public DiveJump, public ::testing::WithParamInterface<MissCase> {};

TEST_P(DiveJumpMiss, SheMissesCriesUnderTheCrossAndTheLevelReloads) {
  auto& l = StartLevel();
  if (GetParam().toTheMark) {
    l.drag->limits.maxLimit.y = Level36_DiveJump::kPoolSafeY;
    h.Drag(h.Get("Pool"), h.Get("PoolShadow").transform().position());
    ASSERT_FLOAT_EQ(PoolY(), Level36_DiveJump::kPoolSafeY);
  }
  h.Tap("JumpBtn");
  h.Tap("JumpBtn");  // a second press does nothing: the button is off
  EXPECT_TRUE(h.RunUntil([&] { return Shown("GirlFail"); }, 1));
  EXPECT_FALSE(Shown("Girl"));
  EXPECT_FALSE(Shown("GirlSuccess"));
  EXPECT_NEAR(Pos("WaterTopFail").y, Pos("WaterTopPos").y, 1e-4f) << "the water closes over her in the pool";
  EXPECT_NEAR(Pos("WaterLayerFail").y, Pos("WaterLayerPos").y, 1e-4f);
  EXPECT_EQ(Shown("FallDot"), GetParam().fellShort) << "the drop from the end of her jump says why she cries";
  EXPECT_FALSE(CrossShown());
  EXPECT_TRUE(h.RunUntil([&] { return CrossShown(); }, 0.6f));
  auto* cry = Source(l.girlSadClip);
  ASSERT_NE(cry, nullptr);
  EXPECT_TRUE(cry->loop());
  EXPECT_FLOAT_EQ(cry->volume(), 0.5f);
  EXPECT_TRUE(h.RunUntil([&] { return !level; }, 2.5f)) << "reloads 2.5 s after the miss";
  h.Frame();
  EXPECT_TRUE(Shown("GirlStanding")) << "the reload puts her back on the board";
}

INSTANTIATE_TEST_SUITE_P(PoolHeights, DiveJumpMiss,
                         ::testing::Values(MissCase{"LeftAtTheBottom", false, true},
                                           MissCase{"ExactlyAtTheMark", true, false}),
                         [](const auto& param) { return std::string(param.param.label); });

}  // namespace
