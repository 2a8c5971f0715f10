#pragma once
// The synthesizer: builds clips from recipes (see SynthRecipes.h) so that the game ships no
// recorded sounds. Every function is pure: the same arguments give the same samples.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthRecipes.h"

namespace eng {

class Synth {
 public:
  static AudioClipRef Tone(const ToneRecipe& recipe, std::string name = "tone");
  // The voice at several frequencies at once, each at voice.gain / count.
  static AudioClipRef Chord(const ToneRecipe& voice, const std::vector<float>& freqs,
                            std::string name = "chord");
  static AudioClipRef Noise(const NoiseRecipe& recipe, std::string name = "noise");
  static AudioClipRef Sequence(const SequenceRecipe& recipe, std::string name = "sequence");
  // Parts laid over each other; as long as the latest-ending part.
  static AudioClipRef Mix(const std::vector<MixPart>& parts, std::string name = "mix");
  // Clips one after another with `gap` seconds of silence between them.
  static AudioClipRef Concat(const std::vector<AudioClipRef>& clips, float gap = 0,
                             std::string name = "concat");
  static AudioClipRef Repeat(const AudioClipRef& clip, int times, float gap = 0,
                             std::string name = "repeat");
  static AudioClipRef Gain(const AudioClipRef& clip, float gain, std::string name = "");
  // `seconds` of the clip from `from` (cut at the clip's end).
  static AudioClipRef Slice(const AudioClipRef& clip, float from, float seconds, std::string name = "");
  // A loop of `seconds` taken from `from`: its first `fade` seconds are blended with what
  // follows the loop in the clip, so that its end runs into its start without a click.
  static AudioClipRef LoopFrom(const AudioClipRef& clip, float from, float seconds, float fade = 0.05f,
                               std::string name = "");
  static AudioClipRef Silence(float seconds, std::string name = "silence");
  static AudioClipRef Renamed(const AudioClipRef& clip, std::string name);

  // Hertz of a MIDI note number (69 = A4 = 440 Hz) and of a note name ("C5", "F#4", "Bb3").
  static float Midi(int note);
  static float NoteHz(const std::string& name);
};

}  // namespace eng
