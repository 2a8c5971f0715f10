/*
 * Assigns clips, volumes and loop flags to the sound records of the levels, one function per sound
 * set. Each function takes the set to fill and the library, and passes every record through Set or
 * Loop, which look the clip up by name. Nothing is played here: a level's own code decides when a
 * record sounds. Several levels use the same clip names, so changing what a name stands for in the
 * library is heard in each of them.
 */
#include "scenes/levels/sounds/SoundSetClips.h"

#include "engine/audio/SoundLibrary.h"
#include "game/levels/Level12_FindCats.h"
#include "game/levels/Level14_BoyTaller.h"
#include "game/levels/Level15_BoatCross.h"
#include "game/levels/Level17_DinosaurBall.h"
#include "game/levels/Level18_Blossom.h"
#include "game/levels/Level19_FireBurn.h"
#include "game/levels/Level23_BalloonSize.h"
#include "game/levels/Level25_SlideLeft.h"
#include "game/levels/Level2_DogWakeLevel.h"
#include "game/levels/Level30_OrangeFalling.h"
#include "game/levels/Level3_FaceMosquitoLevel.h"
#include "game/levels/Level44_RealShadow.h"
#include "game/levels/Level4_DestroyRockPaper.h"
#include "game/levels/Level60_Categories2.h"
#include "game/levels/Level61_Wanted.h"
#include "game/levels/Level62_Categories.h"
#include "game/levels/Level63_Clue.h"
#include "game/levels/Level64_Radish.h"
#include "game/levels/Level69_CutEvenly.h"
#include "game/levels/Level6_ThiefCatch.h"
#include "game/levels/Level70_ProtectEarth.h"
#include "game/levels/Level73_DrinkSoup.h"
#include "game/levels/Level74_WarmUp.h"
#include "game/levels/Level75_HiddenGirl.h"
#include "game/levels/Level76_Exit.h"
#include "game/levels/Level9_HusbandFind.h"

