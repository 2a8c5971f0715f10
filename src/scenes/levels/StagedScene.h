#pragma once
// What the staged scene levels' scenes share.
#include "engine/core/Object.h"
#include "scenes/Hud.h"

namespace scenes::staged {

// The HUD's verdict picture set to the tick and left hidden: the level's ansChecker, which
// the script shows at the end of its scene.
eng::Object& TickObject(const HudRefs& hud);

// A world object whose local units are reference pixels, for scripts whose numbers are
// pixels; a child made with PixelChild keeps world-sized pictures under it.
eng::Object& PixelParent(eng::Engine& engine, const std::string& name, eng::Vec3 pos);
eng::Object& PixelChild(eng::Engine& engine, const std::string& name, eng::Object& parent, eng::Vec2 localPixels);

}  // namespace scenes::staged
