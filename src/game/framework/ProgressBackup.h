#pragma once
// "Back up progress" and "Restore" of the settings panel: the stored progress taken from the
// two stores as a backup code, and a code put back into them. Where the code goes (a file
// and the clipboard, a download) is the platform's; see eng::Platform::backup.
#include <string>

#include "game/framework/BackupCode.h"

namespace eng {
class Engine;
}

namespace progress_backup {

// The progress as stored now (values read through Preferences, so already range-checked).
backup_code::ProgressRecord Take(eng::Engine& engine);

// Writes a record into the stores, in this frame's one write; the consent answer replaces
// the stored one (or is removed when the code holds none).
void Apply(eng::Engine& engine, const backup_code::ProgressRecord& record);

struct Outcome {
  bool ok = false;
  // What the panel tells the player.
  std::string message;
};

// Makes the code of the stored progress and hands it to the platform.
Outcome BackUp(eng::Engine& engine);
// Asks the platform for the kept code and reads it against this game's list of `levelCount`
// levels, changing nothing: the record, or the refusal's message (reported as a data problem
// when the code itself is bad).
backup_code::ReadResult Find(eng::Engine& engine, int levelCount);

// Asks the platform for a code, reads it against this game's list of `levelCount` levels
// and, when it is sound, applies it. A refused code changes nothing.
Outcome Restore(eng::Engine& engine, int levelCount);

}  // namespace progress_backup
