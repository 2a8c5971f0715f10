/*
 * Flattens one JSON event record into a line of text. The head is built from time, channel and
 * event, then each argument goes through Value, which recurses into objects and hands plain values
 * to Scalar.
 */
#include "player/EventLines.h"

#include <cstdio>

namespace player {

namespace {

using nlohmann::json;

std::string Scalar(const json& v) {
  if (v.is_string()) {
    const auto& s = v.get_ref<const std::string&>();
    // Text with a separator, quote or bracket is dumped as quoted JSON, so the output stays
    // unambiguous; the empty string shows as "".
    bool plain = !s.empty() && s.find_first_of(" \t\n\r\",=[]{}") == std::string::npos;
    return plain ? s : v.dump(-1, ' ', false, json::error_handler_t::replace);
  }
  return v.dump(-1, ' ', false, json::error_handler_t::replace);
}

// An empty array also counts as a pair list and prints as {}.
bool IsPairList(const json& v) {
  if (!v.is_array()) return false;
  for (auto& p : v)
    if (!p.is_array() || p.size() != 2 || !p[0].is_string()) return false;
  return true;
}

std::string Value(const json& v) {
  if (IsPairList(v)) {
    std::string out = "{";
    for (auto& p : v) {
      // A size above 1 means an entry already follows the brace, so a space is due.
      if (out.size() > 1) out += ' ';
      out += Scalar(p[0]);
      out += '=';
      out += Scalar(p[1]);
    }
    return out + "}";
  }
  if (v.is_object()) {
    std::string out = "{";
    for (auto& [k, x] : v.items()) {
      if (out.size() > 1) out += ' ';
      out += Scalar(json(k));
      out += '=';
      out += Value(x);
    }
    return out + "}";
  }
  return Scalar(v);
}

}  // namespace

std::string FormatEventLine(const json& record) {
  if (!record.is_object()) return Value(record);
  double t = record.contains("t") && record["t"].is_number() ? record["t"].get<double>() : 0;
  auto text = [&](const char* key) {
    return record.contains(key) && record[key].is_string() ? record[key].get<std::string>() : std::string("?");
  };
  char head[64];
  std::snprintf(head, sizeof head, "%9.2f  ", t);
  std::string line = head;
  std::string channel = text("service"), event = text("event");
  line += channel;
  // Pads the channel to 22 columns: 8 characters get 14 spaces, while 22 or more still get one.
  line.append(channel.size() < 22 ? 22 - channel.size() : 1, ' ');
  line += event;
  if (record.contains("args") && record["args"].is_object()) {
    const json& args = record["args"];
    // The analytics events lead with their name, then their parameters.
    if (args.contains("name") && args["name"].is_string()) {
      line += "  ";
      line += Scalar(args["name"]);
    }
    for (auto& [k, v] : args.items()) {
      if (k == "name") continue;
      line += "  ";
      line += k;
      line += '=';
      line += Value(v);
    }
  }
  return line;
}

}  // namespace player
