/*
 * Declares one fill function for each level sound set, without pulling in any level's header. The
 * sets and the library are only forward-declared, which is enough for the references passed here,
 * so a scene builder that includes this header does not recompile when an unrelated level changes.
 * Each function is named Fill followed by the class name of its set.
 */
#pragma once
// The clips of the level sound sets: each function fills one set's records from the
// sound library (so a clip keeps one identity per run) and marks the records its level
// loops. Scene builders call these on the sound set they place.

namespace eng {
// Declared in its own namespace, because a declaration inside `scenes` would name a different
// class.
class SoundLibrary;
}  // namespace eng

// The sound sets live in the global namespace, so they are declared before `scenes` opens. They
// are incomplete types here: code that creates a set or touches its records must also include the
// header of that level.
class Level2_DogWakeupSounds;
class Level3_FaceMosquitoSounds;
class Level4_RockPaperSounds;
class Level6_ThiefCatchSounds;
class Level9_HusbandFindSounds;
class Level12_FindCatsSounds;
class Level14_BoyTallerSounds;
class Level15_BoatCrossSounds;
class Level17_DinosaurBallSounds;
class Level18_BlossomSounds;
class Level19_FireBurnSounds;
class Level23_BalloonSizeSounds;
class Level25_SlideLeftSounds;
class Level30_OrangeFallSounds;
class Level44_RealShadowSounds;
class Level61_WantedSounds;
class Level63_ClueSounds;
class Level64_RadishSounds;
class Level69_CutEvenSounds;
class Level70_ProtectEarthSounds;
class Level73_DrinkSoupSounds;
class Level74_WarmUpSounds;
class Level75_HiddenGirlSounds;
class Level76_ExitSounds;
class Level60_Categories2Sounds;
class Level62_CategoriesSound;

namespace scenes {

// All these functions take references, so the set must already exist and the caller keeps
// ownership of it and of the library. Adding a set takes a forward declaration above, a
// declaration here and a definition in the source file.
void FillLevel2_DogWakeupSounds(Level2_DogWakeupSounds& sounds, eng::SoundLibrary& library);
void FillLevel3_FaceMosquitoSounds(Level3_FaceMosquitoSounds& sounds, eng::SoundLibrary& library);
void FillLevel4_RockPaperSounds(Level4_RockPaperSounds& sounds, eng::SoundLibrary& library);
void FillLevel6_ThiefCatchSounds(Level6_ThiefCatchSounds& sounds, eng::SoundLibrary& library);
void FillLevel9_HusbandFindSounds(Level9_HusbandFindSounds& sounds, eng::SoundLibrary& library);
void FillLevel12_FindCatsSounds(Level12_FindCatsSounds& sounds, eng::SoundLibrary& library);
void FillLevel14_BoyTallerSounds(Level14_BoyTallerSounds& sounds, eng::SoundLibrary& library);
void FillLevel15_BoatCrossSounds(Level15_BoatCrossSounds& sounds, eng::SoundLibrary& library);
void FillLevel17_DinosaurBallSounds(Level17_DinosaurBallSounds& sounds, eng::SoundLibrary& library);
void FillLevel18_BlossomSounds(Level18_BlossomSounds& sounds, eng::SoundLibrary& library);
void FillLevel19_FireBurnSounds(Level19_FireBurnSounds& sounds, eng::SoundLibrary& library);
void FillLevel23_BalloonSizeSounds(Level23_BalloonSizeSounds& sounds, eng::SoundLibrary& library);
void FillLevel25_SlideLeftSounds(Level25_SlideLeftSounds& sounds, eng::SoundLibrary& library);
void FillLevel30_OrangeFallSounds(Level30_OrangeFallSounds& sounds, eng::SoundLibrary& library);
void FillLevel44_RealShadowSounds(Level44_RealShadowSounds& sounds, eng::SoundLibrary& library);
void FillLevel61_WantedSounds(Level61_WantedSounds& sounds, eng::SoundLibrary& library);
void FillLevel63_ClueSounds(Level63_ClueSounds& sounds, eng::SoundLibrary& library);
void FillLevel64_RadishSounds(Level64_RadishSounds& sounds, eng::SoundLibrary& library);
void FillLevel69_CutEvenSounds(Level69_CutEvenSounds& sounds, eng::SoundLibrary& library);
void FillLevel70_ProtectEarthSounds(Level70_ProtectEarthSounds& sounds, eng::SoundLibrary& library);
void FillLevel73_DrinkSoupSounds(Level73_DrinkSoupSounds& sounds, eng::SoundLibrary& library);
void FillLevel74_WarmUpSounds(Level74_WarmUpSounds& sounds, eng::SoundLibrary& library);
void FillLevel75_HiddenGirlSounds(Level75_HiddenGirlSounds& sounds, eng::SoundLibrary& library);
void FillLevel76_ExitSounds(Level76_ExitSounds& sounds, eng::SoundLibrary& library);
void FillLevel60_Categories2Sounds(Level60_Categories2Sounds& sounds, eng::SoundLibrary& library);
// The class name ends in the singular `Sound`, and the function name follows it.
void FillLevel62_CategoriesSound(Level62_CategoriesSound& sounds, eng::SoundLibrary& library);

}  // namespace scenes
