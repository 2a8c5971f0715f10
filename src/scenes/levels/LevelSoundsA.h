#pragma once
// Synthesized sounds of the single-action levels that the built-in library lacks, by name:
//   scenes::levelsounds::Get(engine, "kettleWhistle")
// Each recipe is added to the engine's SoundLibrary on first use, so a clip keeps one
// identity for the whole run (loops are told apart by clip identity).
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace scenes::levelsounds {

// "tyreHiss" (loop), "clunk", "yesChime", "melonCrack", "switchClick",
// "electricHum" (loop), "boilBubbles" (loop), "kettleWhistle" (loop), or any built-in name.
eng::AudioClipRef Get(eng::Engine& engine, const std::string& name);

}  // namespace scenes::levelsounds
