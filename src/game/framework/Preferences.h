#pragma once
// Everything that outlives a level scene: coins, the level to load next, the level number
// the player sees, whether the list was played through, the music and sound switches and the
// desktop window's mode.
// Each property reads or writes the engine's settings store at the moment it is used (no
// cache), so a value written by one scene is seen by the next and by the next run.
//
// The store is a file a player (or a broken disk) can change, so every read is range-checked:
// a value out of its key's range is clamped (coins, level numbers) or replaced by the default
// (the on/off switches), a whole number stored as a float is read as that number, the mended
// value is written back, and each case is reported as a data problem. Writes are clamped the
// same way, and sums saturate.
#include <string>

#include "game/framework/LevelDatabase.h"

class Preferences {
 public:
  Preferences() = delete;

  static constexpr const char* MusicKey = "Music";
  static constexpr const char* SoundKey = "Sound";
  static constexpr const char* VibrateKey = "Vibration";
  // The desktop window fills the screen (1) or is a window (0, the default).
  static constexpr const char* FullscreenKey = "Fullscreen";
  static constexpr const char* coinsAvailableKey = "coinsAvailable";
  static constexpr const char* currentLevelKey = "currentLevelKey";
  static constexpr const char* currentLevelInfiniteKey = "currentLevelInfiniteKey";
  static constexpr const char* hasLevelFinishedKey = "hasLevelFinishedKey";
  // The shown level number (the play) whose completion coins were credited last. Written in
  // the same store write as the coins, so neither a quit on the end screen nor a crash before
  // Next can pay one play twice.
  static constexpr const char* coinsCreditedLevelKey = "coinsCreditedLevelKey";
  // The scene name of the level at currentLevelKey, written with it. The position stays the
  // stored key (saves in the field rely on it); the name finds the level again when the list
  // has changed since (a level inserted before it).
  static constexpr const char* currentLevelNameKey = "currentLevelNameKey";

  // A panel (shop, settings, hint) is open: drag and effector components ignore touches.
  static inline bool isPause = false;
  // The typed-answer keyboard accepts keys.
  static inline bool iskeyboardInput = true;

  static int MusicState();
  static void SetMusicState(int v);
  static int SoundState();
  static void SetSoundState(int v);
  static int VibrateState();
  static void SetVibrateState(int v);
  static int FullscreenState();
  static void SetFullscreenState(int v);
  static int CoinsAvailable();
  static void SetCoinsAvailable(int v);
  static int CurrentLevelNumber();
  // Also stores the name of the level at that position when the running list is known (see
  // ResolveStoredLevel), and drops a name that may no longer match when it is not.
  static void SetCurrentLevelNumber(int v);
  // On start, with the level list the game plays: a stored name found at another position
  // wins (the position is mended and reported); a name no longer in the list, or a position
  // past the list, is reported and the game goes on at the stored position (or level 1). A
  // save without a name gets the name of its position. The list is kept for later writes.
  static void ResolveStoredLevel(LevelDatabaseRef list);
  static int CurrentLevelNumberInfinite();
  static void SetCurrentLevelNumberInfinite(int v);
  static int HasLevelFinished();
  static void SetHasLevelFinished(int v);

  // Adds (or, negative, takes) coins, saturating; grants and purchases go through it.
  static void AddCoins(int coins);
  // 0 before the first credit.
  static int CoinsCreditedLevel();
  // Credits a solved level's coins, once per play (`play` is the shown level number). False,
  // crediting nothing, when that play was paid already.
  static bool CreditLevelCoins(int play, int coins);
};
