#include "player/MixerAudioOutput.h"

#include "player/ChunkOffset.h"
#include "player/MixerLibrary.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace player {

namespace {

// Loaded by Open before any output exists.
const MixerLibrary& Mix() { return *MixerLibrary::Get(); }

// A clip as a WAV file in memory, so SDL_mixer converts it to the device's format.
std::vector<Uint8> WavOf(const eng::AudioClip& clip) {
  const auto& s = clip.samples();
  // Samples are 16-bit, so 1000 of them take 2000 bytes; with the 44-byte header the buffer is
  // 2044 bytes, and the RIFF size field holds 2036, which leaves out its own first 8 bytes.
  Uint32 dataBytes = static_cast<Uint32>(s.size() * 2);
  std::vector<Uint8> out(44 + dataBytes);
  auto put32 = [&](size_t at, Uint32 v) { for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<Uint8>(v >> (8 * i)); };
  auto put16 = [&](size_t at, Uint16 v) { out[at] = static_cast<Uint8>(v); out[at + 1] = static_cast<Uint8>(v >> 8); };
  std::memcpy(out.data(), "RIFF", 4);
  put32(4, 36 + dataBytes);
  std::memcpy(out.data() + 8, "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);  // PCM
  put16(22, 1);  // mono
  put32(24, eng::AudioClip::kSampleRate);
  put32(28, eng::AudioClip::kSampleRate * 2);
  put16(32, 2);
  put16(34, 16);
  std::memcpy(out.data() + 36, "data", 4);
  put32(40, dataBytes);
  for (size_t i = 0; i < s.size(); ++i) put16(44 + 2 * i, static_cast<Uint16>(s[i]));
  return out;
}

}  // namespace

namespace {

#ifndef __EMSCRIPTEN__
void Silent(const char*, int, const char*, int, const char*, ...) {}
#endif

// ALSA prints its own errors on stderr (eight lines at every start where there is no sound
// card), which say no more than the one notice below. SDL loads libasound itself; its error
// handler is the library's, process-wide, so it is set here on the same library, which stays
// loaded (the handler must outlive SDL's use of it).
void QuietAlsa() {
#ifndef __EMSCRIPTEN__  // a browser has no ALSA, and no dlopen
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;  // no ALSA: nothing to quieten
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&Silent);
#endif
}

// Said once on stderr whatever the log switch says: a player who hears nothing should know why.
void NoDevice(eng::Logger& log, const std::string& why) {
  const std::string text = "no audio device (" + why + "): the game runs silent";
  std::cerr << "outwit: " << text << "\n";
  log.Warning(text);
}

}  // namespace

MixerAudioOutput::OffsetChunk::~OffsetChunk() {
  if (chunk) MixerLibrary::Get()->FreeChunk(chunk);
}

