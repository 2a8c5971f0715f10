#pragma once
// The HUD's settings panel: a shade that blocks the level, the dialog with the switches in
// a line (sound, music; fullscreen on the desktop), a list of button rows under them (the
// privacy policy; Quit on the desktop), Back up and Restore of the player's progress with the
// line that says how they went, and the close button, driven by SettingManager.
#include "engine/core/Object.h"
#include "game/framework/SettingManager.h"

namespace scenes {

// Built hidden, in the entrance's start pose; the HUD's settings button shows it. A restore
// loads its level from `levels` (the game's list when empty).
SettingManager& BuildSettingPanel(eng::Object& canvas, LevelDatabaseRef levels = {});

}  // namespace scenes
