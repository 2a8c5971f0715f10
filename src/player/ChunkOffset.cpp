/*
 * Turns a start time into a byte offset within a clip and copies the clip's bytes from there.
 */
#include "player/ChunkOffset.h"

#include <cmath>

namespace player {

std::optional<uint32_t> ChunkStartByte(double seconds, int rate, uint32_t frameBytes, uint32_t bytes, bool loop) {
  if (frameBytes == 0 || rate <= 0) return 0;
  uint64_t frames = bytes / frameBytes;
  if (frames == 0) return loop ? std::optional<uint32_t>(0) : std::nullopt;
  if (!(seconds > 0)) return 0;  // also NaN
  // At 44100 frames a second and 4 bytes a frame, 0.5 seconds is frame 22050, byte 88200.
  double at = std::round(seconds * rate);
  if (at >= static_cast<double>(frames)) {
    if (!loop) return std::nullopt;
    at = std::fmod(at, static_cast<double>(frames));
  }
  return static_cast<uint32_t>(static_cast<uint64_t>(at) * frameBytes);
}

std::vector<uint8_t> BytesFrom(const uint8_t* data, uint32_t bytes, uint32_t start, bool loop) {
  if (start > bytes) start = bytes;
  std::vector<uint8_t> out(data + start, data + bytes);
  // For a loop, bytes ABCD started at 1 become BCDA.
  if (loop) out.insert(out.end(), data, data + start);
  return out;
}

}  // namespace player
