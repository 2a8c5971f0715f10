#pragma once
// Parameters of an analytics event, typed and in the order the game gives them. The event
// log keeps the order: parameters go in as a list of [key, value] pairs.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace svc {

using EventParam = std::variant<std::string, double, int64_t>;
using EventParams = std::vector<std::pair<std::string, EventParam>>;
// A string-to-string map that keeps its insertion order (the services' parameter maps).
using StringPairs = std::vector<std::pair<std::string, std::string>>;

inline nlohmann::json ToJson(const EventParams& params) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& param : params)
    std::visit([&](const auto& v) { out.push_back({param.first, v}); }, param.second);
  return out;
}

inline nlohmann::json ToJson(const StringPairs& pairs) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& [key, value] : pairs) out.push_back({key, value});
  return out;
}

}  // namespace svc
