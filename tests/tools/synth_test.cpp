// Layers: pitch, filters, envelopes, repetitions, echo, loop folding, and effect recipes.
#include <gtest/gtest.h>

#include <cmath>

#include "asset_tools/recipe.hpp"
#include "asset_tools/synth.hpp"
#include "asset_tools/text.hpp"
#include "tools/expect_parse_error.hpp"

using atools::Audio;
using atools::Layer;
using atools::Wave;

namespace {

// Renders single layers, echoes, loops and whole recipes into sample buffers and measures what
// comes out. Render and Tone build a simple mono sound; Crossings then gives its pitch and Rms its
// loudness over a window in seconds. The windows are chosen to stay clear of attacks and releases,
// so expected values follow from plain arithmetic at this rate. The last tests cover recipe text,
// its error lines and the splitting of text into words.
constexpr int kRate = 22050;

// The buffer starts empty, so its final length is whatever RenderLayer needed. The sixth argument
// is the noise seed, fixed at 1 here.
Audio Render(const Layer& l, double note = 440.0) {
  Audio out{kRate, 1, {}};
  atools::RenderLayer(l, note, -1.0, 1.0, 0.0, 1, out);
  return out;
}

// Upward zero crossings within [from, to) seconds.
int Crossings(const Audio& a, double from, double to) {
  // A tone crosses upwards once a cycle, so the count is its frequency times the window length.
  // The + 1 keeps i - 1 valid when from is 0; the audio must reach to, as indexes are not checked.
  int n = 0;
  for (size_t i = static_cast<size_t>(from * kRate) + 1; i < static_cast<size_t>(to * kRate); ++i) {
    if (a.samples[i - 1] < 0.0f && a.samples[i] >= 0.0f) ++n;
  }
  return n;
}

// Root mean square over [from, to) seconds of mono audio. The window must hold at least one
// sample, because n divides the sum, and must end within the audio.
double Rms(const Audio& a, double from, double to) {
  double sum = 0.0;
  size_t n = 0;
  for (size_t i = static_cast<size_t>(from * kRate); i < static_cast<size_t>(to * kRate); ++i, ++n) {
    sum += a.samples[i] * a.samples[i];
  }
  return std::sqrt(sum / static_cast<double>(n));
}

// With absolute set, the pitch is freq in hertz and the note passed to Render plays no part.
Layer Tone(Wave wave, double hz, double dur) {
  Layer l;
  l.wave = wave;
  l.absolute = true;
  l.freq = hz;
  l.dur = dur;
  return l;
}

}  // namespace

TEST(Layer, EveryWavePlaysItsPitch) {
  for (Wave w : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle}) {
    const Audio a = Render(Tone(w, 441.0, 1.2));
    // The window is one second long, so the count equals the pitch in hertz; the slack of 2 covers
    // partial cycles at its edges.
    EXPECT_NEAR(Crossings(a, 0.1, 1.1), 441, 2) << "wave " << static_cast<int>(w);
  }
}

TEST(Layer, WavesCarryNoDcOffsetWhateverTheirDuty) {
  struct Case {
    Wave wave;
    double duty;
  };
  const Case cases[] = {{Wave::Square, 0.5}, {Wave::Square, 0.25}, {Wave::Square, 0.1}, {Wave::Square, 0.8},
                        {Wave::Saw, 0.5},    {Wave::Triangle, 0.5}};
  for (const Case& c : cases) {
    Layer l = Tone(c.wave, 441.0, 1.2);  // 50 samples a cycle: the window holds whole cycles
    l.duty = c.duty;
    const Audio a = Render(l);
    double sum = 0.0;
    // The sum spans 441 whole cycles, so only a constant offset can survive it. A plain square
    // between 1 and -1 with duty 0.1 would average 0.1 - 0.9 = -0.8.
    for (size_t i = kRate / 10; i < kRate / 10 + kRate; ++i) sum += a.samples[i];
    EXPECT_NEAR(sum / kRate, 0.0, 0.01) << "wave " << static_cast<int>(c.wave) << " duty " << c.duty;
  }
}

TEST(Layer, NoteLayersFollowTheNoteTimesTheirRatio) {
  Layer l;
  l.ratio = 2.0;
  l.dur = 1.2;
  // This layer is not absolute, so it plays 220.5 * 2 = 441 Hz.
  EXPECT_NEAR(Crossings(Render(l, 220.5), 0.1, 1.1), 441, 2);
}

