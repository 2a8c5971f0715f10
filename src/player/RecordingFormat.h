#pragma once
// The recording file: JSON lines. The first line is the start, then one line per frame that
// has events or a new frame time, then the end line. The reader trusts nothing: every line,
// field and number is checked, and a file cut short (no end line, a last line without its
// newline) is refused as truncated.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "player/Recording.h"

namespace player {

// Limits of what the reader accepts.
inline constexpr size_t kMaxRecordingLine = 16u << 20;         // bytes
// A recording is bounded like a run: a day of game time (--run-for's limit), in at most a
// day's frames at 240 Hz.
inline constexpr double kMaxRecordedSeconds = 86400;
inline constexpr uint64_t kMaxRecordedFrames = 86400 * 240;
inline constexpr size_t kMaxEventsPerFrame = 100'000;
inline constexpr int kMaxRecordedFinger = 63;
inline constexpr float kMaxRecordedCoordinate = 1e6f;
inline constexpr float kMaxRecordedFrameTime = 10;             // seconds
inline constexpr size_t kMaxRecordedName = 4096;               // bytes of a key or scene name

// The frame times of a recording added up: the seconds its replay plays.
double RecordedSeconds(const Recording& recording);

std::string FormatStartLine(const RecordingStart& start);
// `withDt`: the frame's time differs from the frame before (always on the first line).
std::string FormatFrameLine(const RecordedFrame& frame, bool withDt);
std::string FormatEndLine(uint64_t lastFrame, const RecordedEnd& end);

struct RecordingReadResult {
  std::optional<Recording> recording;
  std::string error;  // when there is no recording: what is wrong, with the line number
};

// Reads a whole recording.
RecordingReadResult ReadRecording(std::istream& in);

}  // namespace player
