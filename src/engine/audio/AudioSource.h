#pragma once
// A channel that plays one clip: volume, loop, mute, play from the start, stop, pause.
// Its state is kept on real (unscaled) time, as a phone's audio keeps playing while the
// game is paused with a time scale of 0; so headless runs and the desktop agree on
// isPlaying(). A one-shot stops being "playing" once its clip's length has elapsed; a
// looping one plays until stopped. Hiding or destroying the component stops it.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Component {
 public:
  bool playOnAwake = false;  // plays each time the component is shown

  const AudioClipRef& clip() const { return clip_; }
  // A different clip stops the source; the same clip changes nothing.
  void SetClip(AudioClipRef clip);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  bool loop() const { return loop_; }
  // Turning looping off while playing lets the current pass finish.
  void SetLoop(bool loop);
  bool mute() const { return mute_; }
  // A muted source goes on playing silently.
  void SetMute(bool mute);

  // From the start of the clip. Ignored (with a warning) on a hidden source or without a clip.
  void Play();
  void Stop();
  void Pause();
  void UnPause();

  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Seconds into the clip (0 when stopped).
  double time() const;

  // Bumped by each Play and UnPause; an output treats a new serial as a new start.
  uint64_t playSerial() const { return playSerial_; }
  // Assigned by the AudioSystem when the source is created; 0 before.
  uint64_t outputId() const { return outputId_; }

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  void OnDestroyed() override;

 private:
  friend class AudioSystem;
  double Now() const;
  double Elapsed() const;
  // Latches the end of a one-shot, so later loop changes cannot revive it.
  void Settle();

  AudioClipRef clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playing_ = false;  // started and not stopped (a one-shot may have run out since)
  bool paused_ = false;
  double startedAt_ = 0;  // real time at which position 0 was (or would have been) heard
  double pausedPosition_ = 0;
  uint64_t playSerial_ = 0;
  uint64_t outputId_ = 0;
};

}  // namespace eng
