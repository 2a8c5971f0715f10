/*
 * Renders recipes and existing clips into new clips. A generator fills a float Buffer with a raw
 * signal, passes it through Shape for filter, level and envelope, and Finish turns the result into
 * 16-bit samples. Chord and Sequence build each voice as an altered copy of one ToneRecipe and sum
 * the ToneBuffer results, while clip operations such as Mix and LoopFrom first go back to floats.
 * Slice and Renamed copy the 16-bit samples directly. No function here keeps state between calls.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/audio/SynthDsp.h"

namespace eng {

using synth::Buffer;
using synth::kRate;
using synth::SamplesFor;

namespace {

// Sums may exceed 1 until this point; ToPcm clips them here, so intermediate buffers need no
// headroom.
AudioClipRef Finish(const Buffer& buffer, std::string name) { return MakeClip(std::move(name), synth::ToPcm(buffer)); }

// Shapes a raw signal: filter, level to a peak of 1, then envelope, tremolo and gain.
void Shape(Buffer& b, const Filter& filter, const Envelope& envelope, const Wobble& tremolo, float gain) {
  synth::ApplyFilter(b, filter);
  // Filtering changes the level, so levelling has to follow it. With the peak at 1 and envelope
  // and tremolo only lowering it, gain is the upper bound of the result.
  synth::Normalize(b, 1.0f);
  Buffer env = synth::EnvelopeCurve(envelope, b.size());
  for (size_t i = 0; i < b.size(); ++i) b[i] *= env[i] * gain;
  synth::ApplyTremolo(b, tremolo);
}

Buffer ToneBuffer(const ToneRecipe& r) {
  size_t n = SamplesFor(r.seconds);
  Buffer b(n);
  // Phase is accumulated in turns instead of computed as f * t, because with a changing f the
  // product would jump. At 441 Hz each sample adds 0.01, a period of 100 samples.
  double phase = 0;
  double vibratoDepth = r.vibrato.depth / 12.0;  // semitones to octaves
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    // Dividing by n - 1 lets the last sample reach the end frequency exactly; a one-sample tone
    // would divide by zero and uses 0.
    double f = synth::FrequencyAt(r, n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0);
    // A depth of 12 semitones is one octave, so the pitch swings between f / 2 and 2 * f.
    if (r.vibrato.hz > 0) f *= std::exp2(vibratoDepth * synth::SineOfTurns(r.vibrato.hz * t));
    b[i] = synth::WaveAt(r.wave, phase, r.duty);
    phase += f / kRate;
    // WaveAt expects a phase within one period, so whole turns are dropped.
    phase -= std::floor(phase);
  }
  Shape(b, r.filter, r.envelope, r.tremolo, r.gain);
  return b;
}

// A null clip becomes an empty buffer, which lets Gain, Concat and LoopFrom run without a null
// check of their own.
Buffer Floats(const AudioClipRef& clip) { return clip ? synth::ToBuffer(*clip) : Buffer{}; }

}  // namespace

AudioClipRef Synth::Tone(const ToneRecipe& recipe, std::string name) { return Finish(ToneBuffer(recipe), std::move(name)); }

AudioClipRef Synth::Chord(const ToneRecipe& voice, const std::vector<float>& freqs, std::string name) {
  Buffer out(SamplesFor(voice.seconds), 0.0f);
  // Without frequencies the result is silence of the voice's length, not an empty clip.
  if (freqs.empty()) return Finish(out, std::move(name));
  for (float f : freqs) {
    ToneRecipe r = voice;
    // Keeps the sweep's ratio for each voice: with 400 to 200 in the recipe, a chord note of 600
    // glides to 300.
    if (voice.freqEnd > 0 && voice.freqStart > 0) r.freqEnd = f * voice.freqEnd / voice.freqStart;
    r.freqStart = f;
    // FrequencyAt prefers a path to freqStart, so a path left in place would give all voices the
    // same pitch.
    r.freqPath.clear();
    r.gain = voice.gain / static_cast<float>(freqs.size());
    synth::AddInto(out, ToneBuffer(r), 0);
  }
  return Finish(out, std::move(name));
}

AudioClipRef Synth::Noise(const NoiseRecipe& r, std::string name) {
  Buffer b(SamplesFor(r.seconds));
  synth::NoiseSource noise(r.seed);
  for (float& v : b) v = noise.Next();
  Shape(b, r.filter, r.envelope, r.tremolo, r.gain);
  return Finish(b, std::move(name));
}

AudioClipRef Synth::Sequence(const SequenceRecipe& recipe, std::string name) {
  Buffer out;
  double at = 0;  // seconds; rounded per note so that long sequences do not drift
  for (const Note& note : recipe.notes) {
    size_t start = SamplesFor(at);
    at += note.seconds;
    // Grows to the end of the whole slot, so rests and the quiet tail after a note count towards
    // the length. Two notes of 0.25 s with hold 0.9 sound for 0.225 s each, and the second starts
    // at sample 11025.
    if (out.size() < SamplesFor(at)) out.resize(SamplesFor(at), 0.0f);
    // A rest has already moved `at` forward, so skipping the synthesis leaves silence in its slot.
    if (note.freq <= 0 || note.hold <= 0) continue;
    ToneRecipe r = recipe.voice;
    if (r.freqEnd > 0 && r.freqStart > 0) r.freqEnd = note.freq * r.freqEnd / r.freqStart;
    r.freqStart = note.freq;
    r.freqPath.clear();
    r.seconds = note.seconds * note.hold;
    r.gain = recipe.voice.gain * note.gain;
    // A hold above 1 runs into the next slot; AddInto sums the overlap and extends the end if
    // needed.
    synth::AddInto(out, ToneBuffer(r), start);
  }
  return Finish(out, std::move(name));
}

AudioClipRef Synth::Mix(const std::vector<MixPart>& parts, std::string name) {
  Buffer out;
  for (auto& p : parts) {
    // A null part is left out entirely and does not lengthen the mix.
    if (!p.clip) continue;
    synth::AddInto(out, Floats(p.clip), SamplesFor(p.at), p.gain);
  }
  return Finish(out, std::move(name));
}

AudioClipRef Synth::Concat(const std::vector<AudioClipRef>& clips, float gap, std::string name) {
  Buffer out;
  size_t gapSamples = SamplesFor(gap);
  for (size_t i = 0; i < clips.size(); ++i) {
    // The gap goes before each clip but the first, so none trails at the end. Three clips of 1 s
    // with a gap of 0.5 s give 4 s. A null clip adds no samples but still gets its gap.
    if (i > 0) out.resize(out.size() + gapSamples, 0.0f);
    synth::AddInto(out, Floats(clips[i]), out.size());
  }
  return Finish(out, std::move(name));
}

AudioClipRef Synth::Repeat(const AudioClipRef& clip, int times, float gap, std::string name) {
  // A negative count becomes 0 and yields an empty clip.
  std::vector<AudioClipRef> clips(static_cast<size_t>(std::max(times, 0)), clip);
  return Concat(clips, gap, std::move(name));
}

AudioClipRef Synth::Gain(const AudioClipRef& clip, float gain, std::string name) {
  Buffer b = Floats(clip);
  for (float& v : b) v *= gain;
  if (name.empty() && clip) name = clip->name();
  return Finish(b, std::move(name));
}

AudioClipRef Synth::Slice(const AudioClipRef& clip, float from, float seconds, std::string name) {
  if (name.empty() && clip) name = clip->name();
  if (!clip) return MakeClip(std::move(name), {});
  auto& s = clip->samples();
  // Both ends are clamped to the clip. From a 2 s clip, 1 s taken at 1.5 s gives samples 66150 to
  // 88200, so only 0.5 s; a start past the end gives an empty clip.
  size_t begin = std::min(SamplesFor(from), s.size());
  size_t end = std::min(begin + SamplesFor(seconds), s.size());
  return MakeClip(std::move(name), std::vector<int16_t>(s.begin() + static_cast<std::ptrdiff_t>(begin),
                                                        s.begin() + static_cast<std::ptrdiff_t>(end)));
}

AudioClipRef Synth::LoopFrom(const AudioClipRef& clip, float from, float seconds, float fade, std::string name) {
  if (name.empty() && clip) name = clip->name();
  Buffer src = Floats(clip);
  size_t begin = SamplesFor(from), n = SamplesFor(seconds);
  size_t f = std::min(SamplesFor(fade), n);
  // Reads past the end count as silence, so a seamless loop needs from + seconds + fade seconds of
  // source.
  auto at = [&](size_t i) { return i < src.size() ? src[i] : 0.0f; };
  Buffer out(n);
  for (size_t i = 0; i < n; ++i) {
    float v = at(begin + i);
    if (i < f) {
      float w = static_cast<float>(i) / static_cast<float>(f);
      // At i = 0 the weight is 0 and the output is the sample at begin + n, the one that follows
      // the loop's last sample in the source. The weight then rises until the loop's own start has
      // taken over at i = f.
      v = v * w + at(begin + n + i) * (1 - w);
    }
    out[i] = v;
  }
  return Finish(out, std::move(name));
}

AudioClipRef Synth::Silence(float seconds, std::string name) { return Finish(Buffer(SamplesFor(seconds), 0.0f), std::move(name)); }

AudioClipRef Synth::Renamed(const AudioClipRef& clip, std::string name) {
  return MakeClip(std::move(name), clip ? clip->samples() : std::vector<int16_t>{});
}

float Synth::Midi(int note) { return static_cast<float>(440.0 * std::exp2((note - 69) / 12.0)); }

float Synth::NoteHz(const std::string& text) {
  // Semitones above C, since octave numbers change at C and not at A. A4 gives 12 * 5 + 9 = 69,
  // and Bb3 gives 12 * 4 + 11 - 1 = 58.
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  auto bad = [&] { return std::invalid_argument("not a note name: '" + text + "'"); };
  if (text.empty()) throw bad();
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  if (letter < 'A' || letter > 'G') throw bad();
  int semitone = kSemitone[letter - 'A'];
  size_t i = 1;
  // Only the second character can be a flat sign, so "bb3" reads as B flat. One accidental is
  // accepted; it may cross the octave, as Cb4 gives 59, the same as B3.
  if (i < text.size() && (text[i] == '#' || text[i] == 'b')) semitone += text[i++] == '#' ? 1 : -1;
  if (i >= text.size()) throw bad();
  size_t used = 0;
  int octave = 0;
  try {
    octave = std::stoi(text.substr(i), &used);
  } catch (const std::exception&) {
    // Both a missing number and one too large for int end in the same error as a bad letter.
    throw bad();
  }
  // stoi stops at the first character it cannot use, so this check rejects text such as "C4x".
  if (i + used != text.size()) throw bad();
  return Midi(12 * (octave + 1) + semitone);
}

}  // namespace eng
