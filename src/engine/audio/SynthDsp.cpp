/*
 * Does the sample arithmetic of the synthesizer: it evaluates waves, pitch and envelopes, filters
 * and levels buffers, and converts between floats and 16-bit samples. Functions either evaluate
 * one point or work through a whole buffer, so the caller holds the oscillator phase and decides
 * the order of steps. Filter memory lasts for one ApplyFilter call. Between calls only the sine
 * table, built on first use, and the state inside a NoiseSource persist.
 */
#include "engine/audio/SynthDsp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace eng::synth {

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr size_t kFilterBlock = 32;  // samples between cutoff updates of a gliding filter

// A second-order recursive filter: b and a are coefficients, x and y the last two inputs and
// outputs. Set replaces the coefficients but keeps the history, so the cutoff can move in
// mid-signal without restarting the filter.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  void Set(FilterType type, double cutoff, double q) {
    // Keeps the cutoff below half the sample rate, at most 19845 Hz, where the formulas still
    // hold. The floor on q prevents a division by zero.
    cutoff = std::clamp(cutoff, 20.0, 0.45 * kRate);
    q = std::max(q, 0.1);
    double w = kTwoPi * cutoff / kRate;
    double cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    double a0 = 1 + alpha;
    switch (type) {
      case FilterType::LowPass:
        b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
        break;
      case FilterType::HighPass:
        b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
        break;
      case FilterType::BandPass:
        b0 = alpha, b1 = 0, b2 = -alpha;
        break;
      case FilterType::None:
        b0 = a0, b1 = 0, b2 = 0;
        break;
    }
    a1 = -2 * cw;
    a2 = 1 - alpha;
    // Dividing by a0 once here spares Run a division per sample; a0 itself must stay unchanged
    // until the end.
    b0 /= a0, b1 /= a0, b2 /= a0, a1 /= a0, a2 /= a0;
  }
  double Run(double x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older values have to be moved before the newer ones overwrite them.
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// Moves by equal ratios: from 100 to 400, halfway is 200, where a straight line gives 250. A ratio
// needs two positive ends, so otherwise it falls back to the straight line.
double Glide(double from, double to, double x) {
  if (from <= 0 || to <= 0) return from + (to - from) * x;
  return from * std::pow(to / from, x);
}
}  // namespace

size_t SamplesFor(double seconds) {
  // Written as a negated test so that NaN also gives 0, along with zero and negative times.
  if (!(seconds > 0)) return 0;
  return static_cast<size_t>(std::llround(seconds * kRate));
}

Buffer EnvelopeCurve(const Envelope& e, size_t n) {
  Buffer out(n, 0.0f);
  if (n == 0) return out;
  double a = std::max(0.0, static_cast<double>(e.attack) * kRate);
  double d = std::max(0.0, static_cast<double>(e.decay) * kRate);
  double r = std::max(0.0, static_cast<double>(e.release) * kRate);
  double total = static_cast<double>(n);
  // With 100 samples, an attack of 150 and a release of 50 are both halved, to 75 and 25.
  if (a + r > total) {  // keep the proportions of attack and release
    double k = total / (a + r);
    a *= k, r *= k;
  }
  // Decay gets only what attack and release leave over. This is how kPluck's 10 s decay fits a
  // short sound: in 1323 samples it spans about 1014 and reaches silence where the release begins.
  d = std::min(d, total - a - r);
  double s = std::clamp(static_cast<double>(e.sustain), 0.0, 1.0);
  double releaseAt = total - r;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i);
    double level;
    if (t < a) {
      // The branch conditions guarantee a > 0 here and d > 0 below, so phases of zero length never
      // divide by zero.
      level = t / a;
    } else if (t < a + d) {
      double x = 1 - (t - a) / d;
      level = s + (1 - s) * x * x;  // falls fast, then eases into the sustain
    } else {
      level = s;
    }
    // Attack and decay are over by now, so this scales the sustain level. The last sample is still
    // 1 / r of it, not exactly 0.
    if (t >= releaseAt && r > 0) level *= (total - t) / r;
    out[i] = static_cast<float>(level);
  }
  return out;
}

float SineOfTurns(double turns) {
  constexpr size_t kPoints = 4096;
  // One extra point lets the interpolation read table[i + 1] in the last interval without
  // wrapping.
  static const std::array<float, kPoints + 1> table = [] {
    std::array<float, kPoints + 1> t{};
    for (size_t i = 0; i <= kPoints; ++i) t[i] = static_cast<float>(std::sin(kTwoPi * static_cast<double>(i) / kPoints));
    return t;
  }();
  double x = (turns - std::floor(turns)) * kPoints;
  // For a tiny negative input the wrapped fraction can round up to 1, which would index past the
  // last interval.
  size_t i = std::min(static_cast<size_t>(x), kPoints - 1);
  float f = static_cast<float>(x - static_cast<double>(i));
  return table[i] + (table[i + 1] - table[i]) * f;
}

