/*
 * Carries the player's progress between the stores and a backup code. Take gathers a record and
 * BackUp hands its code to the platform; Find turns the platform's code back into a checked
 * record, which Restore passes to Apply. Apply is the one step that writes restored values, so a
 * refused or missing code never reaches the stores.
 */
#include "game/framework/ProgressBackup.h"

#include "engine/core/Engine.h"
#include "game/ads/AgeCheckPanel.h"
#include "game/framework/Preferences.h"
#include "services/CatchAll.h"
#include "services/consent/ConsentClient.h"

namespace progress_backup {
namespace {
constexpr const char* kGdprAppliesKey = "IABTCF_gdprApplies";
}

backup_code::ProgressRecord Take(eng::Engine& engine) {
  backup_code::ProgressRecord r;
  r.coins = Preferences::CoinsAvailable();
  r.currentLevel = Preferences::CurrentLevelNumber();
  r.currentLevelInfinite = Preferences::CurrentLevelNumberInfinite();
  r.hasLevelFinished = Preferences::HasLevelFinished() == 1;
  r.coinsCreditedLevel = Preferences::CoinsCreditedLevel();
  r.music = Preferences::MusicState() == 1;
  r.sound = Preferences::SoundState() == 1;
  r.vibration = Preferences::VibrateState() == 1;
  r.ageAccepted = engine.settings().GetInt(AgeCheckPanel::kAcceptedKey, 0) == 1;
  auto& prefs = engine.sharedPreferences();
  // Stays unset when the key is missing, so Apply can tell "no answer stored" from a stored text
  // and choose between deleting and writing.
  if (prefs.HasKey(svc::kPurposeConsentsKey)) r.purposeConsents = prefs.GetString(svc::kPurposeConsentsKey, "");
  r.gdprApplies = prefs.GetInt(kGdprAppliesKey, 0) == 1;
  return r;
}

void Apply(eng::Engine& engine, const backup_code::ProgressRecord& r) {
  Preferences::SetCoinsAvailable(r.coins);
  Preferences::SetCurrentLevelNumber(r.currentLevel);
  Preferences::SetCurrentLevelNumberInfinite(r.currentLevelInfinite);
  Preferences::SetHasLevelFinished(r.hasLevelFinished ? 1 : 0);
  // Goes back together with the coins: the old game's value would no longer tell which play the
  // restored coins already include.
  engine.settings().SetInt(Preferences::coinsCreditedLevelKey, r.coinsCreditedLevel);
  Preferences::SetMusicState(r.music ? 1 : 0);
  Preferences::SetSoundState(r.sound ? 1 : 0);
  Preferences::SetVibrateState(r.vibration ? 1 : 0);
  // The gate is only ever accepted here, never taken back: a restore runs from a game
  // whose gate was passed.
  if (r.ageAccepted) engine.settings().SetInt(AgeCheckPanel::kAcceptedKey, 1);
  auto& prefs = engine.sharedPreferences();
  if (r.purposeConsents) {
    prefs.SetString(svc::kPurposeConsentsKey, *r.purposeConsents);
    prefs.SetInt(kGdprAppliesKey, r.gdprApplies ? 1 : 0);
  } else {
    // Both keys go together, so no part of the previous answer outlives the restore; the record's
    // gdprApplies is not used here.
    prefs.DeleteKey(svc::kPurposeConsentsKey);
    prefs.DeleteKey(kGdprAppliesKey);
  }
}

Outcome BackUp(eng::Engine& engine) {
  const std::string code = backup_code::Write(Take(engine));
  auto& platform = engine.platform();
  // Kept before the save is tried, because Find falls back on this copy when the platform has no
  // load function.
  platform.backupCode = code;
  Outcome out;
  if (!platform.backup.save) {
    out.ok = true;
    out.message = "Your backup code: " + code;
    return out;
  }
  std::string where;
  bool saved = false;
  // `saved` starts false, so a save that never delivers a result counts as failed; `where` then
  // serves as the reason in the message.
  svc::CatchAll([&] { saved = platform.backup.save(code, where); });
  out.ok = saved;
  out.message = saved ? "Your backup code: " + code + "\n" + where
                      : "Your backup code: " + code + "\nIt could not be saved (" + where + "): write it down.";
  if (!saved) engine.log().Problem("the progress backup could not be saved: " + where);
  return out;
}

backup_code::ReadResult Find(eng::Engine& engine, int levelCount) {
  auto& platform = engine.platform();
  std::string code = platform.backupCode, error;
  backup_code::ReadResult none;
  // The answer for both ways of finding no code; a load that gives an error text replaces only the
  // message.
  none.problem = backup_code::Problem::Empty;
  none.message = "No backup code was found.";
  if (platform.backup.load) {
    bool found = false;
    svc::CatchAll([&] { found = platform.backup.load(code, error); });
    if (!found) {
      if (!error.empty()) none.message = error;
      return none;
    }
  } else if (code.empty()) {
    return none;
  }
  auto read = backup_code::Read(code, levelCount);
  if (!read.record) engine.log().Problem("a progress backup was refused: " + read.message);
  return read;
}

// Applies at once, without asking; the settings panel calls Find and Apply itself to put a
// confirmation between them.
Outcome Restore(eng::Engine& engine, int levelCount) {
  auto read = Find(engine, levelCount);
  Outcome out;
  if (!read.record) {
    out.message = read.message;
    return out;
  }
  Apply(engine, *read.record);
  out.ok = true;
  out.message = "Progress restored: level " + std::to_string(read.record->currentLevelInfinite) + ", " +
                std::to_string(read.record->coins) + " coins.";
  return out;
}

}  // namespace progress_backup
