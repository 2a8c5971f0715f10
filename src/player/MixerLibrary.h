#pragma once
// SDL_mixer, loaded when a window first opens its audio rather than at start-up. The library
// and the codec libraries it brings (some thirty: synthesizers, trackers, decoders the game
// never uses, its clips being synthesized PCM) cost a fresh process several milliseconds to
// map and relocate, and headless runs, screenshots and tests never play a sound. The web
// build links it as before.
#include <SDL_mixer.h>

#include <string>

namespace player {

struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_ExpireChannel) ExpireChannel = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
  decltype(&Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;

  // The library, loaded on the first call and kept for the process; nullptr (with why in
  // `error`) when it cannot be loaded, and the game then runs silent.
  static const MixerLibrary* Get(std::string* error = nullptr);
};

}  // namespace player
