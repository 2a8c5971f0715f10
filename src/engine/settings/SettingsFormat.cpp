/*
 * Turns the bytes of a settings file into typed values and back. Parsing makes the bytes valid
 * UTF-8, reads one JSON document from the front, judges its version and then converts each entry
 * by its type name. An oddity that can be mended adds a line to `repairs`; anything else ends the
 * parse as Invalid. Repeated keys are looked for in a second pass over the same text, since the
 * parsed document no longer shows them. Serializing writes the same shape, with NaN and the
 * infinities as the texts the parser accepts.
 */
#include "engine/settings/SettingsFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace eng {

using nlohmann::json;

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

// Length of the valid UTF-8 sequence at s[i], or 0 when the bytes there are not one.
size_t Utf8SequenceLength(std::string_view s, size_t i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) return 1;
  size_t n = 0;
  // Bounds of the second byte alone. Some first bytes narrow them to shut out overlong forms,
  // surrogates and code points above U+10FFFF: E0 80 80 fails because 80 is below A0.
  unsigned char lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) n = 2;
  else if (c == 0xE0) n = 3, lo = 0xA0;
  else if (c >= 0xE1 && c <= 0xEC) n = 3;
  else if (c == 0xED) n = 3, hi = 0x9F;  // no surrogates
  else if (c >= 0xEE && c <= 0xEF) n = 3;
  else if (c == 0xF0) n = 4, lo = 0x90;
  else if (c >= 0xF1 && c <= 0xF3) n = 4;
  else if (c == 0xF4) n = 4, hi = 0x8F;
  else return 0;
  // A sequence cut off by the end of the text is not valid: for a final E2 82 this gives 0 at both
  // bytes, and each is replaced.
  if (i + n > s.size()) return 0;
  if (b(i + 1) < lo || b(i + 1) > hi) return 0;
  for (size_t k = 2; k < n; ++k)
    if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
  return n;
}

// The text with every byte that is not part of valid UTF-8 replaced by U+FFFD; counts them.
std::string ToValidUtf8(std::string_view in, size_t& replaced) {
  std::string out;
  out.reserve(in.size());
  replaced = 0;
  for (size_t i = 0; i < in.size();) {
    const size_t n = Utf8SequenceLength(in, i);
    if (n == 0) {
      out += kReplacement;
      ++replaced;
      // One byte on, not a whole sequence, so that a good character right after a bad byte is
      // kept: C3 41 becomes U+FFFD and "A".
      ++i;
    } else {
      out.append(in.substr(i, n));
      i += n;
    }
  }
  return out;
}

// JSON has no NaN or infinity (they would be written as null and spoil the whole file on
// the next load), so those three are written as text.
json FloatToJson(float f) {
  if (std::isnan(f)) return "nan";
  if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
  return f;
}

// Takes a JSON number of any kind, so a hand-written 1 fits a float slot, and the three texts
// FloatToJson writes. `out` is left alone when the result is false.
bool FloatFromJson(const json& j, float& out) {
  if (j.is_number()) {
    out = static_cast<float>(j.get<double>());
    return true;
  }
  if (!j.is_string()) return false;
  const auto& t = j.get_ref<const std::string&>();
  if (t == "nan") out = std::numeric_limits<float>::quiet_NaN();
  else if (t == "inf") out = std::numeric_limits<float>::infinity();
  else if (t == "-inf") out = -std::numeric_limits<float>::infinity();
  else return false;
  return true;
}

constexpr long long kIntMin = std::numeric_limits<int>::min();
constexpr long long kIntMax = std::numeric_limits<int>::max();

// An "int" slot: whole numbers of any size are clamped to 32 bits, a finite float is cut to a
// whole number first. False when the slot holds no number at all.
bool IntFromJson(const std::string& key, const json& j, int& out, std::vector<std::string>& repairs) {
  // Unsigned comes first because is_number_integer is true for unsigned numbers too, and one above
  // the 64-bit signed range would turn negative there.
  if (j.is_number_unsigned()) {
    const auto u = j.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(kIntMax)) {
      repairs.push_back("\"" + key + "\" holds " + std::to_string(u) + ", outside 32-bit numbers: read as " +
                        std::to_string(kIntMax));
      out = static_cast<int>(kIntMax);
    } else {
      out = static_cast<int>(u);
    }
    return true;
  }
  if (j.is_number_integer()) {
    const auto v = j.get<std::int64_t>();
    const long long c = std::clamp<long long>(v, kIntMin, kIntMax);
    if (c != v)
      repairs.push_back("\"" + key + "\" holds " + std::to_string(v) + ", outside 32-bit numbers: read as " +
                        std::to_string(c));
    out = static_cast<int>(c);
    return true;
  }
  if (j.is_number_float()) {
    const double d = j.get<double>();
    if (!std::isfinite(d)) return false;
    // Cut first, then clamped: 2.9 gives 2, -2.9 gives -2 and 3e9 gives 2147483647. Both bounds
    // are exact as doubles, so the cast below stays in range. Even 5.0 is noted as a repair.
    const double c = std::clamp(std::trunc(d), static_cast<double>(kIntMin), static_cast<double>(kIntMax));
    out = static_cast<int>(c);
    std::ostringstream what;
    what << "\"" << key << "\" holds " << d << " where a whole number belongs: read as " << out;
    repairs.push_back(what.str());
    return true;
  }
  return false;
}

