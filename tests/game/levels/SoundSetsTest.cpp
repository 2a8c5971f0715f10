// Every level sound set with the clips its scene gives it: each operation, called by name
// as scene wiring and animation events call it, plays or stops its own record on the
// scene's pool, loops are exactly the records with a stop, and the sounds of one set are
// different sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestClips.h"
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
#include "scenes/levels/sounds/SoundSetClips.h"
#include "support/Harness.h"

using testing_support::Harness;

namespace {

struct Record {
  std::string field;
  std::function<const SoundData&(SoundManager&)> get;
};

// An operation and the record it plays, or stops when its name starts with "Stop".
struct Operation {
  std::string name;
  std::string field;
  bool stops() const { return name.rfind("Stop", 0) == 0; }
};

struct SetCase {
  std::string name;
  std::function<SoundManager&(eng::Object&, eng::SoundLibrary&)> add;
  std::vector<Record> records;
  std::vector<Operation> operations;
};

template <class T>
struct Field {
  const char* name;
  SoundData T::*member;
};

template <class T>
SetCase Case(const char* name, void (*fill)(T&, eng::SoundLibrary&), std::vector<Field<T>> fields,
             std::vector<Operation> operations) {
  SetCase c{name,
            [fill](eng::Object& o, eng::SoundLibrary& library) -> SoundManager& {
              auto& sounds = o.AddComponent<T>();
              fill(sounds, library);
              return sounds;
            },
            {},
            std::move(operations)};
  for (auto f : fields)
    c.records.push_back({f.name, [m = f.member](SoundManager& sm) -> const SoundData& { return static_cast<T&>(sm).*m; }});
  return c;
}

#define F(T, f) Field<T>{#f, &T::f}

std::vector<SetCase> AllSets() {
  using namespace scenes;
  return {
      Case<Level2_DogWakeupSounds>(
          "Level2_DogWakeupSounds", FillLevel2_DogWakeupSounds,
          {F(Level2_DogWakeupSounds, dogBark), F(Level2_DogWakeupSounds, dogSleeping), F(Level2_DogWakeupSounds, airHorn)},
          {{"PlayDogBark", "dogBark"}, {"PlayDogSleeping", "dogSleeping"}, {"PlayAirHorn", "airHorn"},
           {"StopDogSleeping", "dogSleeping"}}),
      Case<Level3_FaceMosquitoSounds>(
          "Level3_FaceMosquitoSounds", FillLevel3_FaceMosquitoSounds,
          {F(Level3_FaceMosquitoSounds, buzz), F(Level3_FaceMosquitoSounds, slideUp),
           F(Level3_FaceMosquitoSounds, swattHit), F(Level3_FaceMosquitoSounds, spray)},
          {{"PlayBuzz", "buzz"}, {"PlaySlideUp", "slideUp"}, {"StopBuzz", "buzz"}, {"PlaySpray", "spray"},
           {"PlaySwat", "swattHit"}}),
      Case<Level4_RockPaperSounds>(
          "Level4_RockPaperSounds", FillLevel4_RockPaperSounds,
          {F(Level4_RockPaperSounds, metal), F(Level4_RockPaperSounds, rock), F(Level4_RockPaperSounds, paper),
           F(Level4_RockPaperSounds, scissors)},
          {{"PlayMetal", "metal"}, {"PlayRock", "rock"}, {"PlayPaper", "paper"}, {"PlayScissor", "scissors"}}),
      Case<Level6_ThiefCatchSounds>(
          "Level6_ThiefCatchSounds", FillLevel6_ThiefCatchSounds,
          {F(Level6_ThiefCatchSounds, police), F(Level6_ThiefCatchSounds, policeShout),
           F(Level6_ThiefCatchSounds, thiefCatch)},
          {{"PlayPolice", "police"}, {"PlayPoliceShout", "policeShout"}, {"PlayThiefCatch", "thiefCatch"}}),
      Case<Level9_HusbandFindSounds>(
          "Level9_HusbandFindSounds", FillLevel9_HusbandFindSounds,
          {F(Level9_HusbandFindSounds, boySmile), F(Level9_HusbandFindSounds, girlSmile), F(Level9_HusbandFindSounds, drag)},
          {{"PlayBoySmile", "boySmile"}, {"PlayGirlSmile", "girlSmile"}, {"PlayDrag", "drag"}}),
      Case<Level12_FindCatsSounds>("Level12_FindCatsSounds", FillLevel12_FindCatsSounds,
                                   {F(Level12_FindCatsSounds, meow), F(Level12_FindCatsSounds, drag)},
                                   {{"PlayMeow", "meow"}, {"PlayDrag", "drag"}}),
      Case<Level14_BoyTallerSounds>("Level14_BoyTallerSounds", FillLevel14_BoyTallerSounds,
                                    {F(Level14_BoyTallerSounds, boyLaugh)}, {{"PlayBoyLaugh", "boyLaugh"}}),
      Case<Level15_BoatCrossSounds>(
          "Level15_BoatCrossSounds", FillLevel15_BoatCrossSounds,
          {F(Level15_BoatCrossSounds, rain), F(Level15_BoatCrossSounds, drag), F(Level15_BoatCrossSounds, thunder)},
          {{"PlayRain", "rain"}, {"PlayDrag", "drag"}, {"PlayThunder", "thunder"}, {"StopRain", "rain"}}),
      Case<Level17_DinosaurBallSounds>("Level17_DinosaurBallSounds", FillLevel17_DinosaurBallSounds,
                                       {F(Level17_DinosaurBallSounds, tapR), F(Level17_DinosaurBallSounds, drag)},
                                       {{"PlayTapR", "tapR"}, {"PlayDrag", "drag"}}),
      Case<Level18_BlossomSounds>("Level18_BlossomSounds", FillLevel18_BlossomSounds,
                                  {F(Level18_BlossomSounds, shine), F(Level18_BlossomSounds, drag)},
                                  {{"PlayShine", "shine"}, {"PlayDrag", "drag"}}),
      Case<Level19_FireBurnSounds>(
          "Level19_FireBurnSounds", FillLevel19_FireBurnSounds,
          {F(Level19_FireBurnSounds, fireBurn), F(Level19_FireBurnSounds, fireExtinguish), F(Level19_FireBurnSounds, tapSpin)},
          {{"PlayFireBurn", "fireBurn"}, {"PlayFireExtinguish", "fireExtinguish"}, {"PlayTapSpin", "tapSpin"},
           {"StopFireBurn", "fireBurn"}}),
      Case<Level23_BalloonSizeSounds>("Level23_BalloonSizeSounds", FillLevel23_BalloonSizeSounds,
                                      {F(Level23_BalloonSizeSounds, balloonPop), F(Level23_BalloonSizeSounds, inflating)},
                                      {{"PlayBalloonPop", "balloonPop"}, {"PlayInflating", "inflating"}}),
      Case<Level25_SlideLeftSounds>("Level25_SlideLeftSounds", FillLevel25_SlideLeftSounds,
                                    {F(Level25_SlideLeftSounds, drag)}, {{"PlayDrag", "drag"}}),
      Case<Level30_OrangeFallSounds>("Level30_OrangeFallSounds", FillLevel30_OrangeFallSounds,
                                     {F(Level30_OrangeFallSounds, answerPop)}, {{"PlayAnswerPop", "answerPop"}}),
      Case<Level44_RealShadowSounds>("Level44_RealShadowSounds", FillLevel44_RealShadowSounds,
                                     {F(Level44_RealShadowSounds, drag), F(Level44_RealShadowSounds, laugh)},
                                     {{"PlayDrag", "drag"}, {"PlayLaugh", "laugh"}}),
      Case<Level61_WantedSounds>(
          "Level61_WantedSounds", FillLevel61_WantedSounds,
          {F(Level61_WantedSounds, boySmile), F(Level61_WantedSounds, draw), F(Level61_WantedSounds, girlSmile),
           F(Level61_WantedSounds, huh), F(Level61_WantedSounds, maleSigh), F(Level61_WantedSounds, tapR)},
          {{"PlayBoySmile", "boySmile"}, {"PlayDraw", "draw"}, {"PlayGirlSmile", "girlSmile"}, {"PlayHuh", "huh"},
           {"PlayMaleSigh", "maleSigh"}, {"PlayTapR", "tapR"}}),
      Case<Level63_ClueSounds>(
          "Level63_ClueSounds", FillLevel63_ClueSounds,
          {F(Level63_ClueSounds, girlHuh), F(Level63_ClueSounds, girlLaugh), F(Level63_ClueSounds, huh),
           F(Level63_ClueSounds, tapR), F(Level63_ClueSounds, pop)},
          {{"PlayGirlHuh", "girlHuh"}, {"PlayGirlLaugh", "girlLaugh"}, {"PlayHuh", "huh"}, {"PlayTapR", "tapR"},
           {"PlayPop", "pop"}}),
      Case<Level64_RadishSounds>("Level64_RadishSounds", FillLevel64_RadishSounds,
                                 {F(Level64_RadishSounds, radishPull)}, {{"PlayRadishPull", "radishPull"}}),
      Case<Level69_CutEvenSounds>("Level69_CutEvenSounds", FillLevel69_CutEvenSounds,
                                  {F(Level69_CutEvenSounds, scissors), F(Level69_CutEvenSounds, girlWoho)},
                                  {{"PlayScissor", "scissors"}, {"PlayGirlWoho", "girlWoho"}, {"StopScissor", "scissors"}}),
      Case<Level70_ProtectEarthSounds>(
          "Level70_ProtectEarthSounds", FillLevel70_ProtectEarthSounds,
          {F(Level70_ProtectEarthSounds, asteroidFalling), F(Level70_ProtectEarthSounds, moonImpact),
           F(Level70_ProtectEarthSounds, earthImpact), F(Level70_ProtectEarthSounds, tapR)},
          {{"PlayAsteroidFalling", "asteroidFalling"}, {"StopAsteroidFalling", "asteroidFalling"},
           {"PlayMoonImpact", "moonImpact"}, {"PlayEarthImpact", "earthImpact"}, {"PlayTap", "tapR"}}),
      Case<Level73_DrinkSoupSounds>(
          "Level73_DrinkSoupSounds", FillLevel73_DrinkSoupSounds,
          {F(Level73_DrinkSoupSounds, drag), F(Level73_DrinkSoupSounds, screwOpen), F(Level73_DrinkSoupSounds, vaseHit),
           F(Level73_DrinkSoupSounds, drink)},
          {{"PlayDrag", "drag"}, {"PlayScrewOpen", "screwOpen"}, {"PlayVaseHit", "vaseHit"}, {"PlayDrinking", "drink"},
           {"StopDrink", "drink"}}),
      Case<Level74_WarmUpSounds>(
          "Level74_WarmUpSounds", FillLevel74_WarmUpSounds,
          {F(Level74_WarmUpSounds, boiling), F(Level74_WarmUpSounds, girlWoho), F(Level74_WarmUpSounds, switchEffect)},
          {{"PlayBoil", "boiling"}, {"PlayGirlWoho", "girlWoho"}, {"PlaySwitch", "switchEffect"}, {"StopBoil", "boiling"}}),
      Case<Level75_HiddenGirlSounds>(
          "Level75_HiddenGirlSounds", FillLevel75_HiddenGirlSounds,
          {F(Level75_HiddenGirlSounds, drag), F(Level75_HiddenGirlSounds, cow), F(Level75_HiddenGirlSounds, sheep),
           F(Level75_HiddenGirlSounds, girlGiggle)},
          {{"PlayDrag", "drag"}, {"PlayCow", "cow"}, {"PlaySheep", "sheep"}, {"PlayGirlGiggle", "girlGiggle"}}),
      Case<Level76_ExitSounds>(
          "Level76_ExitSounds", FillLevel76_ExitSounds,
          {F(Level76_ExitSounds, boyYes), F(Level76_ExitSounds, fire), F(Level76_ExitSounds, snake),
           F(Level76_ExitSounds, waterOnFire)},
          {{"PlayBoyYes", "boyYes"}, {"PlayFire", "fire"}, {"PlaySnake", "snake"}, {"PlayWaterOnFire", "waterOnFire"},
           {"StopFire", "fire"}}),
      Case<Level60_Categories2Sounds>("Level60_Categories2Sounds", FillLevel60_Categories2Sounds,
                                      {F(Level60_Categories2Sounds, drag)}, {{"PlayDrag", "drag"}}),
      Case<Level62_CategoriesSound>("Level62_CategoriesSound", FillLevel62_CategoriesSound,
                                    {F(Level62_CategoriesSound, drag)}, {{"PlayDrag", "drag"}}),
  };
}

#undef F

class SoundSets : public ::testing::Test {
 protected:
  // Loads a level-like scene holding the set as its sound manager, with a music channel.
  SoundManager& Load(const SetCase& c) {
    h.Register(c.name, [&c](eng::Engine& e) {
      auto& o = e.CreateObject("Sounds");
      auto& sm = c.add(o, e.system<eng::SoundLibrary>());
      for (int i = 0; i < 3; ++i) sm.soundEffectSources.emplace_back(&o.AddComponent<eng::AudioSource>());
      sm.dragEffectSource = &o.AddComponent<eng::AudioSource>();
      auto& music = o.AddComponent<eng::AudioSource>();
      music.SetClip(e.system<eng::SoundLibrary>().Get("music"));
      sm.BG_Music = &music;
    });
    h.Load(c.name);
    h.Frame();
    return *SoundManager::Instance;
  }

