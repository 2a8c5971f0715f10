// The event-log reader: any bytes are read without a crash, every event it returns is a
// JSON object, and the events it read, written again one per line, read back the same
// with nothing skipped.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "services/EventLog.h"
#include "FuzzRequire.h"

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto read = svc::ParseEventLog(text);
  std::string again;
  for (const auto& e : read.events) {
    Require(e.is_object());
    again += e.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    again += '\n';
  }
  auto reread = svc::ParseEventLog(again);
  Require(reread.badLines == 0 && !reread.tornLastLine);
  Require(reread.events.size() == read.events.size());
  for (size_t i = 0; i < read.events.size(); ++i)
    Require(reread.events[i].dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) ==
            read.events[i].dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  return 0;
}
