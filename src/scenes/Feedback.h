#pragma once
// Small answers to inputs that change nothing, so that a player knows the input arrived:
// the object gives a quick squash-and-bounce and, when given, a dull sound plays. Never a
// verdict: no cross, no reload.
//
//   ShrugOnDropOnto(feather, melonZone, hud.Clip("knock"));   // the feather bounces off
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/drag/DragComponent.h"

namespace scenes {

void Shrug(eng::Object& object, const eng::AudioClipRef& sound = nullptr);
// `drag` released over `zone`: the dragged object shrugs (as it glides back).
void ShrugOnDropOnto(DragComponent& drag, eng::Collider2D& zone, eng::AudioClipRef sound);
// `drag` released where it was pressed (a tap, not a move): it shrugs.
void ShrugOnTap(DragComponent& drag, eng::AudioClipRef sound);
// A press on `touched` (an object with a collider, not a drag): `shrugging` shrugs, or
// `touched` itself when none is named. Pressed again while it shrugs, it starts over.
void ShrugOnPress(eng::Object& touched, eng::AudioClipRef sound, eng::Object* shrugging = nullptr);

}  // namespace scenes