float WaveAt(Wave wave, double p, float duty) {
  switch (wave) {
    case Wave::Sine: return SineOfTurns(p);
    case Wave::Square: return p < duty ? 1.0f : -1.0f;
    // Rises from -1 at phase 0 to 1 at 0.5 and falls back. Unlike the sine, this and the other
    // shapes do not wrap the phase themselves.
    case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Wave::Saw: return static_cast<float>(2 * p - 1);
  }
  return 0;
}

double FrequencyAt(const ToneRecipe& r, double x) {
  x = std::clamp(x, 0.0, 1.0);
  auto glide = [&](double from, double to, double f) {
    return r.exponentialSweep ? Glide(from, to, f) : from + (to - from) * f;
  };
  if (r.freqPath.size() == 1) return r.freqPath[0];
  if (r.freqPath.size() > 1) {
    double pos = x * static_cast<double>(r.freqPath.size() - 1);
    // At x = 1 the position is the last point itself, so the index is held one lower and the
    // fraction becomes 1. With three points, x = 0.75 gives position 1.5, halfway between the
    // second and third.
    size_t i = std::min(static_cast<size_t>(pos), r.freqPath.size() - 2);
    return glide(r.freqPath[i], r.freqPath[i + 1], pos - static_cast<double>(i));
  }
  if (r.freqEnd <= 0) return r.freqStart;
  return glide(r.freqStart, r.freqEnd, x);
}

void ApplyFilter(Buffer& buffer, const Filter& f) {
  if (f.type == FilterType::None || buffer.empty()) return;
  double end = f.cutoffEnd > 0 ? f.cutoffEnd : f.cutoffStart;
  // Two stages in a row: a single one lets too much through far from the cutoff.
  Biquad first, second;
  double n = static_cast<double>(buffer.size());
  for (size_t i = 0; i < buffer.size(); ++i) {
    // New coefficients cost several trigonometric and power calls, so they are shared by a block.
    // Sample 0 always sets them before the first Run.
    if (i % kFilterBlock == 0) {
      double cutoff = Glide(f.cutoffStart, end, static_cast<double>(i) / n);
      first.Set(f.type, cutoff, f.q);
      second.Set(f.type, cutoff, f.q);
    }
    buffer[i] = static_cast<float>(second.Run(first.Run(buffer[i])));
  }
}

void Normalize(Buffer& buffer, float peak) {
  float m = 0;
  for (float v : buffer) m = std::max(m, std::abs(v));
  // Near silence the factor would be huge or infinite, so the buffer stays as it is.
  if (m < 1e-9f) return;
  float k = peak / m;
  for (float& v : buffer) v *= k;
}

void ApplyTremolo(Buffer& buffer, const Wobble& t) {
  if (t.hz <= 0 || t.depth <= 0) return;
  double depth = std::clamp(static_cast<double>(t.depth), 0.0, 1.0);
  for (size_t i = 0; i < buffer.size(); ++i) {
    // The quarter turn makes w start at 0, so the sound begins at full level. Half a wobble later
    // w is 1, and a depth of 0.4 leaves 0.6 of the level.
    double w = 0.5 - 0.5 * SineOfTurns(t.hz * static_cast<double>(i) / kRate + 0.25);  // a cosine
    buffer[i] *= static_cast<float>(1 - depth * w);
  }
}

float NoiseSource::Next() {
  // xorshift32: small, fast and the same on every machine.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The state is never 0, because xorshift cannot leave 0 and the constructor replaces such a
  // seed. The divisor is half the largest 32-bit value, which maps the range onto -1..1.
  return static_cast<float>(static_cast<double>(state_) / 2147483647.5 - 1.0);
}

Buffer ToBuffer(const AudioClip& clip) {
  Buffer out(clip.sampleCount());
  // Uses the same factor as ToPcm, so samples survive the round trip; only -32768 comes back as
  // -32767.
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(clip.samples()[i]) / 32767.0f;
  return out;
}

std::vector<int16_t> ToPcm(const Buffer& buffer) {
  std::vector<int16_t> out(buffer.size());
  for (size_t i = 0; i < buffer.size(); ++i) {
    float v = std::clamp(buffer[i], -1.0f, 1.0f);
    // Without the clamp above, loud sums would overflow int16_t and wrap to the opposite sign.
    out[i] = static_cast<int16_t>(std::lround(v * 32767.0f));
  }
  return out;
}

void AddInto(Buffer& dst, const Buffer& src, size_t at, float gain) {
  // Even an empty src extends dst with silence up to `at`.
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

}  // namespace eng::synth