TEST(Layer, PitchSlidesEvenlyInOctavesOverTheSlideTime) {
  Layer l = Tone(Wave::Sine, 200.0, 2.0);
  l.freq = atools::Ramp(200.0, 800.0);
  l.slide = 1.0;
  const Audio a = Render(l);
  // Even in octaves means 200 * 4^t Hz: 400 Hz at 0.5 s, or 40 cycles in 0.1 s. A slide even in
  // hertz would be at 500 and give 50. Later, 800 Hz for 0.6 s gives 480.
  EXPECT_NEAR(Crossings(a, 0.45, 0.55), 40, 2);   // half way: one octave up
  EXPECT_NEAR(Crossings(a, 1.2, 1.8), 480, 3);    // held at the end of the slide
}

TEST(Layer, FiltersPassOrStopATone) {
  struct Case {
    atools::Filter filter;
    double cutoff;
    bool passes;
  };
  const Case cases[] = {{atools::Filter::Lowpass, 500.0, false},   {atools::Filter::Lowpass, 8000.0, true},
                        {atools::Filter::Highpass, 500.0, true},   {atools::Filter::Highpass, 9000.0, false},
                        {atools::Filter::Bandpass, 4000.0, true},  {atools::Filter::Bandpass, 150.0, false}};
  // The unfiltered tone is the reference, so level below is the gain of the filter alone.
  const double open = Rms(Render(Tone(Wave::Sine, 4000.0, 0.5)), 0.1, 0.4);
  for (const Case& c : cases) {
    Layer l = Tone(Wave::Sine, 4000.0, 0.5);
    l.filter = c.filter;
    l.cutoff = c.cutoff;
    const double level = Rms(Render(l), 0.1, 0.4) / open;
    if (c.passes) {
      EXPECT_GT(level, 0.7) << static_cast<int>(c.filter) << " at " << c.cutoff;
    } else {
      EXPECT_LT(level, 0.1) << static_cast<int>(c.filter) << " at " << c.cutoff;
    }
  }
}

TEST(Layer, EnvelopeStartsAndEndsInSilenceAndLastsGatePlusRelease) {
  Layer l = Tone(Wave::Square, 300.0, 0.2);
  l.attack = 0.0;   // raised to the shortest edge that does not click
  l.release = 0.1;
  l.start = 0.05;
  const Audio a = Render(l);
  // The start offset takes 1103 frames (1102.5 rounded up) and gate plus release 6615, so 7718 in
  // all.
  EXPECT_EQ(a.frames(), static_cast<size_t>(std::lround(0.05 * kRate) + std::lround(0.3 * kRate)));
  EXPECT_EQ(Rms(a, 0.0, 0.049), 0.0);
  EXPECT_LT(std::fabs(a.samples[static_cast<size_t>(0.05 * kRate)]), 0.05f);
  EXPECT_LT(std::fabs(a.samples.back()), 0.01f);
  EXPECT_GT(Rms(a, 0.1, 0.2), 0.5);
}

TEST(Layer, DecayFallsTowardsTheSustainLevel) {
  Layer l = Tone(Wave::Sine, 1000.0, 2.0);
  l.decay = 0.05;
  l.sustain = 0.25;
  const Audio a = Render(l);
  const double e = std::exp(-1.0);  // one time constant in
  // One time constant in, the level is 0.25 + 0.75 * 0.368 = 0.526. Dividing by the square root of
  // 2 turns a sine's peak into its RMS, about 0.372. By 1 s, 20 time constants have passed and
  // only the sustain level is left.
  EXPECT_NEAR(Rms(a, 0.047, 0.057), (0.25 + 0.75 * e) / std::sqrt(2.0), 0.02);
  EXPECT_NEAR(Rms(a, 1.0, 1.5), 0.25 / std::sqrt(2.0), 0.01);
}

TEST(Layer, RepetitionsAreSpacedStepAndFade) {
  Layer l = Tone(Wave::Sine, 400.0, 0.05);
  l.release = 0.01;
  l.repeat = 3;
  l.every = 0.2;
  l.pitchStep = 12.0;
  l.fade = 0.5;
  const Audio a = Render(l);
  const double level0 = Rms(a, 0.01, 0.05);
  // Fade multiplies once per repetition, so the third is at 0.5 * 0.5 = 0.25 of the first.
  EXPECT_NEAR(Rms(a, 0.21, 0.25) / level0, 0.5, 0.02);
  EXPECT_NEAR(Rms(a, 0.41, 0.45) / level0, 0.25, 0.02);
  // A repetition lasts 0.05 + 0.01 s, so the gap up to 0.2 s must be exactly silent.
  EXPECT_EQ(Rms(a, 0.1, 0.19), 0.0);
  EXPECT_NEAR(Crossings(a, 0.4, 0.46), 96, 2);  // two octaves up: 1600 Hz
}

