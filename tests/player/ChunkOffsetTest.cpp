// Starting a sound partway: the start byte of a position, the bytes a voice plays, and the
// mixer output that uses them.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "engine/core/Log.h"
#include "player/ChunkOffset.h"
#include "player/MixerAudioOutput.h"

namespace {

struct StartCase {
  const char* what;
  double seconds;
  bool loop;
  std::optional<uint32_t> expected;
};

TEST(ChunkOffset, StartByteOfAPosition) {
  // 1000 frames a second, 4 bytes a frame (16-bit stereo), a 2-second chunk.
  constexpr int kRate = 1000;
  constexpr uint32_t kFrame = 4, kBytes = 2000 * kFrame;
  const StartCase cases[] = {
      {"the beginning", 0, false, 0u},
      {"before the beginning starts at it", -1, false, 0u},
      {"half a second in", 0.5, false, 500 * kFrame},
      {"a position between frames rounds to the nearest frame", 0.5006, false, 501 * kFrame},
      {"the last frame", 1.999, false, 1999 * kFrame},
      {"a one-shot at its end has nothing left", 2.0, false, std::nullopt},
      {"a one-shot past its end has nothing left", 7.25, false, std::nullopt},
      {"a loop wraps round", 2.5, true, 500 * kFrame},
      {"a loop at a whole number of passes starts over", 4.0, true, 0u},
      {"a loop many passes in", 1001.25, true, 1250 * kFrame},
      {"not a number starts at the beginning", std::nan(""), true, 0u},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(player::ChunkStartByte(c.seconds, kRate, kFrame, kBytes, c.loop), c.expected);
  }
}

TEST(ChunkOffset, StartFallsOnAFrameBoundaryOfTheDevice) {
  // 44.1 kHz, 16-bit stereo: 0.3 s is frame 13230, whatever the rounding of the product.
  auto start = player::ChunkStartByte(0.3, 44100, 4, 44100 * 4, false);
  ASSERT_TRUE(start);
  EXPECT_EQ(*start, 13230u * 4);
  // A one-frame chunk: a loop always starts at its only frame.
  EXPECT_EQ(player::ChunkStartByte(123.4, 44100, 4, 4, true), 0u);
}

struct BytesCase {
  const char* what;
  uint32_t start;
  bool loop;
  std::vector<uint8_t> expected;
};

TEST(ChunkOffset, BytesPlayedFromTheStart) {
  std::vector<uint8_t> chunk(8);
  std::iota(chunk.begin(), chunk.end(), uint8_t{0});
  const BytesCase cases[] = {
      {"a one-shot plays the rest", 6, false, {6, 7}},
      {"a loop plays the rest, then the beginning", 6, true, {6, 7, 0, 1, 2, 3, 4, 5}},
      {"from the beginning, the whole", 0, true, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"a start past the end plays nothing", 9, false, {}},
  };
  for (const BytesCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(player::BytesFrom(chunk.data(), static_cast<uint32_t>(chunk.size()), c.start, c.loop), c.expected);
  }
}

// Through SDL_mixer on the dummy audio driver: a voice started partway plays a chunk that
// holds the rest of its clip, and one started past its end plays nothing.
TEST(MixerAudioOutput, StartsAVoiceAtItsPosition) {
  eng::Logger log;
  auto out = player::MixerAudioOutput::Open(log);
  if (!out) GTEST_SKIP() << "no audio driver";
  // A long clip, so nothing ends on its own while the test looks.
  auto clip = eng::MakeClip("tone", std::vector<int16_t>(60 * eng::AudioClip::kSampleRate, 1000));
  auto chunkOf = [](uint64_t expectPlaying) -> Mix_Chunk* {
    EXPECT_EQ(static_cast<uint64_t>(Mix_Playing(-1)), expectPlaying);
    Mix_Chunk* last = nullptr;
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
      if (Mix_Playing(c)) last = Mix_GetChunk(c);  // channels are handed out lowest first
    return last;
  };
  eng::AudioVoice whole{1, clip, 1, false, false, 0, 1};
  out->Start(whole);
  Mix_Chunk* full = chunkOf(1);
  ASSERT_NE(full, nullptr);

  eng::AudioVoice resumed{2, clip, 1, false, false, 45, 1};
  out->Start(resumed);
  Mix_Chunk* rest = chunkOf(2);
  ASSERT_NE(rest, nullptr);
  ASSERT_NE(rest, full);
  int rate = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
  double frameBytes = SDL_AUDIO_BITSIZE(format) / 8.0 * channels;
  EXPECT_NEAR(rest->alen, full->alen / 4.0, 2 * frameBytes) << "the last quarter of the clip";

  eng::AudioVoice over{3, clip, 1, false, false, 61, 1};
  out->Start(over);
  chunkOf(2);

  out->Stop(2);
  EXPECT_EQ(chunkOf(1), full);
  out->Stop(1);
  chunkOf(0);
}

}  // namespace
