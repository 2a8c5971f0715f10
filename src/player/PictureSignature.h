#pragma once
// A 64-bit hash of what a frame would draw (see Painter::BeginSignature): equal signatures
// mean the same drawing calls with the same arguments, so the same picture.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace player {

class PictureSignature {
 public:
  void Reset() { h_ = kSeed; }
  uint64_t value() const { return h_; }

  void Mix(uint64_t v) {
    // One multiply-rotate round per word: cheap, and a change in any bit reaches the whole hash.
    h_ = (h_ ^ v) * 0x9e3779b97f4a7c15ull;
    h_ = (h_ << 27 | h_ >> 37) * 0xbf58476d1ce4e5b9ull;
  }
  void Add(int v) { Mix(static_cast<uint64_t>(static_cast<uint32_t>(v)) | 0x100000000ull); }
  void Add(bool v) { Mix(v ? 0xb001ull : 0xb000ull); }
  void Add(float v) { Mix(static_cast<uint64_t>(std::bit_cast<uint32_t>(v == 0 ? 0.0f : v)) | 0xf00000000ull); }
  void Add(std::string_view s) {
    Mix(s.size());
    size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
      uint64_t w;
      std::memcpy(&w, s.data() + i, 8);
      Mix(w);
    }
    uint64_t tail = 0;
    std::memcpy(&tail, s.data() + i, s.size() - i);
    Mix(tail);
  }

 private:
  static constexpr uint64_t kSeed = 0x6a09e667f3bcc908ull;
  uint64_t h_ = kSeed;
};

}  // namespace player
