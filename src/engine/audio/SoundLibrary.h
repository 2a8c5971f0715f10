#pragma once
// Sounds by name. The game registers a recipe per name at boot; the clip is made on first
// use and kept, so each name is one clip object for the whole run (loops are told apart by
// clip identity):
//   engine.system<SoundLibrary>().Get("coin")
// The library holds no sounds of its own: the recipes belong to the game.
//
// Synthesis is lazy where the length of a name's sound is known beforehand (KnowLengths,
// from a table made when the game is built): Get then returns a clip of that length whose
// samples are synthesized when first asked for, which only an audio output does. Without
// an output nothing is ever synthesized; with one, WarmUpInBackground synthesizes the clips
// ahead on a worker thread, in the order they were asked for, so a first play rarely waits.
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/EngineSystem.h"

namespace eng {

class Engine;

using SoundRecipe = std::function<AudioClipRef()>;
using SoundRecipeTable = std::map<std::string, SoundRecipe>;
// Samples per name of what each registered recipe makes.
using SoundLengthTable = std::map<std::string, size_t>;

class SoundLibrary : public EngineSystem {
 public:
  explicit SoundLibrary(Engine& engine);
  ~SoundLibrary() override;

  // The clip of a registered recipe, made on first use; nullptr (and a warning) for an
  // unknown name.
  AudioClipRef Get(const std::string& name);
  bool Has(const std::string& name) const;
  // Adds or replaces a recipe (a clip already made under the name, and a length known for
  // it, are dropped).
  void Add(const std::string& name, SoundRecipe recipe);
  // Adds a recipe unless the name is already registered; true when it was added.
  bool Provide(const std::string& name, SoundRecipe recipe);
  // The registered names, in order.
  std::vector<std::string> Names() const;

  // Lengths of the registered recipes' sounds, so that their clips can wait for their
  // samples. Names replaced later with Add are synthesized at once again.
  void KnowLengths(const SoundLengthTable& lengths);
  // Starts a worker thread that synthesizes every clip made so far and every later one.
  // Call it when there is an audio output to play them; once is enough.
  // In a build without threads (the web build) no worker starts: the player calls
  // WarmUpNext between frames instead.
  void WarmUpInBackground();
  // Synthesizes the next clip waiting for the warm-up on the caller's thread; false when
  // none waits.
  bool WarmUpNext();

 private:
  void WarmUp();

  Engine& engine_;
  SoundRecipeTable recipes_;
  SoundLengthTable lengths_;
  std::map<std::string, AudioClipRef> built_;
  std::vector<AudioClipRef> madeInOrder_;

  // The warm-up worker and the clips it has still to synthesize.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<AudioClipRef> toWarm_;
  bool stopping_ = false;
  bool warming_ = false;  // WarmUpInBackground was called
  std::thread worker_;
};

}  // namespace eng
