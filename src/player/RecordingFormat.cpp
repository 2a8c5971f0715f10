/*
 * Turns a recorded run into lines of JSON and back. The Format functions each build one line and
 * keep no state, so the caller decides the order of lines and when a frame time is written.
 * ReadRecording goes the other way: the first line that is not blank is the start, the rest are
 * frames up to the end line, and each frame is checked against the ones already read. Any problem
 * is thrown as Bad and caught there, so a caller gets a whole recording or an error. AppendEvent
 * and ParseEvent spell out the same event lists and must change together.
 */
#include "player/RecordingFormat.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <limits>
#include <nlohmann/json.hpp>

namespace player {

namespace {

using nlohmann::json;

// The shortest text that reads back as the same float, through a double as JSON readers do.
std::string Num(float v) {
  // These are the shortest digits for a float, but a reader that parses them as a double and then
  // narrows rounds twice and could land on a neighbouring float. The next line tries exactly that.
  // If it misses, the widened double is printed instead: 0.1f would become 0.10000000149011612,
  // which narrows back without loss.
  std::string s = fmt::format("{}", v);
  if (static_cast<float>(std::strtod(s.c_str(), nullptr)) == v) return s;
  return fmt::format("{}", static_cast<double>(v));  // exact
}

std::string Point(eng::Vec2 p) { return Num(p.x) + "," + Num(p.y); }

// StoreOf reads these same two names back.
const char* StoreName(RecordedEvent::Store s) {
  return s == RecordedEvent::Store::Settings ? "settings" : "shared_prefs";
}

// Keys by what they type, so a recording reads as what was typed.
std::string KeyName(int code) {
  if (code == eng::RawInput::kBackspace) return "backspace";
  if (code == eng::RawInput::kEnter) return "enter";
  if (code == eng::RawInput::kEscape) return "escape";
  // Letters and digits have their character as their code, so 65 becomes "A"; ParseEvent turns the
  // one character back into the code.
  return std::string(1, static_cast<char>(code));
}

// Quotes and escapes a string as JSON. Bytes that are not valid UTF-8 become the replacement
// character; the library's default handler would throw on them instead.
std::string Text(const std::string& s) { return json(s).dump(-1, ' ', false, json::error_handler_t::replace); }

// Appends one event as a JSON list, its kind first, with no separator; FormatFrameLine puts in the
// commas. Names and texts go in as format arguments, already quoted by Text, so braces inside them
// are not taken for format fields.
void AppendEvent(std::string& out, const RecordedEvent& e) {
  using K = eng::RawInput::Kind;
  const eng::RawInput& in = e.input;
  switch (e.kind) {
    case RecordedEvent::Kind::Restart: out += R"(["restart"])"; return;
    case RecordedEvent::Kind::SceneLoad: out += fmt::format(R"(["load",{}])", Text(e.name)); return;
    case RecordedEvent::Kind::StoreDelete:
      out += fmt::format(R"(["del","{}",{}])", StoreName(e.store), Text(e.name));
      return;
    case RecordedEvent::Kind::StoreSet:
      if (auto* i = std::get_if<int>(&e.value))
        out += fmt::format(R"(["seti","{}",{},{}])", StoreName(e.store), Text(e.name), *i);
      else if (auto* f = std::get_if<float>(&e.value))
        // JSON has no NaN or infinity; those go as text.
        out += fmt::format(R"(["setf","{}",{},{}])", StoreName(e.store), Text(e.name),
                           std::isfinite(*f) ? Num(*f) : std::isnan(*f) ? "\"nan\"" : *f > 0 ? "\"inf\"" : "\"-inf\"");
      else
        out += fmt::format(R"(["sets","{}",{},{}])", StoreName(e.store), Text(e.name),
                           Text(std::get<std::string>(e.value)));
      return;
    case RecordedEvent::Kind::LowMemory: out += R"(["lowmem"])"; return;
    case RecordedEvent::Kind::AdClose: out += R"(["adclose"])"; return;
    case RecordedEvent::Kind::AppPause: out += fmt::format(R"(["pause",{}])", int(e.paused)); return;
    case RecordedEvent::Kind::Focus:
      out += fmt::format(R"(["focus",{},{},{}])", int(e.focused), int(e.minimized), int(e.background));
      return;
    // Only input events go on to the second switch, which picks the list by the kind of input; the
    // other kinds have returned by now.
    case RecordedEvent::Kind::Input: break;
  }
  switch (in.kind) {
    case K::Mouse: out += fmt::format(R"(["m",{},{}])", Point(in.position), int(in.down)); break;
    case K::Wheel: out += fmt::format(R"(["w",{}])", Num(in.wheel)); break;
    case K::TouchDown: out += fmt::format(R"(["td",{},{}])", in.fingerId, Point(in.position)); break;
    case K::TouchMove: out += fmt::format(R"(["tm",{},{}])", in.fingerId, Point(in.position)); break;
    case K::TouchUp: out += fmt::format(R"(["tu",{}])", in.fingerId); break;
    case K::TouchCancel: out += fmt::format(R"(["tc",{}])", in.fingerId); break;
    case K::Key: out += fmt::format(R"(["k",{}])", Text(KeyName(in.key))); break;
  }
}

// --- reading ---

struct Bad {
  // The reader's own exception. It carries the reason alone; ReadRecording adds the line number.
  std::string why;
};

// Being noreturn, it can stand as the last statement of a function that returns a value, as in
// Flag and StoreOf.
[[noreturn]] void Fail(std::string why) { throw Bad{std::move(why)}; }

// The reference points into `obj`, so it is good only while the parsed line is alive.
const json& Field(const json& obj, const char* key) {
  auto it = obj.find(key);
  if (it == obj.end()) Fail(fmt::format("no \"{}\"", key));
  return *it;
}

// The parser keeps numbers from 0 up as unsigned and negative ones as signed, so only a signed
// value needs the test for below 0. A number with a fraction, such as 3.0, is refused, and so is
// one too big for 64 bits, which the parser turns into a floating-point value.
uint64_t Unsigned(const json& v, const char* what, uint64_t max) {
  if (!v.is_number_integer() || (v.is_number_integer() && !v.is_number_unsigned() && v.get<int64_t>() < 0))
    Fail(fmt::format("{} must be a whole number from 0", what));
  uint64_t n = v.get<uint64_t>();
  if (n > max) Fail(fmt::format("{} is {}, more than {}", what, n, max));
  return n;
}

float Finite(const json& v, const char* what, float limit) {
  if (!v.is_number()) Fail(fmt::format("{} must be a number", what));
  double d = v.get<double>();
  // The range is checked on the double, before narrowing, because converting a double that a float
  // cannot hold is undefined.
  if (!std::isfinite(d) || std::fabs(d) > limit) Fail(fmt::format("{} must be a number within ±{}", what, limit));
  return static_cast<float>(d);
}

bool Flag(const json& v, const char* what) {
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number_integer() && (v.get<int64_t>() == 0 || v.get<int64_t>() == 1)) return v.get<int64_t>() == 1;
  Fail(fmt::format("{} must be 0 or 1", what));
}

// A missing field and null both mean no value, while "" is a value: a store file that was there
// but empty stays distinct from no file.
std::optional<std::string> OptionalText(const json& obj, const char* key) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) Fail(fmt::format("\"{}\" must be text or null", key));
  return it->get<std::string>();
}

