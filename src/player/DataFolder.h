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

// Resolves and creates the data folder. An XDG_DATA_HOME that is empty or relative counts as
// unset, as the XDG rules say (SDL would otherwise put the saves under the current folder).
DataFolderResult ResolveDataFolder(const std::string& overrideDir);

}  // namespace player