  static const Record& RecordOf(const SetCase& c, const std::string& field) {
    for (auto& r : c.records)
      if (r.field == field) return r;
    ADD_FAILURE() << "no record " << field;
    return c.records.front();
  }

  static eng::AudioSource* PlayingChannel(SoundManager& sm, const eng::AudioClipRef& clip) {
    for (auto& s : sm.soundEffectSources)
      if (s->clip() == clip && s->isPlaying()) return s.get();
    return nullptr;
  }

  Harness h;
};

TEST_F(SoundSets, EveryOperationByNamePlaysOrStopsItsRecordOnThePool) {
  for (const auto& c : AllSets()) {
    SCOPED_TRACE(c.name);
    SoundManager& sm = Load(c);
    EXPECT_TRUE(sm.BG_Music->isPlaying()) << "the start step runs the manager's own";

    std::set<std::string> stopped, looped;
    for (auto& op : c.operations)
      if (op.stops()) stopped.insert(op.field);
    for (auto& r : c.records)
      if (r.get(sm).loop) looped.insert(r.field);
    EXPECT_EQ(looped, stopped) << "exactly the records with a stop operation loop";

    for (auto& play : c.operations) {
      if (play.stops()) continue;
      SCOPED_TRACE(play.name);
      const SoundData& sound = RecordOf(c, play.field).get(sm);
      ASSERT_TRUE(sm.CallOperation(play.name));
      eng::AudioSource* channel = PlayingChannel(sm, sound.clip);
      ASSERT_NE(channel, nullptr);
      EXPECT_EQ(channel->loop(), sound.loop);
      EXPECT_FLOAT_EQ(channel->volume(), sound.volume);
      if (sound.loop) {
        EXPECT_TRUE(sm.loopingSfxSources.contains(sound.clip));
        for (auto& stop : c.operations) {
          if (!stop.stops() || stop.field != play.field) continue;
          SCOPED_TRACE(stop.name);
          ASSERT_TRUE(sm.CallOperation(stop.name));
          EXPECT_FALSE(channel->isPlaying());
          EXPECT_FALSE(sm.loopingSfxSources.contains(sound.clip));
        }
      } else {
        sm.StopSoundData(sound);  // a one-shot cannot be stopped
        EXPECT_TRUE(channel->isPlaying());
        EXPECT_TRUE(sm.loopingSfxSources.empty());
        channel->Stop();
      }
    }
  }
}

TEST_F(SoundSets, TheSoundsOfASetAreAudibleSeamlessWhenLoopedAndDifferInCharacter) {
  using audio_test::Peak;
  using audio_test::ZeroCrossingRate;
  for (const auto& c : AllSets()) {
    SCOPED_TRACE(c.name);
    SoundManager& sm = Load(c);
    for (size_t i = 0; i < c.records.size(); ++i) {
      const auto& a = c.records[i].get(sm).clip;
      ASSERT_TRUE(a) << c.records[i].field;
      ASSERT_GT(a->sampleCount(), 0u) << c.records[i].field;
      EXPECT_GT(Peak(*a), 0.15 * 32767) << c.records[i].field;
      if (c.records[i].get(sm).loop) {  // a loop's end runs into its start without a click
        const auto& s = a->samples();
        EXPECT_LT(std::abs(static_cast<int>(s.front()) - static_cast<int>(s.back())), 2500) << c.records[i].field;
      }
      for (size_t j = 0; j < i; ++j) {
        const auto& b = c.records[j].get(sm).clip;
        SCOPED_TRACE(c.records[j].field + " / " + c.records[i].field);
        ASSERT_NE(a, b);
        // Told apart by ear: clearly brighter or duller, or clearly longer or shorter.
        double brightness = std::abs(std::log(ZeroCrossingRate(*a) / ZeroCrossingRate(*b)));
        double length = std::abs(std::log(a->lengthSeconds() / b->lengthSeconds()));
        EXPECT_GT(std::max(brightness, length), std::log(1.25));
      }
    }
  }
}

}  // namespace
