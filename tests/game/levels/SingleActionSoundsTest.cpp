// What a player hears and can still touch once a single-action level is solved through its
// solve script: the level's own answer sounds play, and where the level locks its drags,
// nothing stays draggable.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/kit/drag/DragComponent.h"
#include "game/levels/LevelPlayFixture.h"
#include "scenes/Autopilot.h"
#include "scenes/SceneCatalog.h"

namespace {

// Runs a level's solve script to its end while noting the names of the clips being played, then
// compares them with the row for that level. The fixture gathers the names in one set, which grows
// over the whole run, because a clip can be over long before the tick is checked. Playing goes on
// for a while after the script's last step, so that late sounds and the tick are included.
struct AfterTheWin {
  const char* level;
  std::vector<std::string> sounds;  // clips that must have played by then
  bool dragsLocked;                 // no drag of the scene stays draggable
};

class SingleActionWin : public level_tests::LevelPlayFixture, public ::testing::WithParamInterface<AfterTheWin> {
 protected:
  // Sees only what is playing at this moment, so it has to be called after each frame or a short
  // clip can slip by.
  void Listen() {
    for (auto* s : h->FindAll<eng::AudioSource>())
      if (s->isPlaying() && s->clip()) heard.insert(s->clip()->name());
  }
  std::set<std::string> heard;
};

TEST_P(SingleActionWin, PlaysItsAnswerSoundsAndLocksWhatItShould) {
  const auto& c = GetParam();
  Start(scenes::LevelScene(c.level));
  scenes::ScriptRunner runner(h.engine(), entry_.solve);
  // Stops after 1200 frames, so that a script that never finishes fails the assertion below
  // instead of hanging the test.
  for (int i = 0; i < 60 * 20 && !runner.done(); ++i) {
    // The order matters: the script acts first, the frame carries that out, and then the sounds it
    // started can be heard.
    runner.BeforeFrame();
    h.Frame();
    Listen();
  }
  ASSERT_TRUE(runner.done() && runner.error().empty()) << runner.error();
  for (int i = 0; i < 60 * 2; ++i) {
    h.Frame();
    Listen();
  }
  ASSERT_TRUE(TickShown());
  // Other sounds may play too. An empty list, as for Level77_Hexagon, checks no sound at all.
  for (const auto& sound : c.sounds) EXPECT_TRUE(heard.contains(sound)) << sound;
  // False leaves the drags unchecked; it does not demand that they stay draggable.
  if (c.dragsLocked) {
    for (auto* drag : h->FindAll<DragComponent>()) EXPECT_FALSE(drag->is_dragable) << drag->Describe();
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SingleActionWin,
                         ::testing::Values(AfterTheWin{"Level1_DonutLevel", {"clunk", "motor"}, false},
                                           AfterTheWin{"Level7_NumberPlus", {"pop"}, true},
                                           AfterTheWin{"Level8_FindPassword", {"yesChime"}, false},
                                           AfterTheWin{"Level22_WatermelonRed", {"melonCrack"}, true},
                                           AfterTheWin{"Level26_GreenBall", {"pop"}, true},
                                           AfterTheWin{"Level31_TurnOffKettle", {"switchClick"}, true},
                                           AfterTheWin{"Level43_GangAttack", {"gangLaugh"}, false},
                                           AfterTheWin{"Level44_FakeTrophy", {"melt"}, false},
                                           AfterTheWin{"Level51_BlackGoat", {"goatBleat"}, false},
                                           AfterTheWin{"Level51_VampireFind", {"vampireLaugh"}, false},
                                           AfterTheWin{"Level67_TurnOnTv", {"plugIn", "tvOn"}, true},
                                           AfterTheWin{"Level72_StopLeak", {"spinHandle", "girlHappy"}, false},
                                           AfterTheWin{"Level77_Hexagon", {}, true}),
                         [](const ::testing::TestParamInfo<AfterTheWin>& p) { return std::string(p.param.level); });

}  // namespace
