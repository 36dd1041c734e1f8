#pragma once
// The sound of one layer: an oscillator or noise through a filter, shaped by an envelope.
// Effects are a few layers; a music instrument is a few layers played at each note's pitch.
#include <cstdint>

#include "asset_tools/audio.hpp"

namespace atools {

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class Filter { None, Lowpass, Highpass, Bandpass };

// A value that moves from `from` to `to` over a layer's slide time.
struct Ramp {
  double from = 0.0;
  double to = 0.0;
  Ramp() = default;
  Ramp(double a) : from(a), to(a) {}
  Ramp(double a, double b) : from(a), to(b) {}
  double Linear(double f) const { return from + (to - from) * f; }
  // Pitches and cutoffs move evenly in octaves; values at or below 0 fall back to linear.
  double Exponential(double f) const;
};

struct Layer {
  Wave wave = Wave::Sine;
  // Pitch in Hz when `absolute`; otherwise `ratio` times the played note. Noise with a pitch
  // holds each random value for one period (a coarse, crunchy noise); without one it is white.
  bool absolute = false;
  Ramp freq = 440.0;
  double ratio = 1.0;
  double duty = 0.5;      // square wave
  double vibRate = 0.0;   // Hz
  double vibDepth = 0.0;  // semitones
  double fmRatio = 0.0;   // sine modulator at this multiple of the pitch; 0: none
  Ramp fmIndex = 0.0;

  Filter filter = Filter::None;
  Ramp cutoff = 1000.0;
  double q = 0.707;
  double drive = 0.0;  // soft saturation after the filter; 0: none

  // Envelope: linear attack, exponential decay towards sustain while the gate is open, then a
  // release to silence. A layer with `ownGate` keeps `dur` also when played as a note.
  double start = 0.0;
  double dur = 0.1;
  bool ownGate = false;
  double attack = 0.002;
  double decay = 0.0;  // time constant in seconds; 0: no decay
  double sustain = 1.0;
  double release = 0.05;
  double slide = -1.0;  // seconds the ramps take; below 0: the whole layer

  double gain = 1.0;
  double pan = 0.0;  // -1 left .. 1 right, stereo only

  // Repetitions `every` seconds apart. Repetition n is `n * pitchStep` semitones higher and
  // scaled by `fade` to the power n; each is shifted by up to `jitter` seconds and up to
  // `pitchJitter` semitones at random.
  int repeat = 1;
  double every = 0.0;
  double pitchStep = 0.0;
  double fade = 1.0;
  double jitter = 0.0;
  double pitchJitter = 0.0;

  double Length(double gate) const { return gate + release; }
};

// A small, fixed random sequence so that renders never depend on the library or the clock.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  uint32_t Next();
  double Uniform() { return Next() / 4294967296.0; }   // [0, 1)
  double Signed() { return Uniform() * 2.0 - 1.0; }    // [-1, 1)

 private:
  uint64_t state_;
};

// Mixes the layer into `out` starting at `at` seconds. `note` is the played pitch in Hz
// (ignored by absolute layers), `gate` the note length (below 0: the layer's own `dur`).
void RenderLayer(const Layer& layer, double note, double gate, double velocity, double at, uint64_t seed,
                 Audio& out);

// A feedback echo: repeats `time` apart, each `feedback` times the one before.
struct Echo {
  double time = 0.0;  // seconds; 0: no echo
  double feedback = 0.3;
  double mix = 0.3;
};
// The echoes alone (times `mix`), as long as `dry` plus the echoes' tail.
Audio EchoOf(const Echo& echo, const Audio& dry);
// Adds the echoes to the buffer, which grows by their tail.
void AddEcho(const Echo& echo, Audio& audio);

// Folds everything past `frames` back onto the start, so that the buffer loops seamlessly.
void WrapLoop(Audio& audio, size_t frames);

}  // namespace atools
