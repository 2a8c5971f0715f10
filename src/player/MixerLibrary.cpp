#include "player/MixerLibrary.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>

#include <type_traits>
#endif

namespace player {

namespace {

#ifdef __EMSCRIPTEN__
const MixerLibrary* Load(std::string&) {
  static const MixerLibrary linked{&Mix_OpenAudio,  &Mix_CloseAudio, &Mix_AllocateChannels, &Mix_HaltChannel,
                                   &Mix_ExpireChannel, &Mix_FreeChunk, &Mix_LoadWAV_RW,     &Mix_QuickLoad_RAW,
                                   &Mix_QuerySpec,  &Mix_Volume,     &Mix_PlayChannelTimed};
  return &linked;
}
#else
const MixerLibrary* Load(std::string& error) {
  void* handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    error = why ? why : "libSDL2_mixer-2.0.so.0 cannot be loaded";
    return nullptr;
  }
  static MixerLibrary lib;
  bool complete = true;
  auto find = [&](auto& fn, const char* name) {
    fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
    if (!fn) {
      complete = false;
      error = std::string("SDL_mixer has no ") + name;
    }
  };
  find(lib.OpenAudio, "Mix_OpenAudio");
  find(lib.CloseAudio, "Mix_CloseAudio");
  find(lib.AllocateChannels, "Mix_AllocateChannels");
  find(lib.HaltChannel, "Mix_HaltChannel");
  find(lib.ExpireChannel, "Mix_ExpireChannel");
  find(lib.FreeChunk, "Mix_FreeChunk");
  find(lib.LoadWAV_RW, "Mix_LoadWAV_RW");
  find(lib.QuickLoad_RAW, "Mix_QuickLoad_RAW");
  find(lib.QuerySpec, "Mix_QuerySpec");
  find(lib.Volume, "Mix_Volume");
  find(lib.PlayChannelTimed, "Mix_PlayChannelTimed");
  return complete ? &lib : nullptr;  // the handle stays open: the library lives with the process
}
#endif

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string* error) {
  // Loaded once, on the game's thread, the first time a window opens its audio.
  static std::string why;
  static const MixerLibrary* lib = Load(why);
  if (!lib && error) *error = why;
  return lib;
}

}  // namespace player
