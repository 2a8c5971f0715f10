/*
 * Checks when an audio source counts as playing and what position it reports, using a half-second
 * clip and frames of chosen length. Each test sets up the source, calls Play, moves time on with
 * h.Frame(seconds) and reads isPlaying() and time(). Frame lengths are picked to land just before
 * or just after the clip's end, so changing the clip's length means working them out again. No
 * output is attached here; only the source's own state is looked at.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "AudioTestClips.h"
#include "support/Harness.h"

namespace {

using audio_test::ClipOf;
using testing_support::Harness;

// Members are initialised in the order declared: the harness must come first, then the object made
// in it, then the source added to that object.
struct AudioSourceTest : ::testing::Test {
  Harness h;
  eng::Object& obj = h->CreateObject("Speaker");
  eng::AudioSource& src = obj.AddComponent<eng::AudioSource>();
  eng::AudioClipRef halfSecond = ClipOf(0.5);
};

TEST_F(AudioSourceTest, OneShotPlaysForExactlyItsClipLength) {
  src.SetClip(halfSecond);
  src.Play();
  EXPECT_TRUE(src.isPlaying());
  EXPECT_DOUBLE_EQ(src.time(), 0);
  h.Frame(0.49f);
  EXPECT_TRUE(src.isPlaying());
  EXPECT_NEAR(src.time(), 0.49, 1e-6);
  // 0.49 + 0.02 = 0.51 s, just past the end. A source that has ended reports time 0, not the
  // clip's length.
  h.Frame(0.02f);
  EXPECT_FALSE(src.isPlaying());
  EXPECT_EQ(src.time(), 0);
}

TEST_F(AudioSourceTest, LoopingPlaysUntilStopped) {
  src.SetClip(halfSecond);
  src.SetLoop(true);
  src.Play();
  h.Frame(3.7f);
  EXPECT_TRUE(src.isPlaying());
  // 3.7 s is seven full passes of 0.5 s plus 0.2 s.
  EXPECT_NEAR(src.time(), 0.2, 1e-5);
  src.Stop();
  EXPECT_FALSE(src.isPlaying());
  h.Frame(0.1f);
  EXPECT_FALSE(src.isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheStart) {
  src.SetClip(halfSecond);
  src.Play();
  h.Frame(0.3f);
  src.Play();
  EXPECT_EQ(src.time(), 0);
  h.Frame(0.3f);  // 0.6 s after the first play, 0.3 s after the second
  EXPECT_TRUE(src.isPlaying());
  h.Frame(0.25f);
  EXPECT_FALSE(src.isPlaying());
}

TEST_F(AudioSourceTest, MuteAndVolumeDoNotStopPlayback) {
  src.SetClip(halfSecond);
  src.Play();
  src.SetMute(true);
  // Volume is clamped to the range 0 to 1: 3 reads back as 1, and -1 below as 0.
  src.SetVolume(3);
  EXPECT_TRUE(src.isPlaying());
  EXPECT_FLOAT_EQ(src.volume(), 1);
  src.SetVolume(-1);
  EXPECT_FLOAT_EQ(src.volume(), 0);
  h.Frame(0.2f);
  EXPECT_TRUE(src.isPlaying());
  EXPECT_TRUE(src.mute());
}

TEST_F(AudioSourceTest, KeepsRealTimeSoPausingTheGameDoesNotStretchSounds) {
  // Game time stands still, yet the 0.6 s frame must still carry the source past its 0.5 s clip.
  h->time().timeScale = 0;
  src.SetClip(halfSecond);
  src.Play();
  h.Frame(0.6f);
  EXPECT_FALSE(src.isPlaying());
}

TEST_F(AudioSourceTest, WithoutAClipOrWhileHiddenPlayDoesNothing) {
  src.Play();
  EXPECT_FALSE(src.isPlaying());
  // A looping source has no natural end, so the missing clip alone must keep it from counting as
  // playing.
  src.SetLoop(true);
  src.Play();
  EXPECT_FALSE(src.isPlaying());

  src.SetClip(halfSecond);
  obj.SetActive(false);
  src.Play();
  EXPECT_FALSE(src.isPlaying());
  EXPECT_TRUE(h.log().Contains("disabled audio source"));
}

TEST_F(AudioSourceTest, HidingStopsAndShowingAgainDoesNotResume) {
  src.SetClip(halfSecond);
  // Looping rules out a natural end, so only hiding can explain the stop.
  src.SetLoop(true);
  struct Case {
    const char* how;
    std::function<void(bool)> show;
  };
  for (const Case& c : {Case{"object", [&](bool on) { obj.SetActive(on); }},
                        Case{"component", [&](bool on) { src.SetEnabled(on); }}}) {
    SCOPED_TRACE(c.how);
    src.Play();
    c.show(false);
    EXPECT_FALSE(src.isPlaying());
    c.show(true);
    EXPECT_FALSE(src.isPlaying());
  }
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeItIsShown) {
  auto& other = h->CreateObject("Music");
  other.SetActive(false);
  auto& music = other.AddComponent<eng::AudioSource>();
  music.SetClip(halfSecond);
  music.playOnAwake = true;
  EXPECT_FALSE(music.isPlaying());
  other.SetActive(true);
  EXPECT_TRUE(music.isPlaying());
  // Lets the first play run out, so the second one can only come from showing the object again.
  h.Frame(0.6f);
  EXPECT_FALSE(music.isPlaying());
  other.SetActive(false);
  other.SetActive(true);
  EXPECT_TRUE(music.isPlaying());
}

TEST_F(AudioSourceTest, LoopOffWhilePlayingFinishesThePassInProgress) {
  src.SetClip(halfSecond);
  src.SetLoop(true);
  src.Play();
  h.Frame(1.2f);  // 0.2 s into the third pass
  src.SetLoop(false);
  EXPECT_NEAR(src.time(), 0.2, 1e-5);
  // 0.3 s of the third pass is left when looping goes off: 0.25 s stays inside it, and the next
  // 0.1 s goes past the end.
  h.Frame(0.25f);
  EXPECT_TRUE(src.isPlaying());
  h.Frame(0.1f);
  EXPECT_FALSE(src.isPlaying());
}

TEST_F(AudioSourceTest, LoopOnAfterAOneShotEndedDoesNotReviveIt) {
  src.SetClip(halfSecond);
  src.Play();
  h.Frame(0.6f);
  // The position must not be wrapped after the fact: 0.6 s taken modulo 0.5 would give 0.1 and
  // make the ended sound look alive.
  src.SetLoop(true);
  EXPECT_FALSE(src.isPlaying());
}

TEST_F(AudioSourceTest, PauseKeepsThePlaceAndUnPauseGoesOnFromIt) {
  src.SetClip(halfSecond);
  src.Play();
  h.Frame(0.2f);
  src.Pause();
  EXPECT_FALSE(src.isPlaying());
  EXPECT_TRUE(src.isPaused());
  // Longer than the whole clip, so counting paused time would end the sound. After UnPause 0.3 s
  // remains, which the 0.25 s and 0.1 s frames straddle.
  h.Frame(2.0f);
  EXPECT_NEAR(src.time(), 0.2, 1e-5);
  src.UnPause();
  EXPECT_TRUE(src.isPlaying());
  h.Frame(0.25f);
  EXPECT_TRUE(src.isPlaying());
  h.Frame(0.1f);
  EXPECT_FALSE(src.isPlaying());
}

TEST_F(AudioSourceTest, AnotherClipStopsTheSourceButTheSameClipDoesNot) {
  src.SetClip(halfSecond);
  src.Play();
  src.SetClip(halfSecond);
  EXPECT_TRUE(src.isPlaying());
  // Equal in length but a different clip object, which is enough to stop the source.
  src.SetClip(ClipOf(0.5));
  EXPECT_FALSE(src.isPlaying());
}

TEST_F(AudioSourceTest, ClipsCompareByIdentity) {
  auto same = halfSecond;
  auto twin = ClipOf(0.5);
  EXPECT_EQ(same, halfSecond);
  EXPECT_NE(twin, halfSecond);
  EXPECT_EQ(twin->samples(), halfSecond->samples());
  EXPECT_FLOAT_EQ(halfSecond->length(), 0.5f);
}

}  // namespace