TEST(Layer, NoiseIsFixedBySeedAndChangesWithIt) {
  Layer l;
  l.wave = Wave::Noise;
  l.dur = 0.1;
  Audio a{kRate, 1, {}}, b{kRate, 1, {}}, c{kRate, 1, {}};
  atools::RenderLayer(l, 440.0, -1.0, 1.0, 0.0, 7, a);
  atools::RenderLayer(l, 440.0, -1.0, 1.0, 0.0, 7, b);
  atools::RenderLayer(l, 440.0, -1.0, 1.0, 0.0, 8, c);
  EXPECT_EQ(a.samples, b.samples);
  EXPECT_NE(a.samples, c.samples);
}

TEST(Echo, RepeatsTheSoundAtTheDelayScaledByFeedback) {
  Audio a{1000, 1, std::vector<float>(10, 0.0f)};
  a.samples[0] = 1.0f;
  // At 1000 frames a second, 0.1 s is 100 frames. The first repeat has level 0.8 and each later
  // one is half the one before. The buffer holds only 10 frames, so AddEcho has to lengthen it
  // before the repeats fit.
  atools::AddEcho({0.1, 0.5, 0.8}, a);
  EXPECT_FLOAT_EQ(a.samples[0], 1.0f);
  EXPECT_FLOAT_EQ(a.samples[100], 0.8f);
  EXPECT_FLOAT_EQ(a.samples[200], 0.4f);
  EXPECT_FLOAT_EQ(a.samples[300], 0.2f);
  EXPECT_FLOAT_EQ(a.samples[150], 0.0f);
  EXPECT_GE(a.frames(), 1000u);  // the tail runs until it has died away
}

TEST(WrapLoop, FoldsTheTailOntoTheStart) {
  Audio a{1000, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
  // Five stereo frames fold into a loop of two: frames 2 and 4 land on frame 0 and frame 3 on
  // frame 1, with left and right kept apart. The buffer is cut to the loop length.
  atools::WrapLoop(a, 2);
  EXPECT_EQ(a.samples, (std::vector<float>{1 + 5 + 9, 2 + 6 + 10, 3 + 7, 4 + 8}));
}

TEST(Recipe, RendersMonoAtItsPeakTheSameEveryTime) {
  const std::string text =
      "seed 4\npeak -6\n"
      "layer noise filter=bandpass cutoff=500>3000 dur=0.1 release=0.05\n"
      "layer sine freq=300>100 start=0.1 dur=0.1 release=0.1 gain=0.5\n";
  const Audio a = atools::RenderRecipe(atools::ParseRecipe(text));
  const Audio b = atools::RenderRecipe(atools::ParseRecipe(text));
  EXPECT_EQ(a.channels, 1);
  EXPECT_EQ(a.rate, 22050);
  EXPECT_EQ(a.frames(), 6615u);  // 0.3 s: to the end of the later layer
  EXPECT_NEAR(a.Peak(), std::pow(10.0, -6.0 / 20.0), 1e-6);
  EXPECT_EQ(a.samples, b.samples);
}

TEST(Recipe, MistakesNameTheirLine) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"layer sine dur=0.1\nlayer sine frq=3\n", 2},
      {"layer sine dur=0.1\n\nlayer wobble\n", 3},
      {"peak 2\nlayer sine\n", 1},
      {"layer sine dur=x\n", 1},
      {"layer sine fm=3\n", 1},
      {"layer sine dur=-1\n", 1},
      {"# only a comment\nspeed 3\n", 2},
      {"seed 1\n", 0},  // no layer at all
  };
  for (const Case& c : cases) ExpectParseErrorAt(atools::ParseRecipe, c.text, c.line);
}

TEST(Text, CommentsStartOnlyAtAWord) {
  const auto lines = atools::SplitLines("a b # c\n\n  # all comment\nf#4 c#5#x\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].words, (std::vector<std::string>{"a", "b"}));
  // Lines without words are dropped, but the rest keep their numbers in the text. A # inside a
  // word stays part of it, so note names such as f#4 survive.
  EXPECT_EQ(lines[1].number, 4);
  EXPECT_EQ(lines[1].words, (std::vector<std::string>{"f#4", "c#5#x"}));
}
