#pragma once
// A music score (.score): instruments made of layers, patterns of notes on a step grid, and
// the song, the order of the patterns. The song renders as a seamless loop.
//   tempo 120               beats a minute
//   steps 2                 steps a beat
//   channels 2  rate 22050  peak -9  seed 1
//   echo time=0.3 feedback=0.4            shared echo, fed by each instrument's echo=
//   instrument NAME gain=1 pan=0 echo=0   followed by its `layer` lines
//   pattern NAME                          followed by note lines: INSTRUMENT TOKEN...
//   song NAME...                          (several song lines add up)
// Note tokens, one a step: c4, f#3, bb2 (a chord: c4+e4+g4), x (the pitch a4, for drums),
// an optional :VELOCITY (x:0.5), '-' holds the note before, '.' rests, '|' is ignored.
// A line shorter than its pattern repeats, so its length must divide the pattern's.
#include <string>
#include <vector>

#include "asset_tools/audio.hpp"
#include "asset_tools/synth.hpp"

namespace atools {

struct Instrument {
  std::string name;
  double echoSend = 0.0;
  std::vector<Layer> layers;  // instrument gain and pan already applied
};

struct NoteEvent {
  int step = 0;    // within the pattern
  int length = 1;  // steps
  double hz = 440.0;
  double velocity = 1.0;
};

struct PatternLine {
  int instrument = 0;
  int sourceLine = 0;
  std::vector<NoteEvent> notes;
};

struct Pattern {
  std::string name;
  int steps = 0;
  std::vector<PatternLine> lines;
};

struct Score {
  double tempo = 120.0;
  int stepsPerBeat = 2;
  int rate = 22050;
  int channels = 2;
  double peakDb = -9.0;
  uint64_t seed = 1;
  Echo echo;
  std::vector<Instrument> instruments;
  std::vector<Pattern> patterns;
  std::vector<int> song;  // pattern indexes

  double StepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
  int SongSteps() const;
  size_t LoopFrames() const;
};

// Throws ParseError.
Score ParseScore(const std::string& text);
// Exactly LoopFrames() long; what rings past the end is folded back onto the start.
Audio RenderScore(const Score& score);

// Frequency of a note name such as "c4", "f#3" or "bb2"; throws std::invalid_argument.
double NoteHz(const std::string& name);

}  // namespace atools
