// Scores: note names, note lines, parse errors, and the seamless loop.
#include <gtest/gtest.h>

#include <cmath>

#include "asset_tools/score.hpp"
#include "tools/expect_parse_error.hpp"

using atools::Score;

namespace {

// 105 beats a minute at two steps a beat: 6300 frames a step, so loops fall on whole frames.
const std::string kHeader =
    "tempo 105\nsteps 2\nchannels 2\npeak -9\necho time=0.2 feedback=0.4\n"
    "instrument pad gain=0.5 pan=-0.5 echo=0.5\n"
    "layer saw attack=0.05 release=0.6 filter=lowpass cutoff=1200\n"
    "instrument hit\n"
    "layer sine freq=1200 dur=0.02 release=0.05\n";

}  // namespace

TEST(Note, NamesGiveEqualTemperedPitches) {
  struct Case {
    const char* name;
    double hz;
  };
  const Case cases[] = {{"a4", 440.0}, {"c4", 261.626}, {"f#3", 184.997}, {"bb2", 116.541},
                        {"b2", 123.471}, {"c#5", 554.365}, {"a0", 27.5}, {"x", 440.0}};
  for (const Case& c : cases) EXPECT_NEAR(atools::NoteHz(c.name), c.hz, 0.01) << c.name;
  for (const char* bad : {"h4", "c", "c9", "c#", "c44", "", "cb"}) {
    EXPECT_THROW(atools::NoteHz(bad), std::invalid_argument) << bad;
  }
}

TEST(Score, NoteLinesHoldRestChordAndRepeat) {
  const Score s = atools::ParseScore(kHeader +
                                     "pattern p\n"
                                     "pad c4 - - . | e4+g4:0.5 - . .\n"
                                     "hit x .\n"
                                     "song p p\n");
  ASSERT_EQ(s.patterns.size(), 1u);
  const atools::Pattern& p = s.patterns[0];
  EXPECT_EQ(p.steps, 8);
  ASSERT_EQ(p.lines.size(), 2u);
  const auto& pad = p.lines[0].notes;
  ASSERT_EQ(pad.size(), 3u);
  EXPECT_EQ(pad[0].step, 0);
  EXPECT_EQ(pad[0].length, 3);
  for (size_t i : {1u, 2u}) {
    EXPECT_EQ(pad[i].step, 4);
    EXPECT_EQ(pad[i].length, 2);
    EXPECT_EQ(pad[i].velocity, 0.5);
  }
  EXPECT_NEAR(pad[2].hz, 392.0, 0.01);
  const auto& hit = p.lines[1].notes;
  ASSERT_EQ(hit.size(), 4u);  // a 2-step line repeated over 8 steps
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(hit[i].step, static_cast<int>(2 * i));
  EXPECT_EQ(s.SongSteps(), 16);
  EXPECT_EQ(s.LoopFrames(), 16u * 6300u);
}

TEST(Score, MistakesNameTheirLine) {
  constexpr int kAfterHeader = 9;  // kHeader's lines
  struct Case {
    std::string text;
    int line;
  };
  const Case cases[] = {
      {kHeader + "pattern p\nbass c4\nsong p\n", kAfterHeader + 2},             // no such instrument
      {kHeader + "pattern p\npad c4 d4 e4\nhit x x\nsong p\n", kAfterHeader + 3},  // 2 does not divide 3
      {kHeader + "pattern p\npad h4\nsong p\n", kAfterHeader + 2},
      {kHeader + "pattern p\npad c4\nsong q\n", kAfterHeader + 3},
      {kHeader + "instrument song\n", kAfterHeader + 1},
      {kHeader + "instrument pad\n", kAfterHeader + 1},
      {kHeader + "pattern p\npad c4\n", kAfterHeader + 2},  // no song
      {"tempo 1000\n", 1},
      {"tempo 100\nlayer sine\n", 2},  // before any instrument
      {"instrument a echo=0.5\nlayer sine\npattern p\na c4\nsong p\n", 5},  // sends to no echo
  };
  for (const Case& c : cases) ExpectParseErrorAt(atools::ParseScore, c.text, c.line);
}

TEST(Score, LoopIsThePeriodicSteadyStateOfTheSong) {
  // A pad ringing past the loop's end and an echo: the loop played over and over must sound
  // like the song played on and on, so a render of three rounds holds the one-round loop.
  // (Tones only: noise differs from note to note.)
  const std::string song = "pattern p\npad c3 - - - - - e3 -\nhit x . . x\n";
  const Score once = atools::ParseScore(kHeader + song + "song p\n");
  const Score thrice = atools::ParseScore(kHeader + song + "song p p p\n");
  const atools::Audio a = atools::RenderScore(once);
  const atools::Audio b = atools::RenderScore(thrice);
  ASSERT_EQ(a.frames(), once.LoopFrames());
  ASSERT_EQ(b.frames(), 3 * a.frames());
  EXPECT_NEAR(a.Peak(), std::pow(10.0, -9.0 / 20.0), 1e-6);
  float worst = 0.0f;
  for (size_t i = 0; i < a.samples.size(); ++i) {
    worst = std::max(worst, std::fabs(a.samples[i] - b.samples[a.samples.size() + i]));
  }
  EXPECT_LT(worst, 1e-4f);
  // and the sound runs on over the seam: the end leads into the start as any two samples do
  float step = 0.0f;
  for (size_t i = 2; i < a.samples.size(); i += 2) step = std::max(step, std::fabs(a.samples[i] - a.samples[i - 2]));
  EXPECT_LE(std::fabs(a.samples[0] - a.samples[a.samples.size() - 2]), step);
}

TEST(Score, RendersTheSameEveryTime) {
  const Score s = atools::ParseScore(kHeader + "pattern p\npad c3 e3 g3 c4\nhit x x:0.3\nsong p\n");
  EXPECT_EQ(atools::RenderScore(s).samples, atools::RenderScore(s).samples);
}
