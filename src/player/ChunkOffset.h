#pragma once
// Starting a sound partway: which bytes of a clip's mixer chunk to play. Pure arithmetic on
// the device's sample layout, so it is tested without an audio device.
#include <cstdint>
#include <optional>
#include <vector>

namespace player {

// The byte at which `seconds` into a chunk of `bytes` bytes begins, on a frame boundary
// (`frameBytes` bytes per frame, `rate` frames per second). A loop wraps the position round
// the chunk; a one-shot at or past its end has nothing left to play (empty). Negative
// positions start at the beginning.
std::optional<uint32_t> ChunkStartByte(double seconds, int rate, uint32_t frameBytes, uint32_t bytes, bool loop);

// The bytes to play from `start`: the rest of the chunk, and for a loop its beginning after
// that, so that looping the result sounds like looping the whole chunk from `start`.
std::vector<uint8_t> BytesFrom(const uint8_t* data, uint32_t bytes, uint32_t start, bool loop);

}  // namespace player
