#pragma once
// The HUD's settings panel: a shade that blocks the level, the dialog with the sound and
// music switches, the privacy-policy button and the close button, driven by SettingManager.
#include "engine/core/Object.h"
#include "game/framework/SettingManager.h"

namespace scenes {

// Built hidden, in the entrance's start pose; the HUD's settings button shows it.
SettingManager& BuildSettingPanel(eng::Object& canvas);

}  // namespace scenes
