// The housekeeping objects in the real first scene and HUD: the HUD's top moved out of a
// notch, the low-memory answer, the scene-change log and the sorting-layer fix.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/housekeeping/FixSortingLayer.h"
#include "game/housekeeping/LowMemoryHandler.h"
#include "scenes/TestGame.h"
#include "services/ServiceHub.h"

using testing_support::Harness;
using namespace test_game;

namespace {

// The safe-area tests measure the HUD first on a plain screen and then on one with a notch, and
// compare the two positions. The Housekeeping fixture goes through Splash into a level, so its
// tests see the objects as they are after a scene change. Those tests emit the platform's
// low-memory signal and read the answer from the log, the recorded service events and the
// platform's own counters. The sorting-layer tool is tested by itself in a small scene made for
// it.
struct SafeAreaCase {
  const char* name;
  eng::Rect safeArea;
  float expectedDrop;
};

class SafeArea : public ::testing::TestWithParam<SafeAreaCase> {};

eng::Vec2 Anchored(Harness& h, const char* path) { return h.Get(path).GetComponent<eng::RectTransform>()->anchoredPosition(); }

TEST_P(SafeArea, TheHudTopDropsByTheUnsafeStripAtTheTop) {
  ResetFlags();
  // Declared outside the block so that the reference positions outlive the plain engine.
  eng::Vec2 bar, card;
  {  // where they are without a notch (one engine at a time)
    Harness plain;
    RegisterGame(plain, 1);
    plain.Load("TestLevel1");
    plain.Frame();
    bar = Anchored(plain, "HUD/TopBar");
    card = Anchored(plain, "HUD/QuestionCard");
  }

  Harness h;
  RegisterGame(h, 1);
  // Set before the scene loads, because the HUD reads the safe area once at its start and a later
  // change would not move it.
  h->platform().safeArea = GetParam().safeArea;
  h.Load("TestLevel1");
  h.Frame();
  // Anchored y grows upwards, so moving down by the strip means subtracting it.
  EXPECT_FLOAT_EQ(Anchored(h, "HUD/TopBar").y, bar.y - GetParam().expectedDrop);
  EXPECT_FLOAT_EQ(Anchored(h, "HUD/TopBar").x, bar.x);
  EXPECT_FLOAT_EQ(Anchored(h, "HUD/QuestionCard").y, card.y - GetParam().expectedDrop);
  // A shift applied again on later frames would add up during this second and fail the next check.
  h.Advance(1.0f);
  EXPECT_FLOAT_EQ(Anchored(h, "HUD/TopBar").y, bar.y - GetParam().expectedDrop) << "moved once, at the start";
}

// The drop is the screen height less the top edge of the safe area, whose y counts from the
// bottom. With a strip below, 60 + 1740 = 1800 and 1920 - 1800 = 120; with only the bottom strip,
// 60 + 1860 = 1920 gives 0, so a bottom strip alone must not move the top.
INSTANTIATE_TEST_SUITE_P(Screens, SafeArea,
                         ::testing::Values(SafeAreaCase{"NoNotch", {0, 0, 1080, 1920}, 0},
                                           SafeAreaCase{"Notch", {0, 0, 1080, 1800}, 120},
                                           SafeAreaCase{"NotchAndBottomStrip", {0, 60, 1080, 1740}, 120},
                                           SafeAreaCase{"BottomStripOnly", {0, 60, 1080, 1860}, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

class Housekeeping : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFlags();
    RegisterGame(h, 2);
    // Splash comes first so that the objects it keeps across scene loads are present in the level.
    h.Load("Splash");
    h.Frame();
    h.Load("TestLevel1");
    h.Frames(2);
  }
  // Counts the reports by service, event and report name together, so other telemetry recorded
  // along the way does not disturb the number.
  size_t LowMemoryReports() {
    size_t n = 0;
    for (auto& e : svc::ServiceHub::Of(h.engine()).events().recorded())
      if (e["service"] == "app-metrics" && e["event"] == "report_event" && e["args"]["name"] == "LowMemoryCallback") ++n;
    return n;
  }
  Harness h;
};

TEST_F(Housekeeping, LowMemoryIsAnsweredInEveryScene) {
  auto& p = h->platform();
  // The quality must start above 0, or the drop to 0 checked below would prove nothing.
  ASSERT_EQ(p.qualityLevel, 2);
  // The listeners run inside Emit(): the log line, the report and the lower quality are checked
  // before any frame passes. Only the unloading of assets is put off.
  p.lowMemory.Emit();
  EXPECT_EQ(h.log().Count("LOW MEMORY WARNING RECEIVED"), 1u);
  EXPECT_EQ(LowMemoryReports(), 1u);
  EXPECT_EQ(p.qualityLevel, 0);
  EXPECT_EQ(p.unloadUnusedAssetsCount, 0) << "the clean-up waits a frame";
  h.Frame();
  EXPECT_EQ(p.unloadUnusedAssetsCount, 1);

  // Two in a row run two clean-ups; a later scene still answers (the responder is kept).
  h.Load("TestLevel2");
  h.Frame();
  p.lowMemory.Emit();
  p.lowMemory.Emit();
  h.Frames(2);
  // One clean-up from the first warning plus two from the pair makes 3, so warnings close together
  // are not merged.
  EXPECT_EQ(p.unloadUnusedAssetsCount, 3);
  EXPECT_EQ(LowMemoryReports(), 3u);
  EXPECT_EQ(p.qualityLevel, 0);

  // Disabled, it no longer listens.
  h->FindFirst<LowMemoryHandler>()->SetEnabled(false);
  p.lowMemory.Emit();
  h.Frame();
  EXPECT_EQ(p.unloadUnusedAssetsCount, 3);
}

TEST_F(Housekeeping, AThrowingMetricsServiceDoesNotStopTheLowMemoryAnswer) {
  svc::TelemetryProfile broken;
  // The report to the metrics service now throws. The exception must not get out of the signal or
  // skip the steps that free memory.
  broken.throws = true;
  svc::ServiceHub::Of(h.engine()).SetTelemetryProfile(broken);
  h->platform().lowMemory.Emit();
  h.Frame();
  EXPECT_EQ(h->platform().qualityLevel, 0);
  EXPECT_EQ(h->platform().unloadUnusedAssetsCount, 1);
}

TEST_F(Housekeeping, EverySceneLoadIsLogged) {
  // The fixture has already loaded this level, after Splash, so its line is in the log before the
  // test acts.
  EXPECT_EQ(h.log().Count("Scene changed to: TestLevel1"), 1u);
  h.Load("TestLevel2");
  h.Frame();
  EXPECT_EQ(h.log().Count("Scene changed to: TestLevel2"), 1u);
}

TEST(FixSortingLayerTool, MovesRetiredLayersIncludingInactiveObjects) {
  Harness h;
  h.Register("Layers", [](eng::Engine& e) {
    // Layers 8 and 9 are to be retired, 7 is the target and 5 must be left alone. The sprite on 8
    // is inactive, so a search of active objects only would miss it.
    for (int layer : {7, 8, 9, 5}) {
      auto& o = e.CreateObject("Sprite" + std::to_string(layer));
      o.AddComponent<eng::SpriteRenderer>().sortingLayer = layer;
      if (layer == 8) o.SetActive(false);
    }
    e.CreateObject("Canvas").AddComponent<eng::Canvas>().sortingLayer = 9;
  });
  h.Load("Layers");
  // The 3 moved are the sprites on 8 and 9 and the canvas on 9; the sprite already on 7 is not
  // counted.
  EXPECT_EQ(FixSortingLayer::Fix(h.engine(), {8, 9}, 7), 3);
  for (auto* r : h->FindAll<eng::SpriteRenderer>(true)) EXPECT_NE(r->sortingLayer, 8) << r->name();
  EXPECT_EQ(h.Get("Sprite5").GetComponent<eng::SpriteRenderer>()->sortingLayer, 5);
  EXPECT_EQ(h.Get("Canvas").GetComponent<eng::Canvas>()->sortingLayer, 7);
}

}  // namespace