RecordingStart ParseStart(const json& j) {
  // The key must be known to be there before the lookup below, since [] on a const object does not
  // cope with a missing one.
  if (!j.is_object() || !j.contains("outwit_recording")) Fail("not an Outwit recording (no \"outwit_recording\" start line)");
  const json& format = j["outwit_recording"];
  // Checked before the field names, so a file of another format is reported as such and not as
  // having an unknown field.
  if (!format.is_number_integer() || format.get<int64_t>() != kRecordingFormat)
    Fail(fmt::format("recording format {}, this game reads format {}", format.dump(), kRecordingFormat));
  for (auto& [key, value] : j.items())
    if (key != "outwit_recording" && key != "version" && key != "seed" && key != "memory_mb" && key != "network" &&
        key != "clock_start_us" && key != "settings" && key != "shared_prefs" && key != "services")
      Fail(fmt::format("unknown field \"{}\" in the start line", key));
  RecordingStart s;
  const json& version = Field(j, "version");
  if (!version.is_string() || version.get<std::string>().empty()) Fail("\"version\" must be text");
  s.version = version.get<std::string>();
  s.seed = Unsigned(Field(j, "seed"), "\"seed\"", std::numeric_limits<uint64_t>::max());
  // The limit of 1,048,576 keeps the cast to int in range. Unsigned lets 0 through, hence the
  // separate test after it.
  s.memoryMB = static_cast<int>(Unsigned(Field(j, "memory_mb"), "\"memory_mb\"", 1u << 20));
  if (s.memoryMB < 1) Fail("\"memory_mb\" must be above 0");
  s.networkReachable = Flag(Field(j, "network"), "\"network\"");
  const json& clock = Field(j, "clock_start_us");
  if (!clock.is_number_integer()) Fail("\"clock_start_us\" must be a whole number");
  // Read as a signed number, a value above the signed maximum would wrap to a negative one and be
  // reported as below 0, so it is caught first.
  if (clock.is_number_unsigned() && clock.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
    Fail("\"clock_start_us\" is out of range");
  s.clockStartMicros = clock.get<int64_t>();
  // The writer records microseconds since 1970; ten thousand years is more than any clock the
  // game could read.
  if (s.clockStartMicros < 0) Fail("\"clock_start_us\" is below 0");
  // 10,000 years of 365.2425 days are 315,569,520,000 seconds, here in microseconds.
  if (s.clockStartMicros > 315'569'520'000'000'000) Fail("\"clock_start_us\" is out of range");
  s.settings = OptionalText(j, "settings");
  s.sharedPrefs = OptionalText(j, "shared_prefs");
  if (auto it = j.find("services"); it != j.end() && !it->is_null()) {
    if (!it->is_object()) Fail("\"services\" must be an object");
    for (auto& [name, profile] : it->items()) {
      if (!profile.is_string()) Fail(fmt::format("service \"{}\": the profile must be text", name));
      s.services[name] = profile.get<std::string>();
    }
  }
  return s;
}

// The length is counted in bytes of UTF-8, not in characters.
std::string Name(const json& v, const char* what) {
  if (!v.is_string() || v.get<std::string>().empty() || v.get<std::string>().size() > kMaxRecordedName)
    Fail(fmt::format("{} must be text of 1 to {} bytes", what, kMaxRecordedName));
  return v.get<std::string>();
}

// Comparing a JSON value that is not text with a literal is simply false, so a number here ends in
// the message below and needs no type check.
RecordedEvent::Store StoreOf(const json& v) {
  if (v == "settings") return RecordedEvent::Store::Settings;
  if (v == "shared_prefs") return RecordedEvent::Store::SharedPrefs;
  Fail("the store must be \"settings\" or \"shared_prefs\"");
}

int Finger(const json& v) { return static_cast<int>(Unsigned(v, "a finger id", kMaxRecordedFinger)); }

// Takes two values from `i` on without checking the list's length; the caller must have called
// arity first.
eng::Vec2 PointAt(const json& a, size_t i) {
  return {Finite(a[i], "a position", kMaxRecordedCoordinate), Finite(a[i + 1], "a position", kMaxRecordedCoordinate)};
}

// Reads what AppendEvent writes. Each branch checks the length of the list before it touches a
// value, as indexing past the end of a const list is not checked.
RecordedEvent ParseEvent(const json& a) {
  if (!a.is_array() || a.empty() || !a[0].is_string()) Fail("an event must be a list that starts with its kind");
  const std::string kind = a[0].get<std::string>();
  // `n` counts the kind as well, but the message does not: a mouse event is arity(4) and is
  // described as having 3 values.
  auto arity = [&](size_t n) {
    if (a.size() != n) Fail(fmt::format("a \"{}\" event has {} values, not {}", kind, n - 1, a.size() - 1));
  };
  using eng::RawInput;
  if (kind == "m") {
    arity(4);
    return RecordedEvent::Of(RawInput::Mouse(PointAt(a, 1), Flag(a[3], "the mouse button")));
  }
  if (kind == "w") {
    arity(2);
    return RecordedEvent::Of(RawInput::Wheel(Finite(a[1], "the wheel movement", kMaxRecordedCoordinate)));
  }
  if (kind == "td" || kind == "tm") {
    arity(4);
    int id = Finger(a[1]);
    eng::Vec2 p = PointAt(a, 2);
    return RecordedEvent::Of(kind == "td" ? RawInput::TouchDown(id, p) : RawInput::TouchMove(id, p));
  }
  if (kind == "tu" || kind == "tc") {
    arity(2);
    int id = Finger(a[1]);
    return RecordedEvent::Of(kind == "tu" ? RawInput::TouchUp(id) : RawInput::TouchCancel(id));
  }
  if (kind == "k") {
    arity(2);
    if (!a[1].is_string()) Fail("a key must be text");
    const std::string name = a[1].get<std::string>();
    // A one-character name is what it types: a letter or a digit, never a control character.
    const bool typed = name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]));
    // The named keys are tried first, then a single typed character; any other name gives 0.
    // IsKnownKey has the last word on the code.
    int code = name == "backspace" ? RawInput::kBackspace
               : name == "enter"   ? RawInput::kEnter
               : name == "escape"  ? RawInput::kEscape
               : typed             ? static_cast<unsigned char>(name[0])
                                   : 0;
    if (!RawInput::IsKnownKey(code))
      Fail("a key must be a letter A-Z, a digit, \"backspace\", \"enter\" or \"escape\"");
    return RecordedEvent::Of(RawInput::KeyDown(code));
  }
  if (kind == "focus") {
    arity(4);
    return RecordedEvent::Focus(Flag(a[1], "focused"), Flag(a[2], "minimised"), Flag(a[3], "in the background"));
  }
  if (kind == "lowmem") {
    arity(1);
    return RecordedEvent::LowMemory();
  }
  if (kind == "restart") {
    arity(1);
    return RecordedEvent::Restart();
  }
  if (kind == "load") {
    arity(2);
    return RecordedEvent::SceneLoad(Name(a[1], "the scene"));
  }
  if (kind == "seti" || kind == "setf" || kind == "sets" || kind == "del") {
    arity(kind == "del" ? 3 : 4);
    RecordedEvent::Store store = StoreOf(a[1]);
    std::string key = Name(a[2], "the key");
    if (kind == "del") return RecordedEvent::StoreDelete(store, std::move(key));
    if (kind == "seti") {
      // The last test is needed because a large unsigned value wraps when read as signed:
      // 18446744073709551615 would read as -1 and pass the first two.
      if (!a[3].is_number_integer() || a[3].get<int64_t>() < std::numeric_limits<int>::min() ||
          a[3].get<int64_t>() > std::numeric_limits<int>::max() ||
          (a[3].is_number_unsigned() && a[3].get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())))
        Fail("a stored whole number must fit 32 bits");
      return RecordedEvent::StoreSet(store, std::move(key), static_cast<int>(a[3].get<int64_t>()));
    }
    if (kind == "setf") {
      // The three texts that AppendEvent writes for values JSON has no number for; they must be
      // matched before Finite, which takes numbers only.
      if (a[3] == "nan") return RecordedEvent::StoreSet(store, std::move(key), std::numeric_limits<float>::quiet_NaN());
      if (a[3] == "inf" || a[3] == "-inf")
        return RecordedEvent::StoreSet(store, std::move(key),
                                       (a[3] == "inf" ? 1 : -1) * std::numeric_limits<float>::infinity());
      return RecordedEvent::StoreSet(store, std::move(key), Finite(a[3], "a stored number", 3.4e38f));
    }
    if (!a[3].is_string()) Fail("a stored text must be text");
    return RecordedEvent::StoreSet(store, std::move(key), a[3].get<std::string>());
  }
  if (kind == "adclose") {
    arity(1);
    return RecordedEvent::AdClose();
  }
  if (kind == "pause") {
    arity(2);
    return RecordedEvent::AppPause(Flag(a[1], "paused"));
  }
  Fail(fmt::format("unknown event kind \"{}\"", kind));
}

