// The worked example of docs/game.md (compiled from docs/examples/) is a level that works:
// its solve script, played through the real input path, opens the door with its sound and
// brings the end screen.
#include "LevelPlayFixture.h"
#include "engine/audio/SoundLibrary.h"
#include "game/levels/Level90_OpenDoor.h"
#include "scenes/sounds/GameSounds.h"

namespace scenes {
SceneEntry Level90_OpenDoorEntry();  // in docs/examples/scenes/levels/Level90_OpenDoor.cpp
}

namespace {

class WorkedExample : public level_tests::LevelPlayFixture {};

TEST_F(WorkedExample, ItsSolveScriptOpensTheDoorAndEndsTheLevel) {
  auto entry = scenes::Level90_OpenDoorEntry();
  entry.name = "Level90_OpenDoor";
  scenes::sounds::Register(h->system<eng::SoundLibrary>(), entry.sounds);
  Start(entry);
  auto& sounds = Script<Level90_OpenDoorSounds>("SoundManager");
  ASSERT_TRUE(sounds.open.clip) << "the door's sound is the level's own \"creak\"";
  PlaySolveScript();
  EXPECT_TRUE(Played(sounds, sounds.open));
  EXPECT_TRUE(h.RunUntil([&] { return Shown("EndScreen"); }, 3)) << "the level completes";
}

}  // namespace
