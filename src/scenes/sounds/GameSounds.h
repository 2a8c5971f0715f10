#pragma once
// The game's sound design, registered with the engine's sound library by name. Every clip
// of a scene comes through here, so each name is one clip object for the whole run (loops
// are told apart by clip identity):
//
//   sounds.carMoving = hud.Loop("motor", 0.7f);   // or sounds::Loop(engine, "motor", 0.7f)
//   drag.SetItemPickSound(hud.Clip("pickup"));
//
// A level's own recipes go in its SceneEntry's `sounds` table; they are registered at boot
// with the shared ones below and whenever the level's scene is built.
#include <string>
#include <vector>

#include "engine/audio/SoundLibrary.h"
#include "engine/core/Engine.h"
#include "game/framework/SoundData.h"

namespace scenes::sounds {

// The shared recipes: interface, world, music and the level sounds.
const eng::SoundRecipeTable& GameRecipes();
// Adds the shared recipes and `own` to the library; names it already knows are kept, so
// clips built earlier keep their identity.
void Register(eng::SoundLibrary& library, const eng::SoundRecipeTable& own = {});

// The clip of a registered name (registering the shared recipes on first use); nullptr and
// a warning for an unknown name.
eng::AudioClipRef Clip(eng::Engine& engine, const std::string& name);
// A one-shot or looping record of a sound set.
SoundData Once(eng::Engine& engine, const std::string& name, float volume = 1.0f);
SoundData Loop(eng::Engine& engine, const std::string& name, float volume = 1.0f);

}  // namespace scenes::sounds