// Needs `j` to be an object and `so_far` to hold the frames before this one, as both the order
// check and a left-out frame time look at the last of them.
RecordedFrame ParseFrame(const json& j, const Recording& so_far) {
  RecordedFrame f;
  for (auto& [key, value] : j.items())
    if (key != "f" && key != "dt" && key != "in") Fail(fmt::format("unknown field \"{}\" in a frame", key));
  f.frame = Unsigned(Field(j, "f"), "the frame number", kMaxRecordedFrames);
  // Starting from 0 makes frame 0 fail too, since numbers must rise strictly; a repeated frame is
  // refused the same way.
  uint64_t previous = so_far.frames.empty() ? 0 : so_far.frames.back().frame;
  if (f.frame <= previous) Fail(fmt::format("frame {} comes after frame {}", f.frame, previous));
  if (auto it = j.find("dt"); it != j.end()) {
    f.dt = Finite(*it, "the frame time", kMaxRecordedFrameTime);
    if (f.dt < 0) Fail("the frame time is below 0");
  } else if (so_far.frames.empty()) {
    Fail("the first frame has no frame time \"dt\"");
  } else {
    // FormatFrameLine leaves the time out when it has not changed, so it is filled in here and
    // each frame in memory has its own. With 0.02 at frame 1 and no time at frame 5, frame 5 gets
    // 0.02.
    f.dt = so_far.frames.back().dt;
  }
  if (auto it = j.find("in"); it != j.end()) {
    if (!it->is_array()) Fail("\"in\" must be a list of events");
    if (it->size() > kMaxEventsPerFrame) Fail(fmt::format("more than {} events in one frame", kMaxEventsPerFrame));
    for (const json& e : *it) f.events.push_back(ParseEvent(e));
  }
  return f;
}

