// Sounds of the single-action levels: the tyre, the melon, the kettle, the gang, the
// trophy, the goats, the vampire, the television and the leaking pipe.
#include <vector>

#include "engine/audio/Synth.h"
#include "scenes/sounds/SoundRecipes.h"

namespace scenes::sound_recipes {

using namespace eng;  // the synthesizer's vocabulary

namespace {

// One "ha": a short voiced burst with a little breath, falling in pitch.
eng::AudioClipRef Ha(float pitch, float formant, uint32_t seed) {
  // The pitch path falls from 10% above the given pitch to 15% below it. For a pitch of 150 that
  // is 165, 150, then 127.5 Hz. The band-pass sits at the formant, which sets the vowel colour
  // independently of the pitch.
  auto voice = Synth::Tone({.wave = Wave::Saw, .seconds = 0.13f, .gain = 0.55f,
                            .envelope = {.attack = 0.01f, .decay = 0.08f, .sustain = 0.4f, .release = 0.03f},
                            .freqPath = {pitch * 1.1f, pitch, pitch * 0.85f},
                            .filter = {.type = FilterType::BandPass, .cutoffStart = formant, .q = 1.6f}});
  // The breath is centred at 1.8 times the formant, so a formant of 700 puts it at 1260 Hz, above
  // the voice's own band.
  auto breath = Synth::Noise({.seconds = 0.1f, .gain = 0.18f, .envelope = eng::kPluck,
                              .filter = {.type = FilterType::BandPass, .cutoffStart = formant * 1.8f, .q = 1.2f},
                              .seed = seed});
  // The breath leads by 0.01 s so the "h" comes before the vowel. With the voice lasting 0.13 s,
  // one "ha" takes about 0.14 s.
  return Synth::Mix({{breath}, {voice, 0.01f}});
}

// Gap is the time from one start to the next, not the silence between bursts, so a gap below about
// 0.14 s makes neighbours overlap. Count must stay at 25 or less to keep the pitch above zero,
// because each "ha" loses another 4% of the starting pitch.
eng::AudioClipRef Laugh(float pitch, float formant, int count, float gap, uint32_t seed) {
  std::vector<MixPart> parts;
  // Laugh(150, 700, 5, 0.17f, 11) gives pitches 150, 144, 138, 132 and 126 at 0, 0.17, 0.34, 0.51
  // and 0.68 s. It uses seeds 11 to 15, so a caller that layers laughs should space its seeds by
  // at least the count.
  for (int i = 0; i < count; ++i)
    parts.push_back({Ha(pitch * (1.0f - 0.04f * static_cast<float>(i)), formant, seed + static_cast<uint32_t>(i)),
                     gap * static_cast<float>(i)});
  return Synth::Mix(parts);
}

// The decay lasts the whole sound and the sustain is zero, so the tone fades from its peak without
// ever holding a level. The glide goes from the first frequency to the second, and a rising pair
// gives the sound of a water drop.
eng::AudioClipRef Plink(float from, float to, float seconds, float gain) {
  return Synth::Tone({.freqStart = from, .freqEnd = to, .seconds = seconds, .gain = gain,
                      .envelope = {.attack = 0.002f, .decay = seconds, .sustain = 0, .release = 0.004f}});
}

// The pitched body falls to 60% of its starting frequency while the noise adds the hard edge.
// Click(1400, 0.5f, 61) glides from 1400 to 840 Hz, with the noise at gain 0.4. Both parts scale
// with the gain, so their balance holds at any loudness.
eng::AudioClipRef Click(float hz, float gain, uint32_t seed) {
  auto body = Synth::Tone({.wave = Wave::Square, .freqStart = hz, .freqEnd = hz * 0.6f, .seconds = 0.03f, .gain = gain,
                           .envelope = eng::kPluck});
  auto snap = Synth::Noise({.seconds = 0.02f, .gain = gain * 0.8f, .envelope = eng::kPluck,
                            .filter = {.type = FilterType::HighPass, .cutoffStart = 2500}, .seed = seed});
  return Synth::Mix({{body}, {snap}});
}


// Three voices enter 0.06 s apart with different gaps, so they drift against each other instead of
// laughing in step. The last "ha" of each still starts at nearly the same time: 0.68, 0.70 and
// 0.69 s. The seed ranges 11 to 15, 21 to 25 and 31 to 34 do not overlap, so no two breaths share
// a seed.
eng::AudioClipRef GangLaugh() {
  return Synth::Mix({{Laugh(150, 700, 5, 0.17f, 11)}, {Laugh(190, 900, 5, 0.16f, 21), 0.06f, 0.9f},
                     {Laugh(125, 600, 4, 0.19f, 31), 0.12f, 0.9f}},
                    "gang_laugh");
}

eng::AudioClipRef Melt() {
  // The falling cutoff dulls the sizzle as it goes on, and the 23 Hz tremolo breaks the steady
  // noise into a sputter.
  auto sizzle = Synth::Noise({.seconds = 1.1f, .gain = 0.35f, .envelope = {.attack = 0.05f, .decay = 0.6f, .sustain = 0.4f, .release = 0.3f},
                              .filter = {.type = FilterType::HighPass, .cutoffStart = 3000, .cutoffEnd = 1500},
                              .tremolo = {.hz = 23, .depth = 0.5f}, .seed = 41});
  auto sag = Synth::Tone({.wave = Wave::Triangle, .freqStart = 260, .freqEnd = 90, .seconds = 0.9f, .gain = 0.3f,
                          .envelope = {.attack = 0.05f, .decay = 0.3f, .sustain = 0.6f, .release = 0.3f}});
  // The sag runs from 0.1 to 1.0 s, inside the 1.1 s sizzle, so the noise both opens and closes
  // the sound.
  return Synth::Mix({{sizzle}, {sag, 0.1f}}, "melt");
}

eng::AudioClipRef GoatBleat() {
  // The tremolo runs at exactly twice the vibrato rate, giving two dips in loudness for each waver
  // in pitch. Change the two rates together to keep that bleating pattern locked.
  auto voice = Synth::Tone({.wave = Wave::Saw, .seconds = 0.75f, .gain = 0.5f,
                            .envelope = {.attack = 0.03f, .decay = 0.2f, .sustain = 0.7f, .release = 0.2f},
                            .freqPath = {420, 470, 450, 400},
                            .vibrato = {.hz = 9, .depth = 0.6f},
                            .tremolo = {.hz = 18, .depth = 0.7f},
                            .filter = {.type = FilterType::BandPass, .cutoffStart = 1200, .cutoffEnd = 900, .q = 1.4f}});
  // The tone is built without a name, so the name is put on afterwards.
  return Synth::Renamed(voice, "goat_bleat");
}

eng::AudioClipRef VampireLaugh() {
  // D, F, A and C sharp form a minor chord with a major seventh, whose clash gives the organ its
  // sinister colour. The low-pass takes the buzz off the square waves so the voice can be heard
  // over them.
  auto organ = Synth::Chord({.wave = Wave::Square, .seconds = 1.6f, .gain = 0.3f,
                             .envelope = {.attack = 0.08f, .decay = 0.4f, .sustain = 0.6f, .release = 0.5f},
                             .tremolo = {.hz = 5, .depth = 0.3f},
                             .filter = {.type = FilterType::LowPass, .cutoffStart = 1200}},
                            {Synth::NoteHz("D3"), Synth::NoteHz("F3"), Synth::NoteHz("A3"), Synth::NoteHz("C#4")});
  auto mwa = Synth::Tone({.wave = Wave::Saw, .seconds = 0.4f, .gain = 0.45f,
                          .envelope = {.attack = 0.04f, .decay = 0.2f, .sustain = 0.6f, .release = 0.1f},
                          .freqPath = {110, 140, 120},
                          .filter = {.type = FilterType::BandPass, .cutoffStart = 500, .q = 1.5f}});
  // The opening vowel ends at 0.45 s and the laugh starts at 0.5 s, so the two do not collide. The
  // three bursts begin at 0.5, 0.74 and 0.98 s, leaving the 1.6 s organ to ring out alone.
  return Synth::Mix({{organ}, {mwa, 0.05f}, {Laugh(105, 520, 3, 0.24f, 51), 0.5f}}, "vampire_laugh");
}

eng::AudioClipRef PlugIn() {
  auto thunk = Synth::Tone({.freqStart = 180, .freqEnd = 70, .seconds = 0.12f, .gain = 0.6f, .envelope = eng::kPluck});
  // The first click and the thunk nearly coincide as the main impact. The second click is higher
  // and quieter and comes 0.07 s in, late enough to be heard as a separate contact.
  return Synth::Mix({{Click(1400, 0.5f, 61)}, {thunk, 0.01f}, {Click(2000, 0.35f, 62), 0.07f}}, "plug_in");
}

eng::AudioClipRef TvOn() {
  auto thump = Synth::Tone({.freqStart = 90, .freqEnd = 50, .seconds = 0.18f, .gain = 0.6f, .envelope = eng::kPluck});
  // The whine is kept at a very low gain because a steady tone at 6 to 7.8 kHz is piercing even
  // when quiet.
  auto whine = Synth::Tone({.freqStart = 6000, .freqEnd = 7800, .seconds = 0.9f, .gain = 0.08f,
                            .envelope = {.attack = 0.15f, .decay = 0.3f, .sustain = 0.5f, .release = 0.3f}});
  auto fuzz = Synth::Noise({.seconds = 0.8f, .gain = 0.25f, .envelope = {.attack = 0.05f, .decay = 0.6f, .sustain = 0, .release = 0.1f},
                            .filter = {.type = FilterType::BandPass, .cutoffStart = 2500, .q = 0.8f}, .seed = 71});
  // The parts are staggered: the thump first, the fuzz at 0.08 s and the whine at 0.1 s. The fuzz
  // is over by 0.88 s and the whine by 1.0 s, so the whine is the last thing heard.
  return Synth::Mix({{thump}, {fuzz, 0.08f}, {whine, 0.1f}}, "tv_on");
}

// The drops start 0.57 and 0.28 s apart, and the wrap from 0.9 s round to 0.05 s adds a gap of
// 0.35 s. The uneven spacing keeps the loop from sounding like a clock. A drop added or moved must
// end before 1.2 s or it will outlast the bar.
eng::AudioClipRef Drip() {
  // A fixed 1.2 s bar: the loop restarts on the bar, not on the last drop's tail.
  return Synth::Mix({{Synth::Silence(1.2f)},
                     {Plink(900, 1900, 0.09f, 0.45f), 0.05f},
                     {Plink(800, 1700, 0.08f, 0.3f), 0.62f},
                     {Plink(1000, 2100, 0.07f, 0.38f), 0.9f}},
                    "drip");
}

eng::AudioClipRef SpinHandle() {
  std::vector<MixPart> parts;
  // Sixteen clicks 0.08 s apart cycle through 900, 960 and 1020 Hz, like the teeth of a ratchet.
  // The last starts at 1.2 s. They take seeds 80 to 95, which leaves 99 free for the noise below.
  for (int i = 0; i < 16; ++i)
    parts.push_back({Click(900.0f + 60.0f * static_cast<float>(i % 3), 0.35f, 80 + static_cast<uint32_t>(i)),
                     0.08f * static_cast<float>(i)});
  // This quiet bed fills the spaces between clicks. Its 1.3 s must reach past the last click,
  // which ends at about 1.23 s, so adding clicks means lengthening it too.
  parts.push_back({Synth::Noise({.seconds = 1.3f, .gain = 0.06f, .envelope = {.attack = 0.05f, .release = 0.2f},
                                 .filter = {.type = FilterType::LowPass, .cutoffStart = 600}, .seed = 99})});
  return Synth::Mix(parts, "spin_handle");
}

eng::AudioClipRef GirlHappy() {
  auto yay = Synth::Tone({.wave = Wave::Triangle, .seconds = 0.6f, .gain = 0.5f,
                          .envelope = {.attack = 0.02f, .decay = 0.2f, .sustain = 0.7f, .release = 0.2f},
                          .freqPath = {520, 700, 880, 840},
                          .vibrato = {.hz = 7, .depth = 0.4f},
                          .filter = {.type = FilterType::BandPass, .cutoffStart = 1800, .q = 0.9f}});
  // The sparkle starts at 1760 Hz, an octave above the voice's 880 Hz peak. Mixed in at 0.3 s and
  // lasting 0.3 s, it ends together with the voice.
  auto sparkle = Synth::Tone({.freqStart = 1760, .freqEnd = 2640, .seconds = 0.3f, .gain = 0.15f, .envelope = eng::kPluck});
  return Synth::Mix({{yay}, {sparkle, 0.3f}}, "girl_happy");
}

// A seamless loop cut from the middle of a longer, settled sound.
eng::AudioClipRef LoopTone(eng::ToneRecipe r, const std::string& name) {
  // The wanted loop length must be saved before the field is overwritten with the longer render
  // length. For a 1 s loop, 2.1 s is rendered and the second starting at 1.0 is cut out, with 0.1
  // s to spare after it.
  float seconds = r.seconds;
  r.seconds = 2 * seconds + 0.1f;
  // Any envelope set by the caller is replaced, since a fade would be heard on every pass of the
  // loop.
  r.envelope = eng::kFlat;
  return Synth::LoopFrom(Synth::Tone(r), seconds, seconds, 0.05f, name);
}

// The noise counterpart of LoopTone, with the same rule: the recipe's seconds is the length of the
// finished loop, and its envelope is ignored.
eng::AudioClipRef LoopNoise(eng::NoiseRecipe r, const std::string& name) {
  float seconds = r.seconds;
  r.seconds = 2 * seconds + 0.1f;
  r.envelope = eng::kFlat;
  return Synth::LoopFrom(Synth::Noise(r), seconds, seconds, 0.05f, name);
}

}  // namespace

void AddSingleActionSounds(SoundRecipeTable& t) {
  // Entries hold functions, so no sound is synthesized while the table is being built. The later
  // entries rename their clips because the helpers use other spellings, such as "gang_laugh" for
  // the key "gangLaugh".
  const SoundRecipeTable own = {
      // Air escaping from a flat tyre: a steady hiss.
      {"tyreHiss",
       [] {
         // Soft and band-limited: a resonant low-pass keeps the "sss" around 3 kHz and off
         // the harsh top octaves, so it sits under the music.
         return LoopNoise({.seconds = 1.0f, .gain = 0.35f,
                           .filter = {.type = FilterType::LowPass, .cutoffStart = 3000, .q = 1.2f},
                           .tremolo = {.hz = 3, .depth = 0.15f}, .seed = 11},
                          "tyreHiss");
       }},
      // A wheel snapping onto its axle.
      {"clunk",
       [] {
         auto thud = Synth::Tone({.wave = Wave::Triangle, .freqStart = 180, .freqEnd = 70, .seconds = 0.18f,
                                  .gain = 0.7f, .envelope = kPluck});
         auto tick = Synth::Noise({.seconds = 0.04f, .gain = 0.35f, .envelope = kPluck,
                                   .filter = {.type = FilterType::BandPass, .cutoffStart = 2500, .q = 2}, .seed = 5});
         // Both parts start at zero so that they fuse into one impact.
         return Synth::Mix({{thud}, {tick, 0.0f}}, "clunk");
       }},
      // A bright rising "yes!": three notes going up.
      {"yesChime",
       [] {
         return Synth::Sequence({.voice = eng::ToneRecipe{.wave = Wave::Triangle, .gain = 0.5f, .envelope = kPluck},
                                 .notes = {{Synth::NoteHz("C5"), 0.09f}, {Synth::NoteHz("E5"), 0.09f},
                                           {Synth::NoteHz("G5"), 0.3f}}},
                                "yesChime");
       }},
      // A hard fruit cracking open: a dull knock and a wet burst.
      {"melonCrack",
       [] {
         auto knock = Synth::Tone({.freqStart = 140, .freqEnd = 60, .seconds = 0.22f, .gain = 0.7f, .envelope = kPluck});
         // The cutoff sweeps from 5000 down to 800 Hz, so the burst opens sharp and ends dull and
         // wet.
         auto crack = Synth::Noise({.seconds = 0.25f, .gain = 0.5f,
                                    .envelope = {.attack = 0.002f, .decay = 0.2f, .sustain = 0, .release = 0.03f},
                                    .filter = {.type = FilterType::LowPass, .cutoffStart = 5000, .cutoffEnd = 800},
                                    .seed = 23});
         return Synth::Mix({{knock}, {crack, 0.01f}}, "melonCrack");
       }},
      // A plastic rocker switch.
      {"switchClick",
       [] {
         auto a = Synth::Noise({.seconds = 0.02f, .gain = 0.6f, .envelope = kPluck,
                                .filter = {.type = FilterType::BandPass, .cutoffStart = 3000, .q = 3}, .seed = 7});
         auto b = Synth::Tone({.wave = Wave::Square, .freqStart = 1200, .seconds = 0.03f, .gain = 0.25f,
                               .envelope = kPluck});
         // The noise ends at 0.02 s and the tone starts at 0.035 s. That short silence makes two
         // distinct clicks, the press and the landing.
         return Synth::Mix({{a}, {b, 0.035f}}, "switchClick");
       }},
      // Mains hum of a heating element.
      {"electricHum",
       [] {
         // Over the 1 s loop, 100 Hz and the 4 Hz tremolo both complete whole cycles, so the end
         // meets the start in phase. Keep them whole numbers if the loop stays one second long.
         return LoopTone({.wave = Wave::Saw, .freqStart = 100, .seconds = 1.0f, .gain = 0.18f,
                          .tremolo = {.hz = 4, .depth = 0.1f},
                          .filter = {.type = FilterType::LowPass, .cutoffStart = 600, .q = 1.2f}},
                         "electricHum");
       }},
      // Water at a rolling boil: bubbles over a low rumble, one second.
      {"boilBubbles",
       [] {
         std::vector<MixPart> parts;
         parts.push_back({LoopNoise({.seconds = 1.0f, .gain = 0.25f,
                                     .filter = {.type = FilterType::LowPass, .cutoffStart = 500, .q = 1}, .seed = 3},
                                    "rumble")});
         for (int i = 0; i < 12; ++i) {
           // Multiplying by 7 modulo 9 scatters the pitches without a random generator. The first
           // bubbles start at 250, 670, 550, 430 and 310 Hz, and the range is 250 to 730 Hz.
           float from = 250.0f + 60.0f * static_cast<float>((i * 7) % 9);
           float len = 0.04f + 0.01f * static_cast<float>(i % 3);
           parts.push_back({Synth::Tone({.freqStart = from, .freqEnd = from * 2.2f, .seconds = len, .gain = 0.35f,
                                         .envelope = {.attack = 0.003f, .decay = len, .sustain = 0, .release = 0.005f}}),
                            0.08f * static_cast<float>(i), 0.7f});
         }
         // The last bubble starts at 0.88 s and lasts 0.06 s, so cutting at 1.0 s clips none of
         // them and keeps the length equal to the rumble's loop.
         return Synth::Slice(Synth::Mix(parts), 0, 1.0f, "boilBubbles");
       }},
      // A kettle's whistle: a high, breathy tone that wavers a little.
      {"kettleWhistle",
       [] {
         // The tone, vibrato and tremolo rates are whole numbers of cycles per second, so each is
         // back at its starting phase when the 1 s loop repeats.
         return LoopTone({.freqStart = 2100, .seconds = 1.0f, .gain = 0.22f, .vibrato = {.hz = 6, .depth = 0.15f},
                          .tremolo = {.hz = 5, .depth = 0.2f}},
                         "kettleWhistle");
       }},
      {"gangLaugh", [] { return Synth::Renamed(GangLaugh(), "gangLaugh"); }},
      {"melt", [] { return Synth::Renamed(Melt(), "melt"); }},
      {"goatBleat", [] { return Synth::Renamed(GoatBleat(), "goatBleat"); }},
      {"vampireLaugh", [] { return Synth::Renamed(VampireLaugh(), "vampireLaugh"); }},
      {"plugIn", [] { return Synth::Renamed(PlugIn(), "plugIn"); }},
      {"tvOn", [] { return Synth::Renamed(TvOn(), "tvOn"); }},
      {"drip", [] { return Synth::Renamed(Drip(), "drip"); }},
      {"spinHandle", [] { return Synth::Renamed(SpinHandle(), "spinHandle"); }},
      {"girlHappy", [] { return Synth::Renamed(GirlHappy(), "girlHappy"); }},
  };
  // Inserting a range leaves keys that are already in the table as they are, so an earlier recipe
  // of the same name wins over the one here.
  t.insert(own.begin(), own.end());
}

}  // namespace scenes::sound_recipes
