/*
 * Turns a ProgressRecord into a code a player can type, and back. Write packs a version byte, four
 * numbers, a flag byte and optional consent bits; WriteBytes adds a checksum and spells the bytes
 * as base32 symbols after the prefix. Read undoes this, checking characters, checksum, version,
 * layout and ranges before it hands out a record. Write and Read share one field order, so a
 * change to either must be matched in the other. Refusals carry a Problem and a message.
 */
#include "game/framework/BackupCode.h"

#include <cctype>
#include <climits>
#include <vector>

namespace backup_code {
namespace {

// Crockford's base32: no I, L, O or U, so nothing reads as another symbol or a word.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// Grouping only helps the eye: Read skips dashes wherever they stand.
constexpr size_t kGroup = 4;

// These bit positions are part of the written format; renumbering them would change what existing
// codes mean.
enum Flag : uint8_t {
  kFinished = 1 << 0,
  kMusic = 1 << 1,
  kSound = 1 << 2,
  kVibration = 1 << 3,
  kAge = 1 << 4,
  kHasConsent = 1 << 5,
  kGdpr = 1 << 6,
};
// Covers the seven bits above. Read refuses a code with any other bit set, so a new flag must be
// added to this mask too.
constexpr uint8_t kKnownFlags = 0x7F;

// CRC-16/CCITT-FALSE: detects every error burst of up to 16 bits, so every changed symbol
// (5 bits) and every swap of two neighbouring symbols (10 bits).
uint16_t Crc16(const std::vector<uint8_t>& bytes, size_t n) {
  uint16_t crc = 0xFFFF;
  for (size_t i = 0; i < n; ++i) {
    crc ^= static_cast<uint16_t>(bytes[i] << 8);
    for (int b = 0; b < 8; ++b) crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021) : static_cast<uint16_t>(crc << 1);
  }
  return crc;
}

// Writes seven bits per byte, lowest first, with the high bit set while more follow: 300 becomes
// 0xAC 0x02.
void PutVarint(std::vector<uint8_t>& out, uint32_t v) {
  while (v >= 0x80) {
    out.push_back(static_cast<uint8_t>(v | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<uint8_t>(v));
}

// A plain cast would turn -1 into 4294967295, which Read refuses as too large; a negative number
// is written as 0 instead.
uint32_t NonNegative(int v) { return v < 0 ? 0u : static_cast<uint32_t>(v); }

// Reads bytes in order; any read past the end or over an int's range marks the reader bad.
class Reader {
 public:
  // The reader keeps a reference, so the bytes must outlive it. Read passes an end that leaves out
  // the checksum.
  Reader(const std::vector<uint8_t>& bytes, size_t end) : bytes_(bytes), end_(end) {}
  uint8_t Byte() {
    if (pos_ >= end_) {
      bad_ = true;
      return 0;
    }
    return bytes_[pos_++];
  }
  // A whole number of at most five bytes that fits an int.
  int Varint() {
    uint64_t v = 0;
    // Five bytes carry up to 35 bits, hence the 64-bit sum. A fifth byte that still announces
    // another one makes the reader bad.
    for (int shift = 0; shift <= 28; shift += 7) {
      uint8_t b = Byte();
      if (bad_) return 0;
      v |= static_cast<uint64_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) {
        // Kept apart from bad_ so that reading goes on and Read can answer OutOfRange rather than
        // NotACode.
        if (v > static_cast<uint64_t>(INT_MAX)) tooLarge_ = true;
        return tooLarge_ ? 0 : static_cast<int>(v);
      }
    }
    bad_ = true;
    return 0;
  }
  bool bad() const { return bad_; }
  bool tooLarge() const { return tooLarge_; }
  bool atEnd() const { return pos_ == end_; }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t end_;
  size_t pos_ = 0;
  bool bad_ = false;
  bool tooLarge_ = false;
};

ReadResult Refuse(Problem p, std::string message) {
  ReadResult r;
  r.problem = p;
  r.message = std::move(message);
  return r;
}

int SymbolValue(char c) {
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (c == 'O') return 0;
  if (c == 'I' || c == 'L') return 1;
  size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string Write(const ProgressRecord& r) {
  std::vector<uint8_t> bytes;
  bytes.push_back(static_cast<uint8_t>(kFormatVersion));
  PutVarint(bytes, NonNegative(r.coins));
  PutVarint(bytes, NonNegative(r.currentLevel));
  PutVarint(bytes, NonNegative(r.currentLevelInfinite));
  PutVarint(bytes, NonNegative(r.coinsCreditedLevel));
  // Only a well-formed answer is kept: anything else would be refused on the way back.
  std::optional<std::string> consent = r.purposeConsents;
  if (consent && (consent->empty() || consent->size() > kMaxPurposes ||
                  consent->find_first_not_of("01") != std::string::npos))
    consent.reset();
  uint8_t flags = 0;
  if (r.hasLevelFinished) flags |= kFinished;
  if (r.music) flags |= kMusic;
  if (r.sound) flags |= kSound;
  if (r.vibration) flags |= kVibration;
  if (r.ageAccepted) flags |= kAge;
  if (consent) flags |= kHasConsent;
  if (r.gdprApplies) flags |= kGdpr;
  bytes.push_back(flags);
  if (consent) {
    bytes.push_back(static_cast<uint8_t>(consent->size()));
    for (size_t i = 0; i < consent->size(); i += 8) {
      uint8_t bits = 0;
      // Bits fill each byte from the top: "101" becomes 0xA0, and the length byte 3 tells Read to
      // ignore the other five.
      for (size_t b = 0; b < 8 && i + b < consent->size(); ++b)
        if ((*consent)[i + b] == '1') bits |= static_cast<uint8_t>(0x80 >> b);
      bytes.push_back(bits);
    }
  }
  return WriteBytes(std::move(bytes));
}

std::string WriteBytes(std::vector<uint8_t> bytes) {
  // Computed before its own two bytes are appended; Read likewise checks only the bytes before
  // them, high byte first.
  uint16_t crc = Crc16(bytes, bytes.size());
  bytes.push_back(static_cast<uint8_t>(crc >> 8));
  bytes.push_back(static_cast<uint8_t>(crc & 0xFF));

  std::string symbols;
  uint32_t buffer = 0;
  int bits = 0;
  for (uint8_t b : bytes) {
    // Used bits are not cleared but drift out of the top; at most the lowest 12 are still needed.
    buffer = (buffer << 8) | b;
    bits += 8;
    while (bits >= 5) {
      symbols += kAlphabet[(buffer >> (bits - 5)) & 31];
      bits -= 5;
    }
  }
  // One to four leftover bits are padded with zeros: 3 bytes are 24 bits, so four symbols take 20
  // and the fifth holds 4 bits and one zero.
  if (bits > 0) symbols += kAlphabet[(buffer << (5 - bits)) & 31];

  std::string text(kPrefix);
  for (size_t i = 0; i < symbols.size(); i += kGroup) {
    text += '-';
    text.append(symbols, i, kGroup);
  }
  return text;
}

ReadResult Read(std::string_view text, int levelCount) {
  std::string compact;
  for (char c : text) {
    if (c == ' ' || c == '-' || c == '\n' || c == '\r' || c == '\t') continue;
    compact += c;
    // Stops early on a long paste: 256 characters, separators not counted, still pass.
    if (compact.size() > 256) return Refuse(Problem::NotACode, "That is not a backup code of this game.");
  }
  if (compact.empty()) return Refuse(Problem::Empty, "Type or paste a backup code first.");
  if (compact.size() < kPrefix.size() + 1 ||
      std::toupper(static_cast<unsigned char>(compact[0])) != kPrefix[0] ||
      std::toupper(static_cast<unsigned char>(compact[1])) != kPrefix[1])
    return Refuse(Problem::NotACode, "That is not a backup code of this game.");

  std::vector<uint8_t> bytes;
  uint32_t buffer = 0;
  int bits = 0;
  for (size_t i = kPrefix.size(); i < compact.size(); ++i) {
    int v = SymbolValue(compact[i]);
    if (v < 0) return Refuse(Problem::NotACode, std::string("A backup code has no \"") + compact[i] + "\" in it.");
    buffer = (buffer << 5) | static_cast<uint32_t>(v);
    bits += 5;
    if (bits >= 8) {
      bytes.push_back(static_cast<uint8_t>((buffer >> (bits - 8)) & 0xFF));
      bits -= 8;
    }
    // Clears the used bits, so that after the loop buffer holds only the spare bits, which the
    // check below expects to be zero.
    buffer &= (1u << bits) - 1;
  }
  const char* mistyped = "This code has a typing mistake: check each character and try again.";
  // The last symbol's spare bits are zero in every written code; anything else is a typo,
  // as is a code too short to hold its version and checksum.
  if (bits >= 5 || buffer != 0 || bytes.size() < 3) return Refuse(Problem::Mistyped, mistyped);
  const size_t body = bytes.size() - 2;
  uint16_t stored = static_cast<uint16_t>((bytes[body] << 8) | bytes[body + 1]);
  // Checked before any field is read, so a typing slip is reported as one and not as a wrong
  // version or level.
  if (Crc16(bytes, body) != stored) return Refuse(Problem::Mistyped, mistyped);

  Reader in(bytes, body);
  int version = in.Byte();
  // Tested before the fields, since a newer version may lay them out differently.
  if (version > kFormatVersion)
    return Refuse(Problem::NewerVersion, "This code comes from a newer version of the game: update the game first.");
  if (version < 1) return Refuse(Problem::NotACode, "That is not a backup code of this game.");

  ProgressRecord r;
  // No check is needed after each read: a failed one gives 0 and marks the reader, which is judged
  // once below.
  r.coins = in.Varint();
  r.currentLevel = in.Varint();
  r.currentLevelInfinite = in.Varint();
  r.coinsCreditedLevel = in.Varint();
  uint8_t flags = in.Byte();
  std::string consent;
  if (!in.bad() && (flags & kHasConsent)) {
    size_t n = in.Byte();
    // Write stores only lengths from 1 to kMaxPurposes, so any other length is not its work.
    if (n == 0 || n > kMaxPurposes) return Refuse(Problem::NotACode, "That is not a backup code of this game.");
    for (size_t i = 0; i < n; i += 8) {
      uint8_t bitsByte = in.Byte();
      for (size_t b = 0; b < 8 && i + b < n; ++b) consent += (bitsByte & (0x80 >> b)) ? '1' : '0';
    }
  }
  if (in.bad() || !in.atEnd() || (flags & ~kKnownFlags))
    return Refuse(Problem::NotACode, "That is not a backup code of this game.");
  const char* tooMuch = "This code holds progress that this game cannot take.";
  // Must come before the range checks: an oversized number was read as 0 and would be reported as
  // level 0.
  if (in.tooLarge()) return Refuse(Problem::OutOfRange, tooMuch);
  if (r.currentLevel < 1 || r.currentLevel > levelCount)
    return Refuse(Problem::OutOfRange, "This code is for level " + std::to_string(r.currentLevel) +
                                           " of the list, and this game has " + std::to_string(levelCount) + ".");
  // The credited level may equal the infinite level but not pass it: 5 with 5 is accepted, 6 with
  // 5 is refused.
  if (r.currentLevelInfinite < 1 || r.coinsCreditedLevel > r.currentLevelInfinite)
    return Refuse(Problem::OutOfRange, tooMuch);
  r.hasLevelFinished = flags & kFinished;
  r.music = flags & kMusic;
  r.sound = flags & kSound;
  r.vibration = flags & kVibration;
  r.ageAccepted = flags & kAge;
  r.gdprApplies = flags & kGdpr;
  // Without the flag the field stays empty, which keeps "no answer" distinct from an answer of all
  // zeros.
  if (flags & kHasConsent) r.purposeConsents = consent;
  ReadResult ok;
  ok.record = r;
  return ok;
}

}  // namespace backup_code
