#pragma once
// Synthesized clips of the single-action levels (gang, trophy, goats, vampire, television,
// leaking pipe). Each clip is built anew on every call; a scene builds its clips once.
#include "engine/audio/AudioClip.h"

namespace scenes::sounds {

eng::AudioClipRef GangLaugh();    // several rough voices laughing "ha ha ha"
eng::AudioClipRef Melt();         // sizzle of something soft in a fire
eng::AudioClipRef GoatBleat();    // "meh-eh-eh"
eng::AudioClipRef VampireLaugh(); // low, slow "mwa-ha-ha" over an organ chord
eng::AudioClipRef PlugIn();       // a plug pushed home in a socket
eng::AudioClipRef TvOn();         // a picture tube warming up: thump, whine and static
eng::AudioClipRef Drip();         // one bar of dripping, loopable without a seam
eng::AudioClipRef SpinHandle();   // a valve handle ratcheting round
eng::AudioClipRef GirlHappy();    // a bright "yay!"

}  // namespace scenes::sounds
