#pragma once
// The HUD's settings panel: a shade that blocks the level, the dialog with the switches in
// a line (sound, music; fullscreen on the desktop), a list of button rows under them (the
// privacy policy; Quit on the desktop) and the close button, driven by SettingManager.
#include "engine/core/Object.h"
#include "game/framework/SettingManager.h"

namespace scenes {

// Built hidden, in the entrance's start pose; the HUD's settings button shows it.
SettingManager& BuildSettingPanel(eng::Object& canvas);

}  // namespace scenes
