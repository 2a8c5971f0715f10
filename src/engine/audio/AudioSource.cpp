/*
 * Derives playback from the clock instead of counting frames: Play records startedAt_, and the
 * position and the end follow from real time minus that. Pausing saves the position, and UnPause
 * sets startedAt_ that far back. Play, Stop and the setters only change fields; the AudioSystem's
 * Sync reads them and passes them to the output.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace eng {

double AudioSource::Now() const { return object().engine().time().realtime; }

double AudioSource::Elapsed() const { return Now() - startedAt_; }

void AudioSource::Settle() {
  if (!playing_ || paused_ || loop_) return;
  if (!clip_ || Elapsed() >= clip_->lengthSeconds()) playing_ = false;
}

void AudioSource::SetClip(AudioClipRef clip) {
  if (clip == clip_) return;
  // A channel cannot carry on at the same place in another sound.
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetLoop(bool loop) {
  // Without this latch, a 2 s one-shot started 5 s ago would count as playing again once loop_
  // turned true, since isPlaying ignores elapsed time for loops.
  Settle();
  if (loop_ == loop) return;
  if (!loop && playing_ && !paused_ && clip_) {
    // Finish the pass in progress: count elapsed time from the start of this pass.
    double len = clip_->lengthSeconds();
    // With a 2 s clip looping for 5 s, fmod gives 1, so the start moves to 1 s ago and the clip
    // ends 1 s from now.
    if (len > 0) startedAt_ = Now() - std::fmod(Elapsed(), len);
  }
  loop_ = loop;
}

void AudioSource::SetMute(bool mute) { mute_ = mute; }

void AudioSource::Play() {
  if (!clip_) return;
  if (!isActiveAndEnabled()) {
    object().engine().log().Warning("Can not play a disabled audio source: " + Describe());
    return;
  }
  playing_ = true;
  paused_ = false;
  pausedPosition_ = 0;
  startedAt_ = Now();
  ++playSerial_;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  pausedPosition_ = 0;
}

void AudioSource::Pause() {
  if (!isPlaying()) return;
  // Read before paused_ is set, as time() returns pausedPosition_ from then on.
  pausedPosition_ = time();
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  startedAt_ = Now() - pausedPosition_;
  pausedPosition_ = 0;
  ++playSerial_;
}

bool AudioSource::isPlaying() const {
  if (!playing_ || paused_ || !clip_) return false;
  // An empty loop counts as not playing, which keeps time() from calling fmod with a zero length.
  if (loop_) return clip_->sampleCount() > 0;
  return Elapsed() < clip_->lengthSeconds();
}

double AudioSource::time() const {
  if (paused_) return pausedPosition_;
  if (!isPlaying()) return 0;
  double e = Elapsed();
  return loop_ ? std::fmod(e, clip_->lengthSeconds()) : e;
}

void AudioSource::OnCreate() { outputId_ = engine().system<AudioSystem>().Register(*this); }

void AudioSource::OnShow() {
  if (playOnAwake) Play();
}

void AudioSource::OnHide() { Stop(); }

void AudioSource::OnDestroyed() {
  Stop();
  if (auto* system = engine().findSystem<AudioSystem>()) system->Unregister(*this);
}

}  // namespace eng
