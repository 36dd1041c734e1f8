/*
 * Synthesizes layers of sound by adding them to a shared Audio buffer, and provides the echo and
 * loop folding applied afterwards. RenderLayer expands a layer into its repeats, varies their time
 * and pitch, and passes each to RenderOnce. There every sample goes through oscillator, filter,
 * drive and envelope in that order before it is panned into the output. All randomness comes from
 * generators seeded by the caller's seed, so a render can be repeated.
 */
#include "asset_tools/synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace atools {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Shortest attack and release: anything shorter clicks.
constexpr double kMinEdge = 0.001;
constexpr double kMinRelease = 0.003;

// Band-limited step correction for the jumps of square and saw waves.
double Blep(double t, double dt) {
  // t is the phase from 0 to 1 and dt its step per sample. Only samples within one step of the
  // jump change: the correction climbs from 0 to 1 just before it and from -1 to 0 just after.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Trapezoidal state-variable filter: stays stable while its cutoff sweeps.
class Svf {
 public:
  double Process(Filter type, double in, double cutoff, double q, double rate) {
    // The tangent grows without limit as the cutoff nears half the rate, so the caller must keep
    // it below that; RenderOnce stops at 0.45.
    const double g = std::tan(std::numbers::pi * cutoff / rate);
    const double k = 1.0 / q;
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = in - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // The two states carry over to the next sample, so each voice needs its own filter, called
    // once per sample in order.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (type) {
      case Filter::Lowpass: return v2;
      case Filter::Highpass: return in - k * v1 - v2;
      case Filter::Bandpass: return v1 * k;  // unity gain at the centre
      case Filter::None: break;
    }
    return in;
  }

 private:
  double ic1_ = 0.0;
  double ic2_ = 0.0;
};

// Loudness over time in seconds: a straight attack, an exponential fall towards the sustain level,
// and a squared fade once the gate ends. Halfway through the release a quarter of the held level
// is left.
class Envelope {
 public:
  Envelope(const Layer& l, double gate)
      : attack_(std::max(l.attack, kMinEdge)), decay_(l.decay), sustain_(l.sustain),
        release_(std::max(l.release, kMinRelease)), gate_(gate) {}

  // The decay runs on through the release, so struck sounds ring out naturally.
  double At(double t) const {
    if (t < gate_) return Held(t);
    const double x = (t - gate_) / release_;
    return x >= 1.0 ? 0.0 : Held(t) * (1.0 - x) * (1.0 - x);
  }
  double length() const { return gate_ + release_; }

 private:
  double Held(double t) const {
    if (t < attack_) return t / attack_;
    // Without a decay the level stays at full and sustain has no effect; this also avoids dividing
    // by zero.
    if (decay_ <= 0.0) return 1.0;
    // The decay is a time constant: with sustain 0, about 37% is left after decay_ seconds.
    return sustain_ + (1.0 - sustain_) * std::exp(-(t - attack_) / decay_);
  }

  double attack_, decay_, sustain_, release_, gate_;
};

void RenderOnce(const Layer& l, double pitch, double gate, double amp, double at, Rng& rng, Audio& out) {
  const double rate = out.rate;
  const Envelope env(l, gate);
  const size_t first = static_cast<size_t>(std::lround(std::max(0.0, at) * rate));
  // Rounding slack: 0.1 + 0.2 seconds must not gain a sample.
  const size_t count = static_cast<size_t>(std::ceil(env.length() * rate - 1e-6));
  out.EnsureFrames(first + count);
  // The ramps reach their end after this time; without a slide they stretch over the whole
  // envelope.
  const double slide = l.slide > 0.0 ? l.slide : env.length();
  const double nyquistGuard = 0.45 * rate;
  const bool stereo = out.channels == 2;
  // Equal-power panning: the centre gives cos and sin of 45 degrees, about 0.71 a side, so the
  // summed power is the same at every position.
  const double angle = (std::clamp(l.pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
  const double left = stereo ? std::cos(angle) : 1.0;
  const double right = stereo ? std::sin(angle) : 0.0;

  double phase = 0.0;
  double fmPhase = 0.0;
  double held = rng.Signed();
  Svf svf;
  // Dividing by this keeps a full-scale input at full scale, whatever the drive.
  const double driveNorm = l.drive > 0.0 ? std::tanh(1.0 + l.drive) : 1.0;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double f = std::min(1.0, t / slide);
    double hz = (l.absolute ? l.freq.Exponential(f) : pitch * l.ratio);
    // The vibrato depth is in semitones, hence the 12.
    if (l.vibDepth != 0.0) hz *= std::pow(2.0, l.vibDepth * std::sin(kTwoPi * l.vibRate * t) / 12.0);
    // Half a cycle per sample is the highest frequency the rate can hold.
    const double dt = std::min(hz / rate, 0.5);

    double s = 0.0;
    switch (l.wave) {
      case Wave::Sine: {
        double mod = 0.0;
        if (l.fmRatio > 0.0) {
          mod = l.fmIndex.Linear(f) * std::sin(kTwoPi * fmPhase);
          // Stepping by the carrier's dt keeps the modulator at a fixed ratio while the pitch
          // moves.
          fmPhase += dt * l.fmRatio;
          fmPhase -= std::floor(fmPhase);
        }
        s = std::sin(kTwoPi * phase + mod);
        break;
      }
      case Wave::Square: {
        const double duty = std::clamp(l.duty, 0.05, 0.95);
        // Less the pulse's mean, so that a narrow pulse carries no DC offset.
        s = (phase < duty ? 1.0 : -1.0) + Blep(phase, dt) - Blep(std::fmod(phase + 1.0 - duty, 1.0), dt) -
            (2.0 * duty - 1.0);
        break;
      }
      case Wave::Saw: s = 2.0 * phase - 1.0 - Blep(phase, dt); break;
      case Wave::Triangle: s = 4.0 * std::fabs(phase - 0.5) - 1.0; break;
      case Wave::Noise:
        // Relative noise draws a new value every sample, whatever the note. Absolute noise draws
        // one per cycle, so its frequency sets the grain: a dt of 0.25 holds each value for four
        // samples.
        if (!l.absolute) {
          s = rng.Signed();
        } else {
          if (phase + dt >= 1.0) held = rng.Signed();
          s = held;
        }
        break;
    }
    phase += dt;
    phase -= std::floor(phase);

    if (l.filter != Filter::None) {
      const double cutoff = std::clamp(l.cutoff.Exponential(f), 20.0, nyquistGuard);
      s = svf.Process(l.filter, s, cutoff, std::max(l.q, 0.1), rate);
    }
    if (l.drive > 0.0) s = std::tanh(s * (1.0 + l.drive)) / driveNorm;
    // Applied after the drive, so that the distortion does not weaken as the note fades.
    s *= env.At(t) * amp;

    float* frame = &out.samples[(first + i) * static_cast<size_t>(out.channels)];
    frame[0] += static_cast<float>(s * left);
    if (stereo) frame[1] += static_cast<float>(s * right);
  }
}

}  // namespace

