/*
 * Fills a table of SDL_mixer function pointers, from linked symbols on the web and by name lookup
 * on the desktop, and hands out the same table on every call. The table counts only when all its
 * functions were found.
 */
#include "player/MixerLibrary.h"

#include "player/LoadedLibrary.h"

namespace player {

namespace {

#ifdef __EMSCRIPTEN__
const MixerLibrary* Load(std::string&) {
  // The initialisers are positional, so they must keep the order of the struct's fields.
  static const MixerLibrary linked{&Mix_OpenAudio,  &Mix_CloseAudio, &Mix_AllocateChannels, &Mix_HaltChannel,
                                   &Mix_ExpireChannel, &Mix_FreeChunk, &Mix_LoadWAV_RW,     &Mix_QuickLoad_RAW,
                                   &Mix_QuerySpec,  &Mix_Volume,     &Mix_PlayChannelTimed};
  return &linked;
}
#else
const MixerLibrary* Load(std::string& error) {
  LoadedLibrary so("libSDL2_mixer-2.0.so.0", "SDL_mixer", error);
  // Static, because the returned pointer must stay valid after this function ends.
  static MixerLibrary lib;
  so.Find(lib.OpenAudio, "Mix_OpenAudio");
  so.Find(lib.CloseAudio, "Mix_CloseAudio");
  so.Find(lib.AllocateChannels, "Mix_AllocateChannels");
  so.Find(lib.HaltChannel, "Mix_HaltChannel");
  so.Find(lib.ExpireChannel, "Mix_ExpireChannel");
  so.Find(lib.FreeChunk, "Mix_FreeChunk");
  so.Find(lib.LoadWAV_RW, "Mix_LoadWAV_RW");
  so.Find(lib.QuickLoad_RAW, "Mix_QuickLoad_RAW");
  so.Find(lib.QuerySpec, "Mix_QuerySpec");
  so.Find(lib.Volume, "Mix_Volume");
  so.Find(lib.PlayChannelTimed, "Mix_PlayChannelTimed");
  return so.complete() ? &lib : nullptr;  // the handle stays open: the library lives with the process
}
#endif

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string* error) {
  // Loaded once, on the game's thread, the first time a window opens its audio.
  static std::string why;
  // A failure is kept too: later calls do not try again, but still report the first reason from
  // why.
  static const MixerLibrary* lib = Load(why);
  if (!lib && error) *error = why;
  return lib;
}

}  // namespace player
