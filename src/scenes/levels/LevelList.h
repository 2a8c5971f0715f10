#pragma once
// The level list: one line per level, in the order of the level number in the script's
// name. A level's scene file defines `scenes::SceneEntry <Name>Entry()`; this list declares
// it and SceneCatalog.cpp puts it in play order. Adding a level is adding its line here.
#include "scenes/SceneCatalog.h"

#define OUTWIT_LEVELS(LEVEL)      \
  LEVEL(Level1_DonutLevel)        \
  LEVEL(Level2_DogWakeLevel)      \
  LEVEL(Level3_FaceMosquitoLevel) \
  LEVEL(Level4_DestroyRockPaper)  \
  LEVEL(Level5_RainBow)           \
  LEVEL(Level6_ThiefCatch)        \
  LEVEL(Level7_NumberPlus)        \
  LEVEL(Level8_FindPassword)      \
  LEVEL(Level9_HusbandFind)       \
  LEVEL(Level10)                  \
  LEVEL(Level11)                  \
  LEVEL(Level12_FindCats)         \
  LEVEL(Level13_SnowMan)          \
  LEVEL(Level14_BoyTaller)        \
  LEVEL(Level15_BoatCross)        \
  LEVEL(Level16_SafeCode)         \
  LEVEL(Level17_DinosaurBall)     \
  LEVEL(Level18_Blossom)          \
  LEVEL(Level19_FireBurn)         \
  LEVEL(Level22_WatermelonRed)    \
  LEVEL(Level23_BalloonSize)      \
  LEVEL(Level25_SlideLeft)        \
  LEVEL(Level26_GreenBall)        \
  LEVEL(Level_28_Feb)             \
  LEVEL(Level30_OrangeFalling)    \
  LEVEL(Level31_TurnOffKettle)    \
  LEVEL(Level34)                  \
  LEVEL(Level35)                  \
  LEVEL(Level36_DiveJump)         \
  LEVEL(Level37)                  \
  LEVEL(Level38)                  \
  LEVEL(Level39_FeedDog)          \
  LEVEL(Level40)                  \
  LEVEL(Level40k)                 \
  LEVEL(Level41_GrandKids)        \
  LEVEL(Level41)                  \
  LEVEL(Level42)                  \
  LEVEL(Level43_GangAttack)       \
  LEVEL(Level44_RealShadow)       \
  LEVEL(Level44_FakeTrophy)       \
  LEVEL(Level45_TapInOrder)       \
  LEVEL(Level46)                  \
  LEVEL(Level47)                  \
  LEVEL(Level48_Penguin)          \
  LEVEL(Level51_BlackGoat)        \
  LEVEL(Level51_VampireFind)      \
  LEVEL(Level53_TapCookie)        \
  LEVEL(Level54_WatermelonSlices) \
  LEVEL(level55)                  \
  LEVEL(Level56)                  \
  LEVEL(Level57)                  \
  LEVEL(Level58)                  \
  LEVEL(Level59)                  \
  LEVEL(Level60)                  \
  LEVEL(Level60_Categories2)      \
  LEVEL(Level61_Wanted)           \
  LEVEL(Level62_Categories)       \
  LEVEL(Level63_Clue)             \
  LEVEL(Level64_Radish)           \
  LEVEL(Level66_FindFalcon)       \
  LEVEL(Level67_TurnOnTv)         \
  LEVEL(Level68)                  \
  LEVEL(Level69_CutEvenly)        \
  LEVEL(Level70_ProtectEarth)     \
  LEVEL(Level71_SaveHer)          \
  LEVEL(Level72_StopLeak)         \
  LEVEL(Level73_DrinkSoup)        \
  LEVEL(Level74_WarmUp)           \
  LEVEL(Level75_HiddenGirl)       \
  LEVEL(Level76_Exit)             \
  LEVEL(Level77_Hexagon)          \
  /* end of the list */

namespace scenes {
#define OUTWIT_DECLARE_LEVEL(Name) SceneEntry Name##Entry();
OUTWIT_LEVELS(OUTWIT_DECLARE_LEVEL)
#undef OUTWIT_DECLARE_LEVEL
}  // namespace scenes
