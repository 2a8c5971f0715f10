#pragma once
// The desktop's place for a progress backup code: a small text file in the user's documents
// folder, and the clipboard, so the code can be pasted into the game on another machine or
// in the web build. For eng::Platform::backup.
#include <filesystem>
#include <string>

namespace player {

// The user's documents folder: XDG_DOCUMENTS_DIR (from the environment or user-dirs.dirs)
// when it is absolute, else ~/Documents. Empty when there is no home.
std::filesystem::path DocumentsFolder();

inline constexpr const char* kBackupFileName = "outwit-backup.txt";

// Writes the code to `folder`/outwit-backup.txt (through a temporary file and a rename) and
// puts it on the clipboard. `whereOrError` names the file, or says why it failed.
bool SaveBackupCode(const std::filesystem::path& folder, const std::string& code, std::string& whereOrError);

// A code from the clipboard when it holds one, else the file's text.
bool LoadBackupCode(const std::filesystem::path& folder, std::string& code, std::string& error);

}  // namespace player
