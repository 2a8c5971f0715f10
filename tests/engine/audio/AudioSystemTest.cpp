/*
 * Checks what the audio system tells its output as sources start, change, pause, end or vanish.
 * Tests act on sources, run a frame so the system can pass the changes on, then read the calls
 * kept by a recording output. Calls are matched to sources by outputId, which must be read while
 * the source still exists. The counts matter as much as the kinds: a change is to be reported
 * once, not again on each frame.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include "AudioTestClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "support/Harness.h"

namespace {

using audio_test::ClipOf;
using Kind = eng::RecordingAudioOutput::Kind;
using testing_support::Harness;

// The output is shared between the system and the fixture, so a test can read the recorded calls
// after handing it over. Each test starts with this output already set and no sources.
struct AudioSystemTest : ::testing::Test {
  Harness h;
  std::shared_ptr<eng::RecordingAudioOutput> out = std::make_shared<eng::RecordingAudioOutput>();
  eng::AudioClipRef blip = ClipOf(0.5, "blip");

  AudioSystemTest() { h->system<eng::AudioSystem>().SetOutput(out); }

  // Makes an object with a source that holds the half-second clip but isn't playing yet.
  eng::AudioSource& Source(const std::string& name, eng::Object* parent = nullptr) {
    auto& src = h->CreateObject(name, parent).AddComponent<eng::AudioSource>();
    src.SetClip(blip);
    return src;
  }
};

TEST_F(AudioSystemTest, OutputHearsStartsChangesAndTheNaturalEnd) {
  auto& src = Source("A");
  src.SetVolume(0.5f);
  src.Play();
  h.Frame();
  ASSERT_EQ(out->calls().size(), 1u);
  auto start = out->calls()[0];
  EXPECT_EQ(start.kind, Kind::Start);
  EXPECT_EQ(start.id, src.outputId());
  EXPECT_EQ(start.clip, "blip");
  EXPECT_FLOAT_EQ(start.volume, 0.5f);

  src.SetMute(true);
  src.SetVolume(0.25f);
  h.Frame();
  EXPECT_EQ(out->Count(Kind::Mute, src.outputId()), 1u);
  EXPECT_EQ(out->Count(Kind::Volume, src.outputId()), 1u);
  EXPECT_EQ(out->Count(Kind::Start), 1u);  // nothing restarts while it plays on

  // Together with the two frames before it, this passes the clip's 0.5 s. The extra frame below
  // shows that the end is reported only once.
  h.Frame(0.5f);
  EXPECT_EQ(out->Count(Kind::Stop, src.outputId()), 1u);
  h.Frame();
  EXPECT_EQ(out->Count(Kind::Stop, src.outputId()), 1u);
}

TEST_F(AudioSystemTest, PlayOnAPlayingSourceIsANewStart) {
  auto& src = Source("A");
  src.Play();
  h.Frame(0.2f);
  src.Play();
  h.Frame();
  EXPECT_EQ(out->Count(Kind::Start, src.outputId()), 2u);
  EXPECT_EQ(out->Count(Kind::Stop), 0u);
  // The restart puts the position back to 0, and a default frame adds 1/60 s, about 0.017. Without
  // the restart it would be above 0.2.
  EXPECT_LT(out->calls().back().position, 0.02);  // played again before this frame's sync
}

TEST_F(AudioSystemTest, HiddenAndDestroyedSourcesStopAndTellTheOutput) {
  auto& hidden = Source("Hidden");
  auto& parent = h->CreateObject("Parent");
  auto& destroyed = Source("Destroyed", &parent);
  for (auto* s : {&hidden, &destroyed}) {
    s->SetLoop(true);
    s->Play();
  }
  h.Frame();
  // Ids are saved now because the destroyed source can't be asked for its id later, though its
  // Stop must still carry it.
  uint64_t hiddenId = hidden.outputId(), destroyedId = destroyed.outputId();
  ASSERT_EQ(out->Count(Kind::Start), 2u);

  hidden.object().SetActive(false);
  // Only the parent is destroyed; the source on its child must stop with it.
  h->Destroy(parent);
  h.Frame();
  EXPECT_FALSE(hidden.isPlaying());
  EXPECT_EQ(out->Count(Kind::Stop, hiddenId), 1u);
  EXPECT_EQ(out->Count(Kind::Stop, destroyedId), 1u);
  EXPECT_TRUE(h->system<eng::AudioSystem>().voices().empty());
}

TEST_F(AudioSystemTest, ReplacingTheSceneStopsItsSources) {
  h.Register("One", [&](eng::Engine& e) {
    auto& src = e.CreateObject("Music").AddComponent<eng::AudioSource>();
    src.SetClip(blip);
    src.SetLoop(true);
    src.playOnAwake = true;
  });
  h.Register("Two", [](eng::Engine&) {});
  h.Load("One");
  h.Frame();
  ASSERT_EQ(out->Started(), std::vector<std::string>{"blip"});
  // The source is made inside the scene's builder, so its id is taken from the recorded Start.
  uint64_t id = out->calls()[0].id;
  h->LoadScene("Two");
  h.Frame();
  EXPECT_EQ(out->Count(Kind::Stop, id), 1u);
}

TEST_F(AudioSystemTest, ANewOutputHearsWhatIsAlreadyPlayingAtItsPlace) {
  // Starts with no output, so the source plays 0.3 s unheard. The 0.1 s frame after the new output
  // is set brings the reported start position to 0.4, not 0.
  h->system<eng::AudioSystem>().SetOutput(nullptr);
  auto& src = Source("A");
  src.SetLoop(true);
  src.Play();
  h.Frame(0.3f);
  EXPECT_TRUE(src.isPlaying());  // sources keep their state without an output

  auto late = std::make_shared<eng::RecordingAudioOutput>();
  h->system<eng::AudioSystem>().SetOutput(late);
  h.Frame(0.1f);
  ASSERT_EQ(late->calls().size(), 1u);
  EXPECT_EQ(late->calls()[0].kind, Kind::Start);
  EXPECT_TRUE(late->calls()[0].flag);  // loop
  EXPECT_NEAR(late->calls()[0].position, 0.4, 1e-5);
}

TEST_F(AudioSystemTest, VoicesListThePlayingSourcesInCreationOrder) {
  auto& a = Source("A");
  auto& b = Source("B");
  auto& c = Source("C");
  // Played in the order C, A, while the list must come out as A, C. B has no clip and so gets no
  // voice; A is muted but still listed.
  c.Play();
  a.Play();
  a.SetMute(true);
  b.SetClip(nullptr);
  b.Play();
  h.Frame();
  auto& voices = h->system<eng::AudioSystem>().voices();
  ASSERT_EQ(voices.size(), 2u);
  EXPECT_EQ(voices[0].id, a.outputId());
  EXPECT_TRUE(voices[0].mute);
  EXPECT_EQ(voices[1].id, c.outputId());
  EXPECT_EQ(voices[1].clip, blip);
}

TEST_F(AudioSystemTest, PauseIsAStopAndUnPauseAStartWhereItWas) {
  auto& src = Source("A");
  src.Play();
  h.Frame(0.1f);
  src.Pause();
  // The 1 s pause must not count: the new Start is at 0.1 + 0.05 = 0.15 s. If it did count, the
  // position would be past the clip's end.
  h.Frame(1.0f);
  src.UnPause();
  h.Frame(0.05f);
  ASSERT_EQ(out->calls().size(), 3u);
  EXPECT_EQ(out->calls()[1].kind, Kind::Stop);
  EXPECT_EQ(out->calls()[2].kind, Kind::Start);
  EXPECT_NEAR(out->calls()[2].position, 0.15, 1e-5);
}

}  // namespace
