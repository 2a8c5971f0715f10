#pragma once
// Everything that outlives a level scene: coins, the level to load next, the level number
// the player sees, whether the list was played through, and the music and sound switches.
// Each property reads or writes the engine's settings store at the moment it is used (no
// cache), so a value written by one scene is seen by the next and by the next run.
#include <string>

class Preferences {
 public:
  Preferences() = delete;

  static constexpr const char* MusicKey = "Music";
  static constexpr const char* SoundKey = "Sound";
  static constexpr const char* VibrateKey = "Vibration";
  static constexpr const char* coinsAvailableKey = "coinsAvailable";
  static constexpr const char* currentLevelKey = "currentLevelKey";
  static constexpr const char* currentLevelInfiniteKey = "currentLevelInfiniteKey";
  static constexpr const char* hasLevelFinishedKey = "hasLevelFinishedKey";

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
  static int CoinsAvailable();
  static void SetCoinsAvailable(int v);
  static int CurrentLevelNumber();
  static void SetCurrentLevelNumber(int v);
  static int CurrentLevelNumberInfinite();
  static void SetCurrentLevelNumberInfinite(int v);
  static int HasLevelFinished();
  static void SetHasLevelFinished(int v);

 private:
  // Without a running engine (never in play) reads give the default and writes are dropped.
  static int Read(const char* key, int defaultValue);
  static void Write(const char* key, int value);
};
