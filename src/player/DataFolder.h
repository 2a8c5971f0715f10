#pragma once
// Where the game keeps its stores and the event log: --data-dir when given, otherwise the
// per-user folder SDL names for "Outwit"/"outwit" (under $XDG_DATA_HOME, or ~/.local/share).
#include <filesystem>
#include <string>

namespace player {

inline constexpr const char* kEventLogFile = "events.jsonl";

struct DataFolderResult {
  std::filesystem::path path;  // empty on failure
  std::string error;
};

// Resolves and creates the data folder. An empty XDG_DATA_HOME counts as unset (SDL would
// otherwise make a relative path of it).
DataFolderResult ResolveDataFolder(const std::string& overrideDir);

}  // namespace player