double Ramp::Exponential(double f) const {
  // Equal times give equal ratios: from 100 to 400, f = 0.5 is 200. A ramp with an end at or below
  // zero has no such ratio and runs linearly.
  if (from > 0.0 && to > 0.0) return from * std::pow(to / from, f);
  return Linear(f);
}

// One step of SplitMix64, of which the upper 32 bits are used.
uint32_t Rng::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

void RenderLayer(const Layer& layer, double note, double gate, double velocity, double at, uint64_t seed,
                 Audio& out) {
  const double ownGate = gate < 0.0 || layer.ownGate ? layer.dur : gate;
  Rng rng(seed);
  for (int rep = 0; rep < std::max(layer.repeat, 1); ++rep) {
    // The draws are made even when both jitters are 0, so turning one on does not shift the
    // other's values.
    const double when = at + layer.start + rep * layer.every + layer.jitter * rng.Uniform();
    const double shift = rep * layer.pitchStep + layer.pitchJitter * rng.Signed();
    const double pitch = note * std::pow(2.0, shift / 12.0);
    // A fade of 0.5 plays the repeats at 1, 0.5 and 0.25 of the gain.
    const double amp = layer.gain * velocity * std::pow(layer.fade, rep);
    // Each repeat has its own generator, so the noise one voice uses up does not alter the timing
    // or pitch of the next.
    Rng voice(seed * 1000003ull + static_cast<uint64_t>(rep));
    // An absolute layer takes its frequency from its own ramp, not from `pitch`, so the shift has
    // to be applied to a copy of the ramp.
    if (layer.absolute && shift != 0.0) {
      Layer shifted = layer;
      const double k = pitch / note;
      shifted.freq = Ramp(layer.freq.from * k, layer.freq.to * k);
      RenderOnce(shifted, pitch, ownGate, amp, when, voice, out);
    } else {
      RenderOnce(layer, pitch, ownGate, amp, when, voice, out);
    }
  }
}

// Returns the delayed signal without the dry one. An echo that is switched off gives an empty
// buffer, which adds nothing when mixed.
Audio EchoOf(const Echo& echo, const Audio& dry) {
  Audio wet{dry.rate, dry.channels, {}};
  if (echo.time <= 0.0 || echo.mix == 0.0) return wet;
  // Staying below 1 makes the repeats die away and keeps the logarithm below from being zero.
  const double feedback = std::clamp(echo.feedback, 0.0, 0.95);
  // At least one frame, because the loop reads wet samples it must already have finished.
  const size_t delay = std::max<size_t>(1, static_cast<size_t>(std::lround(echo.time * dry.rate)));
  // Until the last repeat has fallen below -60 dB.
  const int repeats = feedback > 0.0 ? static_cast<int>(std::ceil(std::log(0.001) / std::log(feedback))) : 1;
  wet.EnsureFrames(dry.frames() + delay * static_cast<size_t>(repeats));
  const size_t ch = static_cast<size_t>(dry.channels);
  const size_t frames = wet.frames();
  const float fb = static_cast<float>(feedback);
  for (size_t i = delay; i < frames; ++i) {
    for (size_t c = 0; c < ch; ++c) {
      const size_t from = (i - delay) * ch + c;
      const float in = from < dry.samples.size() ? dry.samples[from] : 0.0f;
      wet.samples[i * ch + c] = in + fb * wet.samples[from];
    }
  }
  const float mix = static_cast<float>(echo.mix);
  // Scaled after the loop; inside it the mix would be fed back and compound with each repeat.
  for (float& s : wet.samples) s *= mix;
  return wet;
}

void AddEcho(const Echo& echo, Audio& audio) {
  // EchoOf completes its own buffer before MixInto changes `audio`, so the echo is taken from the
  // dry sound.
  MixInto(audio, EchoOf(echo, audio));
}

void WrapLoop(Audio& audio, size_t frames) {
  const size_t keep = frames * static_cast<size_t>(audio.channels);
  // A loop of no length leaves the audio unchanged and would make the modulo below divide by zero.
  if (keep == 0) return;
  audio.EnsureFrames(frames);
  // With a loop of 100 frames, frames 130 and 230 both land on 30. `keep` is a whole number of
  // frames, so the channels stay aligned.
  for (size_t i = keep; i < audio.samples.size(); ++i) audio.samples[i % keep] += audio.samples[i];
  audio.samples.resize(keep);
}

}  // namespace atools
