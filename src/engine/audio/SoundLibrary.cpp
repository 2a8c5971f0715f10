/*
 * Keeps named sound recipes and turns each into one shared clip on its first request. A name with
 * a known length gets a clip that defers its samples; any other name runs its recipe at once. Once
 * warming is on, unmade clips also enter a queue, drained by a worker thread or by calls that make
 * one clip each. The mutex covers just that queue and the stop flag, so the recipe, length and
 * clip maps stay off the worker.
 */
#include "engine/audio/SoundLibrary.h"

#include "engine/core/Engine.h"

namespace eng {

SoundLibrary::SoundLibrary(Engine& engine) : engine_(engine) {}

SoundLibrary::~SoundLibrary() {
  {
    // Setting the flag under the lock keeps the worker from missing the wake-up between its check
    // and its wait, which would hang the join.
    std::lock_guard lock(mutex_);
    stopping_ = true;
    toWarm_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

bool SoundLibrary::Has(const std::string& name) const { return recipes_.count(name) != 0; }

// Drops the cached clip, so the next Get builds from the new recipe; holders of the old clip keep
// it.
void SoundLibrary::Add(const std::string& name, SoundRecipe recipe) {
  recipes_[name] = std::move(recipe);
  if (auto it = built_.find(name); it != built_.end()) {
    std::erase(madeInOrder_, it->second);
    built_.erase(it);
  }
  lengths_.erase(name);  // the table describes the recipe it was made from
}

bool SoundLibrary::Provide(const std::string& name, SoundRecipe recipe) {
  return recipes_.emplace(name, std::move(recipe)).second;
}

std::vector<std::string> SoundLibrary::Names() const {
  std::vector<std::string> out;
  for (auto& [name, recipe] : recipes_) out.push_back(name);
  return out;
}

void SoundLibrary::KnowLengths(const SoundLengthTable& lengths) {
  for (auto& [name, samples] : lengths) lengths_[name] = samples;
}

AudioClipRef SoundLibrary::Get(const std::string& name) {
  if (auto it = built_.find(name); it != built_.end()) return it->second;
  AudioClipRef clip;
  auto recipe = recipes_.find(name);
  if (recipe != recipes_.end() && recipe->second) {
    if (auto known = lengths_.find(name); known != lengths_.end()) {
      // The recipe is copied into the clip, so synthesis on the worker never reads the map.
      clip = MakeLazyClip(name, known->second, [make = recipe->second] {
        AudioClipRef made = make();
        return made ? made->samples() : std::vector<int16_t>{};
      });
    } else {
      try {
        clip = recipe->second();
      } catch (const std::exception& e) {
        engine_.log().Error("The sound '" + name + "' could not be made: " + e.what());
      }
    }
  }
  if (!clip) {
    engine_.log().Warning("No sound named '" + name + "' in the sound library");
    return nullptr;
  }
  // Failures return before this, so a later Get tries again.
  built_[name] = clip;
  madeInOrder_.push_back(clip);
  if (warming_ && !clip->ready()) {
    {
      std::lock_guard lock(mutex_);
      toWarm_.push_back(clip);
    }
    wake_.notify_one();
  }
  return clip;
}

void SoundLibrary::WarmUpInBackground() {
  if (warming_) return;
  warming_ = true;
  {
    std::lock_guard lock(mutex_);
    for (auto& clip : madeInOrder_)
      if (!clip->ready()) toWarm_.push_back(clip);
  }
#if !OUTWIT_MAIN_THREAD_TASKS
  worker_ = std::thread([this] { WarmUp(); });
#endif
}

bool SoundLibrary::WarmUpNext() {
  AudioClipRef next;
  {
    std::lock_guard lock(mutex_);
    while (!next && !toWarm_.empty()) {
      next = std::move(toWarm_.front());
      toWarm_.pop_front();
      if (next->ready()) next.reset();
    }
  }
  if (!next) return false;
  // Runs outside the lock, so a long synthesis doesn't block Get from queueing.
  next->samples();
  return true;
}

void SoundLibrary::WarmUp() {
  for (;;) {
    AudioClipRef next;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !toWarm_.empty(); });
      if (stopping_) return;
      next = std::move(toWarm_.front());
      toWarm_.pop_front();
    }
    next->samples();  // the clip makes its samples once, whichever thread asks first
  }
}

}  // namespace eng