namespace scenes {

namespace {

// Overwrites clip, volume and loop together, so filling a set again leaves no old value behind.
// Without the optional arguments a record plays once at volume 1.
void Set(SoundData& sound, eng::SoundLibrary& library, const char* clip, float volume = 1.0f, bool loop = false) {
  sound.clip = library.Get(clip);
  sound.volume = volume;
  sound.loop = loop;
}

// Same as Set with the loop flag on; it spares callers from spelling out the volume just to reach
// the last argument.
void Loop(SoundData& sound, eng::SoundLibrary& library, const char* clip, float volume = 1.0f) {
  Set(sound, library, clip, volume, true);
}

}  // namespace

// The snore is a looping background at 0.7, under the bark and the horn at full volume.
void FillLevel2_DogWakeupSounds(Level2_DogWakeupSounds& sounds, eng::SoundLibrary& library) {
  Set(sounds.dogBark, library, "bark");
  Loop(sounds.dogSleeping, library, "snore", 0.7f);
  Set(sounds.airHorn, library, "air_horn");
}

// Only the buzz loops; the other three are single effects.
void FillLevel3_FaceMosquitoSounds(Level3_FaceMosquitoSounds& sounds, eng::SoundLibrary& library) {
  Loop(sounds.buzz, library, "buzz", 0.6f);
  Set(sounds.slideUp, library, "slide_up");
  Set(sounds.swattHit, library, "slap");
  Set(sounds.spray, library, "spray", 0.8f);
}

// Here `scissors` is a single snip, unlike the looped cutting sound of the same field name in
// level 69.
void FillLevel4_RockPaperSounds(Level4_RockPaperSounds& sounds, eng::SoundLibrary& library) {
  Set(sounds.metal, library, "metal_clang");
  Set(sounds.rock, library, "rock_crunch");
  Set(sounds.paper, library, "paper_rustle");
  Set(sounds.scissors, library, "scissors_snip");
}

// The siren is lowered to 0.7 but does not loop, so it sounds once per play.
void FillLevel6_ThiefCatchSounds(Level6_ThiefCatchSounds& sounds, eng::SoundLibrary& library) {
  Set(sounds.police, library, "siren", 0.7f);
  Set(sounds.policeShout, library, "shout");
  Set(sounds.thiefCatch, library, "grab");
}

// Each field called `drag` in these sets gets "drag_slide" at 0.6. The value is repeated in each
// function, so a new level of loudness has to be set in all of them.
void FillLevel9_HusbandFindSounds(Level9_HusbandFindSounds& sounds, eng::SoundLibrary& library) {
  Set(sounds.boySmile, library, "giggle_boy");
  Set(sounds.girlSmile, library, "giggle_girl");
  Set(sounds.drag, library, "drag_slide", 0.6f);
}

void FillLevel12_FindCatsSounds(Level12_FindCatsSounds& sounds, eng::SoundLibrary& library) {
  Set(sounds.meow, library, "meow");
  Set(sounds.drag, library, "drag_slide", 0.6f);
}

void FillLevel14_BoyTallerSounds(Level14_BoyTallerSounds& sounds, eng::SoundLibrary& library) {
  Set(sounds.boyLaugh, library, "laugh_boy");
}

// Rain loops as the backdrop, while thunder is a single clap at full volume.
void FillLevel15_BoatCrossSounds(Level15_BoatCrossSounds& sounds, eng::SoundLibrary& library) {
  Loop(sounds.rain, library, "rain", 0.7f);
  Set(sounds.drag, library, "drag_slide", 0.6f);
  Set(sounds.thunder, library, "thunder");
}

void FillLevel17_DinosaurBallSounds(Level17_DinosaurBallSounds& sounds, eng::SoundLibrary& library) {
  Set(sounds.tapR, library, "tap");
  Set(sounds.drag, library, "drag_slide", 0.6f);
}

void FillLevel18_BlossomSounds(Level18_BlossomSounds& sounds, eng::SoundLibrary& library) {
  Set(sounds.shine, library, "shine");
  Set(sounds.drag, library, "drag_slide", 0.6f);
}

// The burning loops and the extinguishing plays once; level 76 uses the same two clips for its
// fire and for water on it.
void FillLevel19_FireBurnSounds(Level19_FireBurnSounds& sounds, eng::SoundLibrary& library) {
  Loop(sounds.fireBurn, library, "fire_crackle", 0.8f);
  Set(sounds.fireExtinguish, library, "extinguish");
  Set(sounds.tapSpin, library, "knob_spin");
}

void FillLevel23_BalloonSizeSounds(Level23_BalloonSizeSounds& sounds, eng::SoundLibrary& library) {
  Set(sounds.balloonPop, library, "balloon_pop");
  Set(sounds.inflating, library, "inflate");
}

void FillLevel25_SlideLeftSounds(Level25_SlideLeftSounds& sounds, eng::SoundLibrary& library) {
  Set(sounds.drag, library, "drag_slide", 0.6f);
}

void FillLevel30_OrangeFallSounds(Level30_OrangeFallSounds& sounds, eng::SoundLibrary& library) {
  Set(sounds.answerPop, library, "pop");
}

void FillLevel44_RealShadowSounds(Level44_RealShadowSounds& sounds, eng::SoundLibrary& library) {
  Set(sounds.drag, library, "drag_slide", 0.6f);
  Set(sounds.laugh, library, "laugh_girl");
}

// None of these loops, and all are at full volume; the two giggles are the clips level 9 uses.
void FillLevel61_WantedSounds(Level61_WantedSounds& sounds, eng::SoundLibrary& library) {
  Set(sounds.boySmile, library, "giggle_boy");
  Set(sounds.draw, library, "pencil_draw");
  Set(sounds.girlSmile, library, "giggle_girl");
  Set(sounds.huh, library, "huh");
  Set(sounds.maleSigh, library, "sigh");
  Set(sounds.tapR, library, "tap");
}

// `huh` and `girlHuh` are different clips, so swapping the two fields would change who is heard.
void FillLevel63_ClueSounds(Level63_ClueSounds& sounds, eng::SoundLibrary& library) {
  Set(sounds.girlHuh, library, "huh_girl");
  Set(sounds.girlLaugh, library, "laugh_girl");
  Set(sounds.huh, library, "huh");
  Set(sounds.tapR, library, "tap");
  Set(sounds.pop, library, "pop");
}

void FillLevel64_RadishSounds(Level64_RadishSounds& sounds, eng::SoundLibrary& library) {
  Set(sounds.radishPull, library, "pull_out");
}

// The cutting sound loops, so it can last as long as the cut does; the cheer plays once.
void FillLevel69_CutEvenSounds(Level69_CutEvenSounds& sounds, eng::SoundLibrary& library) {
  Loop(sounds.scissors, library, "scissors_cutting");
  Set(sounds.girlWoho, library, "woohoo_girl");
}

// The fall loops because its length is not fixed by the clip. The two impacts differ: a thud for
// the moon, the explosion for the earth.
void FillLevel70_ProtectEarthSounds(Level70_ProtectEarthSounds& sounds, eng::SoundLibrary& library) {
  Loop(sounds.asteroidFalling, library, "asteroid", 0.8f);
  Set(sounds.moonImpact, library, "impact_thud");
  Set(sounds.earthImpact, library, "explosion");
  Set(sounds.tapR, library, "tap");
}

// Drinking loops the gulp at full volume; opening the screw and hitting the vase are single
// sounds.
void FillLevel73_DrinkSoupSounds(Level73_DrinkSoupSounds& sounds, eng::SoundLibrary& library) {
  Set(sounds.drag, library, "drag_slide", 0.6f);
  Set(sounds.screwOpen, library, "screw_open");
  Set(sounds.vaseHit, library, "vase_hit");
  Loop(sounds.drink, library, "gulp");
}

// The boiling loop is held at 0.7, below the cheer and the switch.
void FillLevel74_WarmUpSounds(Level74_WarmUpSounds& sounds, eng::SoundLibrary& library) {
  Loop(sounds.boiling, library, "boiling", 0.7f);
  Set(sounds.girlWoho, library, "woohoo_girl");
  Set(sounds.switchEffect, library, "switch_toggle");
}

void FillLevel75_HiddenGirlSounds(Level75_HiddenGirlSounds& sounds, eng::SoundLibrary& library) {
  Set(sounds.drag, library, "drag_slide", 0.6f);
  Set(sounds.cow, library, "moo");
  Set(sounds.sheep, library, "baa");
  Set(sounds.girlGiggle, library, "giggle_girl");
}

// The fire loops at 0.8, the same setting as in level 19, and the remaining records play once.
void FillLevel76_ExitSounds(Level76_ExitSounds& sounds, eng::SoundLibrary& library) {
  Set(sounds.boyYes, library, "yes_boy");
  Loop(sounds.fire, library, "fire_crackle", 0.8f);
  Set(sounds.snake, library, "snake_hiss");
  Set(sounds.waterOnFire, library, "extinguish");
}

// This set and the one of level 62 hold the same single sound but are separate types, so each
// needs its own function.
void FillLevel60_Categories2Sounds(Level60_Categories2Sounds& sounds, eng::SoundLibrary& library) {
  Set(sounds.drag, library, "drag_slide", 0.6f);
}

void FillLevel62_CategoriesSound(Level62_CategoriesSound& sounds, eng::SoundLibrary& library) {
  Set(sounds.drag, library, "drag_slide", 0.6f);
}

}  // namespace scenes