// One line without its newline; false at the end of the input. `complete` says whether it
// ended with a newline.
bool ReadLine(std::istream& in, std::string& line, bool& complete) {
  line.clear();
  complete = false;
  char c;
  while (in.get(c)) {
    if (c == '\n') {
      complete = true;
      return true;
    }
    // Tested before the character is added, so input without newlines cannot grow the buffer past
    // the limit. A line of exactly the limit is accepted.
    if (line.size() >= kMaxRecordingLine) Fail(fmt::format("a line is longer than {} bytes", kMaxRecordingLine));
    line.push_back(c);
  }
  return !line.empty();
}

}  // namespace

// Needs rising frame numbers and a `lastFrame` not below the last listed one, or the unsigned
// subtraction would wrap. No frames give 0.
double RecordedSeconds(const Recording& rec) {
  // A listed frame's time holds until the next listed frame; the last one until the end.
  double total = 0;
  for (size_t i = 0; i < rec.frames.size(); ++i) {
    // The last listed frame runs up to and including lastFrame, hence the + 1. With 0.5 s at frame
    // 1, 0.25 s at frame 4 and lastFrame 5, the sum is 3 * 0.5 + 2 * 0.25 = 2 s.
    const uint64_t next = i + 1 < rec.frames.size() ? rec.frames[i + 1].frame : rec.lastFrame + 1;
    total += static_cast<double>(rec.frames[i].dt) * static_cast<double>(next - rec.frames[i].frame);
  }
  return total;
}