std::shared_ptr<MixerAudioOutput> MixerAudioOutput::Open(eng::Logger& log) {
  std::string missing;
  if (!MixerLibrary::Get(&missing)) {
    NoDevice(log, "no audio mixer: " + missing);
    return nullptr;
  }
  QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    NoDevice(log, SDL_GetError());
    return nullptr;
  }
  if (Mix().OpenAudio(eng::AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    NoDevice(log, SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix().AllocateChannels(32);
  return std::shared_ptr<MixerAudioOutput>(new MixerAudioOutput());
}

MixerAudioOutput::~MixerAudioOutput() {
  Mix().HaltChannel(-1);
  voices_.clear();  // frees the voices' own chunks while the mixer is still open
  for (auto& [clip, entry] : chunks_) Mix().FreeChunk(entry.second);
  Mix().CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioOutput::ChunkFor(const eng::AudioClipRef& clip) {
  if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.second;
  auto wav = WavOf(*clip);
  Mix_Chunk* chunk = Mix().LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (chunk) chunks_[clip.get()] = {clip, chunk};
  return chunk;
}

// A voice that has played out stays in voices_, and the mixer may give its channel to another. If
// voice 5 ended on channel 3 and voice 9 started there, the owner is 9, so changes to voice 5
// leave the channel alone.
bool MixerAudioOutput::Owns(uint64_t id, const Voice& v) const {
  auto it = channelOwner_.find(v.channel);
  return v.channel >= 0 && it != channelOwner_.end() && it->second == id;
}

void MixerAudioOutput::ApplyVolume(const Voice& v) {
  int vol = (masterMute_ || v.mute) ? 0 : static_cast<int>(std::lround(v.volume * MIX_MAX_VOLUME));
  Mix().Volume(v.channel, vol);
}

Mix_Chunk* MixerAudioOutput::ChunkAt(const eng::AudioVoice& voice, std::shared_ptr<OffsetChunk>& own) {
  Mix_Chunk* whole = ChunkFor(voice.clip);
  if (!whole || voice.position == 0) return whole;
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix().QuerySpec(&rate, &format, &channels)) return whole;
  auto frameBytes = static_cast<uint32_t>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
  auto start = ChunkStartByte(voice.position, rate, frameBytes, whole->alen, voice.loop);
  if (!start) return nullptr;
  if (*start == 0) return whole;
  own = std::make_shared<OffsetChunk>();
  own->bytes = BytesFrom(whole->abuf, whole->alen, *start, voice.loop);
  // The chunk borrows the bytes (QuickLoad does not copy or free them).
  own->chunk = Mix().QuickLoad_RAW(own->bytes.data(), static_cast<Uint32>(own->bytes.size()));
  return own->chunk;
}

void MixerAudioOutput::Start(const eng::AudioVoice& voice) {
  Stop(voice.id);
  if (!voice.clip || voice.clip->sampleCount() == 0) return;
  std::shared_ptr<OffsetChunk> own;
  Mix_Chunk* chunk = ChunkAt(voice, own);
  if (!chunk) return;
  int channel = Mix().PlayChannelTimed(-1, chunk, voice.loop ? -1 : 0, -1);
  if (channel < 0) {  // every channel busy: make room
    Mix().AllocateChannels(Mix().AllocateChannels(-1) * 2);
    channel = Mix().PlayChannelTimed(-1, chunk, voice.loop ? -1 : 0, -1);
    if (channel < 0) return;
  }
  Voice v{channel, voice.volume, voice.mute, voice.loop, SDL_GetTicks(), voice.clip->lengthSeconds(),
          std::max(0.0, voice.position), std::move(own)};
  channelOwner_[channel] = voice.id;
  ApplyVolume(v);
  voices_[voice.id] = std::move(v);
}

void MixerAudioOutput::Stop(uint64_t id) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  if (Owns(id, it->second)) {
    Mix().HaltChannel(it->second.channel);
    channelOwner_.erase(it->second.channel);
  }
  voices_.erase(it);
}

void MixerAudioOutput::SetVolume(uint64_t id, float volume) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  it->second.volume = volume;
  if (Owns(id, it->second)) ApplyVolume(it->second);
}

void MixerAudioOutput::SetMute(uint64_t id, bool mute) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  it->second.mute = mute;
  if (Owns(id, it->second)) ApplyVolume(it->second);
}

void MixerAudioOutput::SetLoop(uint64_t id, bool loop) {
  auto it = voices_.find(id);
  if (it == voices_.end() || !Owns(id, it->second)) return;
  Voice& v = it->second;
  if (v.loop && !loop && v.length > 0) {
    // The current pass finishes: expire the channel at the end of this pass.
    double played = v.startPosition + (SDL_GetTicks() - v.startedMs) / 1000.0;
    double left = v.length - std::fmod(played, v.length);
    Mix().ExpireChannel(v.channel, static_cast<int>(left * 1000));
  }
  v.loop = loop;
}

void MixerAudioOutput::SetMasterMute(bool mute) {
  // The voices keep their own volume and mute, so lifting the master mute restores each one.
  masterMute_ = mute;
  for (auto& [id, v] : voices_)
    if (Owns(id, v)) ApplyVolume(v);
}

}  // namespace player
