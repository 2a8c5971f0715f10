#include "game/framework/Preferences.h"

#include "engine/core/Engine.h"

int Preferences::Read(const char* key, int defaultValue) {
  auto* engine = eng::Engine::Current();
  return engine ? engine->settings().GetInt(key, defaultValue) : defaultValue;
}

void Preferences::Write(const char* key, int value) {
  if (auto* engine = eng::Engine::Current()) engine->settings().SetInt(key, value);
}

int Preferences::MusicState() { return Read(MusicKey, 1); }
void Preferences::SetMusicState(int v) { Write(MusicKey, v); }
int Preferences::SoundState() { return Read(SoundKey, 1); }
void Preferences::SetSoundState(int v) { Write(SoundKey, v); }
int Preferences::VibrateState() { return Read(VibrateKey, 1); }
void Preferences::SetVibrateState(int v) { Write(VibrateKey, v); }
int Preferences::CoinsAvailable() { return Read(coinsAvailableKey, 50); }
void Preferences::SetCoinsAvailable(int v) { Write(coinsAvailableKey, v); }
int Preferences::CurrentLevelNumber() { return Read(currentLevelKey, 1); }
void Preferences::SetCurrentLevelNumber(int v) { Write(currentLevelKey, v); }
int Preferences::CurrentLevelNumberInfinite() { return Read(currentLevelInfiniteKey, 1); }
void Preferences::SetCurrentLevelNumberInfinite(int v) { Write(currentLevelInfiniteKey, v); }
int Preferences::HasLevelFinished() { return Read(hasLevelFinishedKey, 0); }
void Preferences::SetHasLevelFinished(int v) { Write(hasLevelFinishedKey, v); }
