/*
 * Checks the recording file format from both sides: a run written by the writer and read back must
 * match exactly, and damaged or foreign text must be refused with a message that says why. The
 * round trip feeds events and frame times frame by frame, finishes the file, then compares what
 * the reader returns field by field. The refusals run in two layers: a table of bad texts goes
 * straight to the reader, and a few bad files go through the player's replay command, where the
 * exit status and the error stream count. Both layers build most of their texts on one shared,
 * valid start line, so each case breaks just one thing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "DemoGame.h"
#include "player/Version.h"
#include "player/Player.h"
#include "player/RecordingFormat.h"
#include "player/RecordingWriter.h"
#include "support/Harness.h"

namespace {

using player::RecordedEvent;
using eng::RawInput;

// Positions and wheel are compared with plain ==, without a tolerance, because a replay needs the
// very same floats. A value that lost its last digits in the file fails here.
bool SameInput(const RawInput& a, const RawInput& b) {
  return a.kind == b.kind && a.fingerId == b.fingerId && a.position == b.position && a.down == b.down &&
         a.wheel == b.wheel && a.key == b.key;
}

// Every kind of event, floats that need all their digits, frame times that change and
// frames without events in between: what the writer thread writes is what the reader reads.
TEST(RecordingFile, WhatTheWriterWritesReadsBackExactly) {
  testing_support::TempDir dir;
  auto file = dir.path() / "run.jsonl";
  player::RecordingStart start;
  start.version = "9.9";
  // The largest 64-bit value, 2^64 - 1. A reader that went through a signed integer or a double
  // could not return it.
  start.seed = 18446744073709551615ull;
  start.memoryMB = 1030;
  start.networkReachable = false;
  start.clockStartMicros = 1798033795905116;
  // The text holds a line break, a tab, quotes and a backslash. The format is one JSON value per
  // line, so an unescaped break would split the start line in two.
  start.settings = std::string("{\"values\": {}}\n\t\"quoted\" \\ text");
  start.services = {{"ads", "flaky"}};
  // The list must stay in ascending frame order, since the writing loop below walks it once.
  // Frames 2, 4, 5 and 6 have no events on purpose. Finger 63 is the highest id accepted (64 is
  // refused in the table further down), and minus infinity is there because JSON has no number for
  // it.
  std::vector<std::pair<uint64_t, RecordedEvent>> events = {
      {1, RecordedEvent::Of(RawInput::Mouse({271.2f, 1132.7999f}, true))},
      {1, RecordedEvent::Of(RawInput::Wheel(-0.1f))},
      {3, RecordedEvent::Of(RawInput::TouchDown(2, {1.0f / 3.0f, 1e-7f}))},
      {3, RecordedEvent::Of(RawInput::TouchMove(2, {-5, 1919.9999f}))},
      {3, RecordedEvent::Of(RawInput::TouchUp(2))},
      {3, RecordedEvent::Of(RawInput::TouchCancel(63))},
      {7, RecordedEvent::Focus(false, true, false)},
      {7, RecordedEvent::LowMemory()},
      {8, RecordedEvent::AppPause(true)},
      {8, RecordedEvent::AdClose()},
      {8, RecordedEvent::Of(RawInput::KeyDown('Q'))},
      {8, RecordedEvent::Of(RawInput::KeyDown('7'))},
      {8, RecordedEvent::Of(RawInput::KeyDown(RawInput::kBackspace))},
      {8, RecordedEvent::Of(RawInput::KeyDown(RawInput::kEnter))},
      {8, RecordedEvent::Of(RawInput::KeyDown(RawInput::kEscape))},
      {8, RecordedEvent::AppPause(false)},
      {8, RecordedEvent::Restart()},
      {8, RecordedEvent::SceneLoad("Level \"2\"")},
      {8, RecordedEvent::StoreSet(RecordedEvent::Store::Settings, "coins", 55)},
      {8, RecordedEvent::StoreSet(RecordedEvent::Store::SharedPrefs, "ratio", 0.1f)},
      {8, RecordedEvent::StoreSet(RecordedEvent::Store::Settings, "odd", -std::numeric_limits<float>::infinity())},
      {8, RecordedEvent::StoreSet(RecordedEvent::Store::Settings, "name", std::string("é\n\"x\""))},
      {8, RecordedEvent::StoreDelete(RecordedEvent::Store::SharedPrefs, "gone")},
  };
  // The time of frame f is at index f - 1. Frames 2, 4 and 8 repeat the time before them, and
  // frame 6 takes no time at all, which is valid: only times below 0 are refused.
  const float dts[] = {1.0f / 60, 1.0f / 60, 0.0123456789f, 0.0123456789f, 0.1f, 0, 1.0f / 60, 1.0f / 60};
  {
    // The writer lives only in this block, so it is destroyed before the file is opened for
    // reading.
    std::string error;
    auto w = player::RecordingWriter::Open(file, error);
    ASSERT_TRUE(w) << error;
    w->Start(start);
    size_t next = 0;
    for (uint64_t f = 1; f <= 8; ++f) {
      // The index carries over from frame to frame, so a frame without events writes none. The
      // events of a frame go in before the frame itself.
      for (; next < events.size() && events[next].first == f; ++next) w->Event(f, events[next].second);
      w->Frame(f, dts[f - 1]);
    }
    w->Event(9, RecordedEvent::LowMemory());  // fed, but its frame never ran
    // The last frame is 8, so the event fed for frame 9 must not come back; the size check on the
    // read events would catch it. As doubles, 0.1 + 0.2 is not 0.3, so the game time needs all 17
    // digits.
    ASSERT_TRUE(w->Finish(8, {"0123456789abcdef", 0.1 + 0.2, "Level \"7\""}, error)) << error;
  }
  std::ifstream in(file);
  auto r = player::ReadRecording(in);
  ASSERT_TRUE(r.recording) << r.error;
  const auto& rec = *r.recording;
  EXPECT_EQ(rec.start.version, "9.9");
  EXPECT_EQ(rec.start.seed, start.seed);
  EXPECT_EQ(rec.start.memoryMB, 1030);
  EXPECT_FALSE(rec.start.networkReachable);
  EXPECT_EQ(rec.start.clockStartMicros, start.clockStartMicros);
  EXPECT_EQ(rec.start.settings, start.settings);
  // No shared preferences were set at the start, and they must read back as absent.
  EXPECT_FALSE(rec.start.sharedPrefs);
  EXPECT_EQ(rec.start.services, start.services);
  EXPECT_EQ(rec.lastFrame, 8u);
  EXPECT_EQ(rec.end.checksum, "0123456789abcdef");
  EXPECT_EQ(rec.end.gameTime, 0.1 + 0.2);
  EXPECT_EQ(rec.end.scene, "Level \"7\"");
  // Listed: frames with events or a new frame time.
  std::vector<uint64_t> listed;
  for (auto& f : rec.frames) listed.push_back(f.frame);
  // Frames 1, 3 and 7 have events and a new time, 5 and 6 only a new time, 8 only events. Frames 2
  // and 4 have neither, so they are left out.
  EXPECT_EQ(listed, (std::vector<uint64_t>{1, 3, 5, 6, 7, 8}));
  // Frame 8 is listed for its events but keeps the time of frame 7, so the reader has to carry
  // 1/60 over to it.
  for (auto& f : rec.frames) EXPECT_EQ(f.dt, dts[f.frame - 1]) << "frame " << f.frame;
  std::vector<std::pair<uint64_t, RecordedEvent>> read;
  for (auto& f : rec.frames)
    for (auto& e : f.events) read.emplace_back(f.frame, e);
  // Stops the test on a mismatch, because the loop below indexes both lists with the same i.
  ASSERT_EQ(read.size(), events.size());
  for (size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(read[i].first, events[i].first);
    EXPECT_EQ(read[i].second.kind, events[i].second.kind);
    EXPECT_TRUE(SameInput(read[i].second.input, events[i].second.input));
    // The fields an event kind does not use are compared too, so they must come back with the
    // values the event was made with.
    EXPECT_EQ(read[i].second.focused, events[i].second.focused);
    EXPECT_EQ(read[i].second.minimized, events[i].second.minimized);
    EXPECT_EQ(read[i].second.paused, events[i].second.paused);
    EXPECT_EQ(read[i].second.store, events[i].second.store);
    EXPECT_EQ(read[i].second.name, events[i].second.name);
    EXPECT_TRUE(eng::SameSettingsValue(read[i].second.value, events[i].second.value));
  }
}

const std::string kStart =
    R"({"outwit_recording":1,"version":"0.1","seed":1,"memory_mb":4096,"network":true,"clock_start_us":0,"settings":null})";

// One bad text and what its refusal must say. The label also becomes the test's name, so it has to
// stay unique after the characters are replaced below.
struct BadFile {
  const char* what;
  std::string text;
  const char* error;  // part of the message
};

class BadRecording : public ::testing::TestWithParam<BadFile> {};

// A refusal means both no recording and a message containing the expected part; the rest of the
// wording is free to change.
TEST_P(BadRecording, IsRefusedWithWhatIsWrong) {
  std::istringstream in(GetParam().text);
  auto r = player::ReadRecording(in);
  EXPECT_FALSE(r.recording);
  EXPECT_NE(r.error.find(GetParam().error), std::string::npos) << r.error;
}

// The limits count unlisted frames too, each with the last time given. 10000000 frames of 0.01 s
// make 100000 s, over the 86400 s of a run; one frame of 0.01 s and 8999 of 10 s make 89990.01 s,
// over it as well. With a time of 0 the sum never grows, so 20736001 frames can only fail on the
// frame count. A file whose end line lacks just its line break still counts as truncated.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRecording,
    ::testing::Values(
        BadFile{"empty", "", "empty"},
        BadFile{"not json", "hello\n", "not an Outwit recording"},
        BadFile{"json of something else", "{\"a\":1}\n", "not an Outwit recording"},
        BadFile{"later format", R"({"outwit_recording":2})" "\n", "format 2"},
        BadFile{"no seed", R"({"outwit_recording":1,"version":"0.1"})" "\n", "no \"seed\""},
        BadFile{"negative memory", R"({"outwit_recording":1,"version":"0.1","seed":1,"memory_mb":-4})" "\n",
                "\"memory_mb\" must be a whole number"},
        BadFile{"no end line", kStart + "\n{\"f\":1,\"dt\":0.016}\n", "truncated: no end line after frame 1"},
        BadFile{"last line cut", kStart + "\n{\"f\":1,\"dt\":0.016}\n{\"f\":2,\"in\":[[\"m\",1", "truncated"},
        BadFile{"cut right after the end", kStart + "\n{\"f\":1,\"dt\":0.016}\n{\"end\":1}", "truncated"},
        BadFile{"text after the end", kStart + "\n{\"f\":1,\"dt\":0.016}\n{\"end\":1}\n{\"f\":2}\n", "line 4: text after"},
        BadFile{"frames going back", kStart + "\n{\"f\":5,\"dt\":0.016}\n{\"f\":5}\n{\"end\":9}\n", "line 3: frame 5 comes after frame 5"},
        BadFile{"first frame without a time", kStart + "\n{\"f\":1}\n{\"end\":1}\n", "no frame time"},
        BadFile{"negative time", kStart + "\n{\"f\":1,\"dt\":-0.5}\n{\"end\":1}\n", "below 0"},
        BadFile{"endless frame", kStart + "\n{\"f\":1,\"dt\":1e300}\n{\"end\":1}\n", "the frame time must be a number"},
        BadFile{"unknown event", kStart + "\n{\"f\":1,\"dt\":0.01,\"in\":[[\"key\",65]]}\n{\"end\":1}\n", "unknown event kind \"key\""},
        BadFile{"key as a number", kStart + "\n{\"f\":1,\"dt\":0.01,\"in\":[[\"k\",65]]}\n{\"end\":1}\n", "a key must be text"},
        BadFile{"key nobody types", kStart + "\n{\"f\":1,\"dt\":0.01,\"in\":[[\"k\",\"shift\"]]}\n{\"end\":1}\n", "a key must be a letter"},
        BadFile{"lower-case key", kStart + "\n{\"f\":1,\"dt\":0.01,\"in\":[[\"k\",\"a\"]]}\n{\"end\":1}\n", "a key must be a letter"},
        BadFile{"short event", kStart + "\n{\"f\":1,\"dt\":0.01,\"in\":[[\"m\",1,2]]}\n{\"end\":1}\n", "has 3 values, not 2"},
        BadFile{"far position", kStart + "\n{\"f\":1,\"dt\":0.01,\"in\":[[\"m\",1e30,2,1]]}\n{\"end\":1}\n", "a position must be"},
        BadFile{"text as a position", kStart + "\n{\"f\":1,\"dt\":0.01,\"in\":[[\"td\",0,\"x\",2]]}\n{\"end\":1}\n", "a position must be a number"},
        BadFile{"finger out of range", kStart + "\n{\"f\":1,\"dt\":0.01,\"in\":[[\"tu\",64]]}\n{\"end\":1}\n", "a finger id is 64"},
        BadFile{"button neither up nor down", kStart + "\n{\"f\":1,\"dt\":0.01,\"in\":[[\"m\",1,2,7]]}\n{\"end\":1}\n", "0 or 1"},
        BadFile{"unknown frame field", kStart + "\n{\"f\":1,\"dt\":0.01,\"x\":1}\n{\"end\":1}\n", "unknown field \"x\""},
        BadFile{"end before a listed frame", kStart + "\n{\"f\":4,\"dt\":0.01}\n{\"end\":3}\n", "ends at frame 3 but frame 4"},
        BadFile{"frames past the limit", kStart + "\n{\"f\":1,\"dt\":0.01}\n{\"end\":99999999999}\n", "more than"},
        BadFile{"a day of frames and more", kStart + "\n{\"f\":1,\"dt\":0.01}\n{\"end\":10000000}\n",
                "the frames add up to 100000 s, more than a run's 86400 s"},
        BadFile{"long frames late", kStart + "\n{\"f\":1,\"dt\":0.01}\n{\"f\":2,\"dt\":10}\n{\"end\":9000}\n",
                "more than a run's 86400 s"},
        BadFile{"frames past the frame limit", kStart + "\n{\"f\":1,\"dt\":0}\n{\"end\":20736001}\n", "more than 20736000"},
        BadFile{"unknown start field", R"({"outwit_recording":1,"version":"0.1","seed":1,"memory_mb":4096,"network":true,"clock_start_us":0,"speed":2})" "\n",
                "unknown field \"speed\" in the start line"},
        BadFile{"clock before 1970", R"({"outwit_recording":1,"version":"0.1","seed":1,"memory_mb":4096,"network":true,"clock_start_us":-1})" "\n",
                "\"clock_start_us\" is below 0"},
        BadFile{"key as a control character", kStart + "\n{\"f\":1,\"dt\":0.01,\"in\":[[\"k\",\"\\u0008\"]]}\n{\"end\":1}\n", "a key must be a letter"},
        BadFile{"bad checksum", kStart + "\n{\"f\":1,\"dt\":0.01}\n{\"end\":1,\"checksum\":\"xyz\"}\n", "16 hex digits"}),
    [](const auto& param) {
      std::string n = param.param.what;
      // Test names may hold only letters, digits and underscores, so "no end line" becomes
      // "no_end_line". The cast matters because isalnum is undefined for negative char values.
      for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

// What a person sees: exit 2 and one clear line, never a crash, for each kind of bad file.
TEST(RecordingFile, TheCommandRefusesBadFilesWithStatus2) {
  testing_support::TempDir dir;
  std::string good = kStart;
  // Puts the running version in place of "0.1", five characters with its quotes. Otherwise a case
  // could be refused for its version before reaching the error it is about.
  good.replace(good.find("\"0.1\""), 5, std::string("\"") + player::kVersion + "\"");
  // The foreign case starts from the unchanged line to give it another version. The binary text
  // states its length, 5, because it begins with a zero byte that would end a C string at once.
  // The profile case drops the closing brace to append one more field.
  struct Case {
    const char* name;
    std::string text;
    const char* error;
  } cases[] = {
      {"malformed", good + "\n{\"f\":1,\"dt\":0.01,\"in\":[[\"m\",1,2,1]]\n{\"end\":1}\n", "line 2: not a JSON line"},
      {"truncated", good + "\n{\"f\":1,\"dt\":0.01}\n", "truncated"},
      {"foreign", kStart.substr(0, kStart.find("0.1")) + "0.0.7" + kStart.substr(kStart.find("0.1") + 3) +
                      "\n{\"f\":1,\"dt\":0.01}\n{\"end\":1}\n",
       "recorded with Outwit 0.0.7, this is Outwit"},
      {"binary", std::string("\x00\xff\xfe{\n", 5), "not an Outwit recording"},
      {"unknown profile", good.substr(0, good.size() - 1) + R"(,"services":{"ads":"generous"}})" + "\n{\"f\":1,\"dt\":0.01}\n{\"end\":1}\n",
       "ads service profile \"generous\" is not one this game has"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto file = dir.path() / (std::string(c.name) + ".jsonl");
    // The stream is a temporary, closed at the end of this statement, so the whole text is on disk
    // before the player opens it. Binary mode keeps the bytes as given.
    std::ofstream(file, std::ios::binary) << c.text;
    player::PlayerOptions o;
    o.replay = file.string();
    std::ostringstream out, err;
    // The refusal belongs on the error stream alone; the normal output must stay empty.
    EXPECT_EQ(player::RunPlayer(o, demo::Game(), out, err), 2);
    EXPECT_NE(err.str().find(c.error), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
  }
  player::PlayerOptions o;
  // This file is never created, so opening it fails, which must end with the same status 2 as bad
  // content.
  o.replay = (dir.path() / "missing.jsonl").string();
  std::ostringstream out, err;
  EXPECT_EQ(player::RunPlayer(o, demo::Game(), out, err), 2);
  EXPECT_NE(err.str().find("cannot read the recording"), std::string::npos) << err.str();
}

}  // namespace