// Keys given twice in one object ("version" or a value): JSON readers keep the last one in
// silence. Said, so that a hand-edited store does not change meaning unseen.
std::vector<std::string> DuplicateKeys(std::string_view document) {
  // One set of keys for each object still open, the innermost last, so the "int" that many entries
  // share is not taken for a repeat.
  std::vector<std::set<std::string>> open;
  std::vector<std::string> twice;
  auto note = [&](int, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::object_start) open.emplace_back();
    else if (event == json::parse_event_t::object_end && !open.empty()) open.pop_back();
    else if (event == json::parse_event_t::key && !open.empty() && parsed.is_string() &&
             !open.back().insert(parsed.get<std::string>()).second)
      twice.push_back(parsed.get<std::string>());
    return true;
  };
  // The last argument turns exceptions off: text that does not parse gives a discarded value
  // instead of a throw.
  const json walked = json::parse(document, note, false);
  (void)walked;
  return twice;
}

ParsedSettings Invalid(std::string why) {
  ParsedSettings p;
  p.outcome = ParsedSettings::Outcome::Invalid;
  p.error = std::move(why);
  return p;
}

}  // namespace

ParsedSettings ParseSettings(std::string_view bytes) {
  ParsedSettings result;
  size_t badBytes = 0;
  const std::string text = ToValidUtf8(bytes, badBytes);
  json doc;
  size_t end = 0;
  try {
    // The first document only: what follows it is reported, not a reason to drop the values.
    std::istringstream in(text);
    in >> doc;
    // At the end of the stream tellg would give -1, so the length of the text stands in for it;
    // otherwise this is the place just past the first document.
    end = in.eof() ? text.size() : static_cast<size_t>(in.tellg());
  } catch (const std::exception& e) {
    return Invalid(std::string("not JSON: ") + e.what());
  }
  if (!doc.is_object()) return Invalid("not a JSON object");
  auto version = doc.find("version");
  if (version == doc.end() || !version->is_number_integer()) return Invalid("no version number");
  // A version too large for a signed 64-bit number would come out negative and make the file
  // Invalid. Cut to kIntMax it still counts as Newer, and the store leaves the file alone.
  result.version = version->is_number_unsigned() && version->get<std::uint64_t>() > static_cast<std::uint64_t>(kIntMax)
                       ? kIntMax
                       : version->get<long long>();
  // Judged before "values" is looked for: a later layout may not have it, and must still come back
  // as Newer.
  if (result.version > kSettingsVersion) {
    result.outcome = ParsedSettings::Outcome::Newer;
    return result;
  }
  if (result.version < 1) return Invalid("version " + std::to_string(result.version) + " is not a version");
  auto values = doc.find("values");
  if (values == doc.end() || !values->is_object()) return Invalid("no \"values\" object");
  for (auto& [k, entry] : values->items()) {
    // One type name to an entry: {"int":5} passes, while {} or {"int":5,"float":5} makes the whole
    // file Invalid.
    if (!entry.is_object() || entry.size() != 1) return Invalid("\"" + k + "\" is not a typed value");
    if (auto i = entry.find("int"); i != entry.end()) {
      int v = 0;
      if (!IntFromJson(k, *i, v, result.repairs)) return Invalid("\"" + k + "\" is not a whole number");
      result.values[k] = v;
    } else if (auto f = entry.find("float"); f != entry.end()) {
      float v = 0;
      if (!FloatFromJson(*f, v)) return Invalid("\"" + k + "\" is not a number");
      result.values[k] = v;
    } else if (auto s = entry.find("string"); s != entry.end() && s->is_string()) {
      result.values[k] = s->get<std::string>();
    } else {
      return Invalid("\"" + k + "\" is not a typed value");
    }
  }
  // Stops at `end` because this parse, unlike the stream above, takes bytes after the document as
  // an error.
  for (auto& k : DuplicateKeys(std::string_view(text).substr(0, end)))
    result.repairs.push_back("\"" + k + "\" is given more than once: the last one is read");
  if (badBytes > 0)
    result.repairs.push_back(std::to_string(badBytes) + " byte(s) that are not UTF-8 read as U+FFFD");
  // Blanks alone, such as an editor's last newline, are no repair. When something else follows,
  // the blanks before it are counted too: a newline and "x" make 2 bytes.
  if (text.find_first_not_of(" \t\r\n", end) != std::string::npos)
    result.repairs.push_back(std::to_string(text.size() - end) + " byte(s) after the settings ignored");
  result.outcome = ParsedSettings::Outcome::Ok;
  return result;
}

// Keys come out sorted, so equal values give equal text; Flush relies on this when it compares the
// text with the last one written.
std::string SerializeSettings(const SettingsValues& values) {
  json v = json::object();
  for (auto& [k, val] : values) {
    if (auto* i = std::get_if<int>(&val)) v[k] = {{"int", *i}};
    else if (auto* f = std::get_if<float>(&val)) v[k] = {{"float", FloatToJson(*f)}};
    else v[k] = {{"string", std::get<std::string>(val)}};
  }
  json doc = {{"version", kSettingsVersion}, {"values", v}};
  // Without `replace`, dump throws on a string that is not UTF-8.
  return doc.dump(1, ' ', false, json::error_handler_t::replace);
}

bool SameSettingsValue(const SettingsValue& a, const SettingsValue& b) {
  auto* fa = std::get_if<float>(&a);
  auto* fb = std::get_if<float>(&b);
  // NaN is unequal to itself, so `==` alone would make each repeated set of a NaN look like a
  // change. Values of different types differ even when the numbers agree, as int 1 and float 1.0.
  if (fa && fb && std::isnan(*fa) && std::isnan(*fb)) return true;
  return a == b;
}

}  // namespace eng