std::string FormatStartLine(const RecordingStart& s) {
  json j;
  j["outwit_recording"] = kRecordingFormat;
  j["version"] = s.version;
  j["seed"] = s.seed;
  j["memory_mb"] = s.memoryMB;
  j["network"] = s.networkReachable;
  j["clock_start_us"] = s.clockStartMicros;
  // Null stands for no stored file, so that OptionalText can tell it from an empty one.
  j["settings"] = s.settings ? json(*s.settings) : json(nullptr);
  j["shared_prefs"] = s.sharedPrefs ? json(*s.sharedPrefs) : json(nullptr);
  j["services"] = json::object();
  for (auto& [name, profile] : s.services) j["services"][name] = profile;
  // Stored text that is not valid UTF-8 is kept byte for byte as far as JSON allows.
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Gives, for example, {"f":12,"dt":0.25,"in":[["m",3.5,2.5,1]]}. Without `withDt` the reader takes
// over the time of the frame listed before, so it may be false only when the two are equal.
std::string FormatFrameLine(const RecordedFrame& f, bool withDt) {
  std::string out = fmt::format(R"({{"f":{})", f.frame);
  if (withDt) out += fmt::format(R"(,"dt":{})", Num(f.dt));
  if (!f.events.empty()) {
    out += R"(,"in":[)";
    for (size_t i = 0; i < f.events.size(); ++i) {
      if (i) out += ',';
      AppendEvent(out, f.events[i]);
    }
    out += ']';
  }
  out += '}';
  return out;
}

// What is not known is left out, not written as empty or null, because the reader refuses both for
// the checksum and null for the other two.
std::string FormatEndLine(uint64_t lastFrame, const RecordedEnd& end) {
  json j;
  j["end"] = lastFrame;
  if (!end.checksum.empty()) j["checksum"] = end.checksum;
  if (end.gameTime) j["time"] = *end.gameTime;
  if (end.scene) j["scene"] = *end.scene;
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Only Bad is caught below. A value of the wrong type makes the JSON library throw an exception of
// its own, which would escape, so each get must follow a check of the type.
RecordingReadResult ReadRecording(std::istream& in) {
  Recording rec;
  size_t lineNo = 0;
  try {
    std::string line;
    bool complete = false;
    bool started = false, ended = false;
    // The count goes up before the read, so a line that is too long is reported under its own
    // number. Blank lines count as well.
    while (++lineNo, ReadLine(in, line, complete)) {
      // Comes before the parsing because a line without its newline may still be valid JSON, and
      // would then be taken as whole.
      if (!complete) Fail(ended ? "text after the end line" : "truncated: the last line is cut short");
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      if (ended) Fail("text after the end line");
      // With exceptions turned off, text that is not JSON gives a discarded value, which the next
      // line turns into a Bad with a fitting reason.
      json j = json::parse(line, nullptr, false);
      if (j.is_discarded()) Fail(started ? "not a JSON line" : "not an Outwit recording (the first line is not JSON)");
      if (!started) {
        rec.start = ParseStart(j);
        started = true;
        continue;
      }
      if (!j.is_object()) Fail("a line must be a JSON object");
      // The "end" key alone marks the end line; any other object after the start line is taken as
      // a frame.
      if (auto it = j.find("end"); it != j.end()) {
        for (auto& [key, value] : j.items())
          if (key != "end" && key != "checksum" && key != "time" && key != "scene")
            Fail(fmt::format("unknown field \"{}\" in the end line", key));
        if (auto c = j.find("checksum"); c != j.end()) {
          if (!c->is_string() || c->get<std::string>().size() != 16 ||
              c->get<std::string>().find_first_not_of("0123456789abcdef") != std::string::npos)
            Fail("\"checksum\" must be 16 hex digits");
          rec.end.checksum = c->get<std::string>();
        }
        if (auto t = j.find("time"); t != j.end()) {
          if (!t->is_number() || !std::isfinite(t->get<double>()) || t->get<double>() < 0)
            Fail("\"time\" must be a number of seconds from 0");
          rec.end.gameTime = t->get<double>();
        }
        if (auto sc = j.find("scene"); sc != j.end()) {
          if (!sc->is_string()) Fail("\"scene\" must be text");
          rec.end.scene = sc->get<std::string>();
        }
        rec.lastFrame = Unsigned(*it, "the last frame", kMaxRecordedFrames);
        uint64_t listed = rec.frames.empty() ? 0 : rec.frames.back().frame;
        if (rec.lastFrame < listed) Fail(fmt::format("the run ends at frame {} but frame {} is listed", rec.lastFrame, listed));
        // A run of no frames is valid, with an end at 0 and nothing listed. Otherwise at least one
        // listed frame must give the time.
        if (rec.lastFrame > 0 && rec.frames.empty()) Fail("the run has frames but no frame time");
        // Can only be worked out now, when lastFrame is set and known not to be below the listed
        // frames. The other limits do not cover it: 20,736,000 frames of up to 10 s could add up
        // to far more than a day.
        if (const double t = RecordedSeconds(rec); t > kMaxRecordedSeconds)
          Fail(fmt::format("the frames add up to {:.0f} s, more than a run's {:.0f} s", t, kMaxRecordedSeconds));
        ended = true;
        continue;
      }
      // The frame is parsed in full before it is added, so ParseFrame still sees the previous one
      // as the last.
      rec.frames.push_back(ParseFrame(j, rec));
    }
    // Also the answer for a file of blank lines only.
    if (!started) return {std::nullopt, "empty: not an Outwit recording"};
    if (!ended) {
      // The last frame that was listed; the run may have gone further, as frames without a change
      // are not written.
      uint64_t listed = rec.frames.empty() ? 0 : rec.frames.back().frame;
      return {std::nullopt, fmt::format("truncated: no end line after frame {} (the recording run did not finish "
                                        "writing it)",
                                        listed)};
    }
  } catch (const Bad& bad) {
    return {std::nullopt, lineNo ? fmt::format("line {}: {}", lineNo, bad.why) : bad.why};
  }
  return {std::move(rec), {}};
}

}  // namespace player
