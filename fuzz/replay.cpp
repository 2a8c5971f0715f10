// The recording reader: any bytes are refused or read, never a crash; and what it reads,
// written again and read back, is the same recording.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "player/RecordingFormat.h"

namespace {

// Traps instead of using assert, so a broken rule stops the fuzzer in builds that define NDEBUG
// too.
void Require(bool ok) {
  if (!ok) __builtin_trap();
}

// The settings value is compared by eng::SameSettingsValue, the rest by ==. A field added to
// RecordedEvent has to be added here as well, or its loss in the round trip would go unnoticed.
bool SameEvent(const player::RecordedEvent& a, const player::RecordedEvent& b) {
  return a.kind == b.kind && a.input.kind == b.input.kind && a.input.fingerId == b.input.fingerId &&
         a.input.position == b.input.position && a.input.down == b.input.down && a.input.wheel == b.input.wheel &&
         a.focused == b.focused && a.minimized == b.minimized && a.background == b.background && a.paused == b.paused && a.store == b.store && a.name == b.name &&
         eng::SameSettingsValue(a.value, b.value);
}

// The flag passed with a frame is true for the first one and wherever dt changes: dt values 0.5,
// 0.5, 0.25 give true, false, true. The round trip holds only if the reader carries dt forward.
std::string Rewrite(const player::Recording& rec) {
  std::string text = player::FormatStartLine(rec.start) + "\n";
  for (size_t i = 0; i < rec.frames.size(); ++i)
    text += player::FormatFrameLine(rec.frames[i], i == 0 || rec.frames[i].dt != rec.frames[i - 1].dt) + "\n";
  return text + player::FormatEndLine(rec.lastFrame, rec.end) + "\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  auto read = player::ReadRecording(in);
  // Exactly one of the two must be present; a recording with an error fails, and so does neither.
  Require(read.recording.has_value() != !read.error.empty());
  if (!read.recording) return 0;
  const player::Recording& rec = *read.recording;
  // Starting from 0 with a strict comparison means frame numbers begin at 1 or later and never
  // repeat.
  uint64_t last = 0;
  for (const auto& f : rec.frames) {
    Require(f.frame > last && f.dt >= 0 && f.dt <= player::kMaxRecordedFrameTime);
    last = f.frame;
  }
  // The recording may run on past its last listed frame; with no frames listed, last is still 0.
  Require(rec.lastFrame >= last && rec.lastFrame <= player::kMaxRecordedFrames);

  std::istringstream again(Rewrite(rec));
  auto reread = player::ReadRecording(again);
  Require(reread.recording.has_value());
  const player::Recording& back = *reread.recording;
  // Comparing the frame counts here lets the loop below index back.frames with rec's indices.
  Require(back.start.version == rec.start.version && back.start.seed == rec.start.seed &&
          back.start.memoryMB == rec.start.memoryMB && back.start.clockStartMicros == rec.start.clockStartMicros &&
          back.start.networkReachable == rec.start.networkReachable && back.start.settings == rec.start.settings &&
          back.start.sharedPrefs == rec.start.sharedPrefs && back.start.services == rec.start.services &&
          back.lastFrame == rec.lastFrame &&
          back.end.checksum == rec.end.checksum && back.end.gameTime == rec.end.gameTime &&
          back.end.scene == rec.end.scene && back.frames.size() == rec.frames.size());
  for (size_t i = 0; i < rec.frames.size(); ++i) {
    Require(back.frames[i].frame == rec.frames[i].frame && back.frames[i].dt == rec.frames[i].dt &&
            back.frames[i].events.size() == rec.frames[i].events.size());
    for (size_t j = 0; j < rec.frames[i].events.size(); ++j)
      Require(SameEvent(back.frames[i].events[j], rec.frames[i].events[j]));
  }
  return 0;
}
