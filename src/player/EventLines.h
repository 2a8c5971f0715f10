#pragma once
// One readable line per event-log record: game time, channel, event, then the arguments,
// with analytics parameters shown as key=value in the order they were sent.
#include <string>

#include <nlohmann/json.hpp>

namespace player {

std::string FormatEventLine(const nlohmann::json& record);

}  // namespace player
