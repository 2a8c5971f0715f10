#pragma once
// The length of every sound the game registers, measured when the game is built (the
// outwit-sound-lengths tool), so that clips are made without synthesizing them.
#include "engine/audio/SoundLibrary.h"

namespace player {

const eng::SoundLengthTable& GameSoundLengths();

}  // namespace player
